// The Photoshop hand-off: one picture per layer, the folder record and the
// loader script.

#include "ExportFormats.h"
#include "ExportTestSupport.h"
#include "FileSizeLimit.h"
#include "GraphicsItemsGroup.h"
#include "PrivateFolder.h"

#include <QDesktopServices>
#include <QUrl>
#include <QtTest>

using namespace exporttest;

namespace {

// Three layers, each one short stroke at its own height.
SketchSpec threeLayers()
{
    // Layer 0 lies at height -500, layer 1 at 0, layer 2 at 500. The picture test below samples
    // exactly these heights.
    return {{{{-200, -500, 800u}, {200, -500, 800u}}},
            {{{-200, 0, 800u}, {200, 0, 800u}}},
            {{{-200, 500, 800u}, {200, 500, 800u}}}};
}

// One flag per layer group, in layer order, so it can be compared before and after an export.
QList<bool> paintedFlags(const DocumentGraphicModel& scene)
{
    QList<bool> flags;
    for (const GraphicsItemsGroup* group : scene.layerGroups())
        flags << group->isPainted();
    return flags;
}

// The files the desktop was asked to open, in place of their default applications.
class OpenedFiles : public QObject {
    Q_OBJECT

public:
    // Takes over file URLs, so the export's request to open the script is recorded instead of
    // starting a program. The destructor gives them back, so each test must destroy its instance.
    OpenedFiles() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler("file"); }

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

class tst_PhotoshopHandOff : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyLayerGetsItsOwnPicture();
    void sketchWithoutLayersStillOpensTheScript();
    void unwritableRecordStopsTheExport();
    void missingScriptIsReported();
    void scriptTheDesktopCannotOpenIsReported();
    void pictureThatCannotBeSavedIsReported();

private:
    // QStringList::value gives an empty string when no hand-off folder exists.
    QString handOffFolder() const { return env->handOffFolders().value(0); }
    QString script() const { return env->documents() + "/Adobe Scripts/pngloader.jsx"; }
    // The folder record is a file in the home folder that the export writes the picture folder
    // into.
    QString record() const { return QString::fromStdString(env->home.file("temppics.adob")); }

    std::unique_ptr<ExportEnvironment> env;
    std::unique_ptr<OpenedFiles> opened;
};

void tst_PhotoshopHandOff::init()
{
    env = std::make_unique<ExportEnvironment>();
    opened = std::make_unique<OpenedFiles>();
    // The export expects its loader script in this folder. init leaves an empty file there, which
    // is closed when loader goes out of scope.
    QVERIFY(QDir().mkpath(env->documents() + "/Adobe Scripts"));
    QFile loader(script());
    QVERIFY(loader.open(QIODevice::WriteOnly));
}

void tst_PhotoshopHandOff::cleanup()
{
    // Dropping the handler before the environment returns file URLs to the desktop services.
    opened.reset();
    env.reset();
}

void tst_PhotoshopHandOff::everyLayerGetsItsOwnPicture()
{
    const MetadataPtr sketch = makeSketch(threeLayers(), env->path("harbour.wpi"));
    DocumentGraphicModel& scene = *sketch->m_graphicModel.GetData();
    // Layer 1 is hidden before export; its picture must still show its stroke, and it must stay
    // hidden afterwards.
    scene.setLayerPaintMode(1, false);
    // Kept to check that the export leaves the scene's rectangle as it was.
    const QRectF sceneRect = scene.sceneRect();

    QVERIFY(ExportFormats(env->services()).AdobePhotoshopExport(sketch));

    // The pictures lie in a folder closed to other users, inside the one
    // that goes when the program ends.
    QCOMPARE(env->handOffFolders().size(), 1);
    QCOMPARE(QFileInfo(handOffFolder()).absolutePath(), QString::fromStdString(Platform::handOffFilesFolder()));
    QCOMPARE(modeOf(handOffFolder()), 0700u);
    // One picture per layer, numbered from 1, plus the background.
    QCOMPARE(QDir(handOffFolder()).entryList(QDir::Files, QDir::Name),
             (QStringList{"1.png", "2.png", "3.png", "background.png"}));
    // The record holds the folder in native separators, ending with a newline.
    QCOMPARE(contentOf(record()), (QDir::toNativeSeparators(handOffFolder()) + "\n").toUtf8());

    const QImage background(handOffFolder() + "/background.png");
    // The background is the scene rectangle at one pixel per scene unit, truncated to whole
    // pixels.
    QCOMPARE(background.size(), QSize(int(sceneRect.width()), int(sceneRect.height())));
    QCOMPARE(background.pixelColor(10, 10), QColor(Qt::white));
    // Picture n holds layer count - n alone, on a transparent ground.
    const double heights[] = {-500, 0, 500};
    for (int layer = 0; layer < 3; ++layer) {
        // Numbers run backwards: layer 0 is 3.png and layer 2 is 1.png.
        const QImage picture(handOffFolder() + "/" + QString::number(3 - layer) + ".png");
        QCOMPARE(picture.size(), background.size());
        for (int other = 0; other < 3; ++other) {
            // Converts the scene point (0, height) to picture pixels. For example, with a scene
            // rectangle starting at (-1000, -1000), height 500 lands on row 1500.
            const QPoint at((0 - sceneRect.x()), int(heights[other] - sceneRect.y()));
            const int alpha = picture.pixelColor(at).alpha();
            // The layer's own stroke is nearly opaque; the other layers' heights are fully
            // transparent.
            QVERIFY2(other == layer ? alpha > 200 : alpha == 0,
                     qPrintable(QStringLiteral("layer %1 at the height of %2: alpha %3")
                                    .arg(layer).arg(other).arg(alpha)));
        }
    }

    QCOMPARE(opened->urls, QList<QUrl>{QUrl::fromLocalFile(script())});
    // The hidden layer 1 is hidden again after it was painted for 2.png.
    QCOMPARE(paintedFlags(scene), (QList<bool>{true, false, true}));
    QVERIFY(scene.hasBackground());
    QCOMPARE(scene.sceneRect(), sceneRect);
    QVERIFY(env->prompt.requests.isEmpty());
}

