/*
 * Explains to the user why a sketch failed to load. The file is checked in order: existence,
 * regular file, opening, emptiness; if none of these fails, the contents are blamed.
 */
#include "SketchReadFailure.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

QString whySketchUnreadable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QCoreApplication::translate("SketchReadFailure", "The file no longer exists.");
    if (!info.isFile())
        return QCoreApplication::translate("SketchReadFailure", "It is not a regular file.");
    QFile file(path);
    // The system's own error text is added to the message.
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("SketchReadFailure", "It cannot be opened: %1")
            .arg(file.errorString());
    if (file.size() == 0)
        return QCoreApplication::translate("SketchReadFailure", "The file is empty.");
    // Every check passed, so the file is there, readable and not empty: only its contents can be
    // at fault.
    return QCoreApplication::translate(
        "SketchReadFailure",
        "Its contents are not a sketch this program can read; the file may be damaged.");
}
