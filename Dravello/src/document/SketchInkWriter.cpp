/*
 * Writes a record's ink document to InkML through the serializer, turned by a given angle and
 * shifted by the negated adjustment shift. It also reports the rotation of the record's scene.
 */
#include "SketchInkWriter.h"

#include "AngleUnits.h"
#include "Document.h"
#include "DocumentGraphicModel.h"
#include "DocumentMetaData.h"
#include "DocumentSerializer.h"
#include "InkMLDefinitions.h"

#include <QDir>
#include <QFile>

bool writeSketchInkML(const DocumentMetaData& record, int degrees, const QString& path,
                      Pelm::InkMLDefinitions& fallback, Pelm::FileError* why)
{
    // No document means no file is written and *why is left untouched.
    if (!record.hasDocument())
        return false;
    Pelm::InkMLDefinitions* own = record.m_inkDefinitions.GetData();
    // Writing only reads the document.
    Pelm::DocumentSerializer serializer(*record.m_document.GetData());
    // The shift is negated so that the written points are moved back by the record's adjustment
    // shift.
    serializer.placeWrittenPoints(degreesToRadians(degrees), -record.m_adjustmentShift.x(),
                                  -record.m_adjustmentShift.y());
    const bool written = serializer.Serialize(
        QFile::encodeName(QDir::toNativeSeparators(path)).constData(), own ? *own : fallback);
    if (!written && why)
        *why = serializer.error();
    return written;
}

int sceneRotation(const DocumentMetaData& record)
{
    const DocumentGraphicModel* scene = record.m_graphicModel.GetData();
    // A record without a scene model counts as unrotated.
    return scene ? scene->paintRotation() : 0;
}