void tst_PhotoshopHandOff::sketchWithoutLayersStillOpensTheScript()
{
    const MetadataPtr sketch = makeSketch({}, env->path("empty.wpi"));
    QVERIFY(ExportFormats(env->services()).AdobePhotoshopExport(sketch));
    // With no layers only the background is written, and the script is still opened once.
    QCOMPARE(QDir(handOffFolder()).entryList(QDir::Files), QStringList{"background.png"});
    QCOMPARE(opened->urls.size(), 1);
}

void tst_PhotoshopHandOff::unwritableRecordStopsTheExport()
{
    // A folder at the record's path makes writing the record fail.
    QVERIFY(QDir().mkdir(record())); // a folder where the record belongs
    const MetadataPtr sketch = makeSketch(threeLayers(), env->path("harbour.wpi"));
    QVERIFY(!ExportFormats(env->services()).AdobePhotoshopExport(sketch));

    QCOMPARE(env->prompt.texts(),
             QStringList{"The picture folder could not be recorded in " + record()
                         + ".\nReason: it is not a regular file."});
    // No hand-off folder remains, the script is never opened, and every layer flag is left
    // untouched.
    QVERIFY(env->handOffFolders().isEmpty());
    QVERIFY(opened->urls.isEmpty());
    QCOMPARE(paintedFlags(*sketch->m_graphicModel.GetData()), (QList<bool>{true, true, true}));
}

void tst_PhotoshopHandOff::missingScriptIsReported()
{
    QVERIFY(QFile::remove(script()));
    const MetadataPtr sketch = makeSketch(threeLayers(), env->path("harbour.wpi"));
    // The export logs this critical message when the script cannot be opened.
    QTest::ignoreMessage(QtCriticalMsg, "failed to launch JSX script");
    QVERIFY(!ExportFormats(env->services()).AdobePhotoshopExport(sketch));
    QCOMPARE(env->prompt.texts(),
             QStringList{"The Photoshop script " + script() + " could not be opened."});
    QVERIFY(opened->urls.isEmpty());
}

// This test platform has no default applications: without a handler the
// desktop services refuse to open the script.
void tst_PhotoshopHandOff::scriptTheDesktopCannotOpenIsReported()
{
    // Without the handler, the desktop services fall back on the test platform, which cannot open
    // documents.
    opened.reset();
    const MetadataPtr sketch = makeSketch(threeLayers(), env->path("harbour.wpi"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not support QPlatformServices::openDocument"));
    QTest::ignoreMessage(QtCriticalMsg, "failed to launch JSX script");
    QVERIFY(!ExportFormats(env->services()).AdobePhotoshopExport(sketch));
    QCOMPARE(env->prompt.texts(), QStringList{"The Photoshop script " + script() + " could not be opened."});
}

void tst_PhotoshopHandOff::pictureThatCannotBeSavedIsReported()
{
    const MetadataPtr sketch = makeSketch(threeLayers(), env->path("harbour.wpi"));
    bool exported;
    {
        // Room for the folder record, none for a picture.
        const testsupport::FileSizeLimit fullDisk(512);
        // Run inside the block, so the limit is lifted before the checks below.
        exported = ExportFormats(env->services()).AdobePhotoshopExport(sketch);
    }
    QVERIFY(!exported);
    QCOMPARE(env->prompt.texts(),
             QStringList{"The picture " + handOffFolder()
                         + "/background.png could not be written.\nReason: the file is larger than the disk or a "
                           "limit allows."});
    QVERIFY(opened->urls.isEmpty());
}

QTEST_MAIN(tst_PhotoshopHandOff)
#include "tst_photoshophandoff.moc"
