/*
 * Splits a document's scene into PNG files: one white background picture and one picture per
 * layer, each holding only that layer on a transparent ground. It does this by changing the model
 * itself, hiding the background and switching layers' painted flags on one at a time. The
 * constructor records each layer's painted flag, whether the paper is shown and the background
 * brush. The destructor puts these back, so the model returns to its former state whether write
 * finishes or stops at a failed picture.
 */
#include "LayerPictures.h"

#include "DocumentGraphicModel.h"
#include "ExportProgress.h"
#include "GraphicsItemsGroup.h"
#include "SceneRendering.h"

#include <QPixmap>

namespace {

// Progress steps besides one per layer.
constexpr int kFixedSteps = 8;
// Layers that fit the dialog's plain range of 10.
constexpr int kLayersInPlainRange = 7;

bool savePng(const QPixmap& picture, const QString& path, Pelm::FileError& why)
{
    return savePicture(picture, path, "PNG", &why);
}

} // namespace

LayerPictures::LayerPictures(DocumentGraphicModel& model)
    : m_model(model), m_paperShown(model.hasBackground()), m_backgroundBrush(model.backgroundBrush())
{
    for (const GraphicsItemsGroup* group : model.layerGroups())
        m_painted.append(group->isPainted());
}

LayerPictures::~LayerPictures()
{
    // Flags are restored by index, so the model must keep the same number of layers between
    // construction and destruction.
    for (int i = 0; i < m_painted.size(); ++i)
        m_model.setLayerPaintMode(i, m_painted.at(i));
    // The paper is shown again only if it was shown at construction.
    if (m_paperShown)
        m_model.showBackground(true, true);
    m_model.setBackgroundBrush(m_backgroundBrush);
}

bool LayerPictures::write(const QString& folder, ExportProgress& progress, QString& failed,
                          Pelm::FileError& why)
{
    // The background is hidden so that the layer pictures keep their transparent ground.
    m_model.showBackground(false, false);
    const int count = m_model.layerGroups().size();
    if (count > kLayersInPlainRange)
        progress.setMaximum(count + kFixedSteps);
    for (int i = 0; i < count; ++i)
        m_model.setLayerPaintMode(i, false);
    progress.advance();

    QPixmap background(pictureSize());
    background.fill(Qt::white);
    const QString backgroundPath = folder + "/background.png";
    if (!savePng(background, backgroundPath, why)) {
        failed = backgroundPath;
        return false;
    }
    progress.advance();

    for (int i = 0; i < count; ++i) {
        // Files are numbered in reverse. With 3 layers, index 0 is written as "3.png" and index 2
        // as "1.png".
        const QString path = folder + "/" + QString::number(count - i) + ".png";
        if (!writeLayer(i, path, why)) {
            failed = path;
            return false;
        }
        // Layer i sets the progress value to i + 3; with 12 layers the last one gives 14 of 20.
        progress.setValue(i + 3);
    }
    return true;
}

QSize LayerPictures::pictureSize() const
{
    return truncatedSize(m_model.pageRectangle().size());
}

bool LayerPictures::writeLayer(int index, const QString& path, Pelm::FileError& why)
{
    // Only this layer is painted, because write switched every layer off. It is switched off again
    // below even when saving fails, so the next layer is drawn alone.
    m_model.setLayerPaintMode(index, true);
    QPixmap picture(pictureSize());
    picture.fill(Qt::transparent);
    // When painting fails, the save is skipped and `why` is left as it was.
    const bool saved = paintScene(picture, &m_model, m_model.pageRectangle()) && savePng(picture, path, why);
    m_model.setLayerPaintMode(index, false);
    return saved;
}
