/*
 * Turns a sketch's record into files, prints and hand-offs through shared helpers.
 * writtenSceneOf() gives the scene to draw, and file writes go through writeDrawing() or
 * savePicture() under an ExportProgress dialog. Reported failures go through tellUser(),
 * warnUser() or reportUnwritten() before false is returned. The three ink hand-offs share
 * handOffInkFile(): it finds the application's last installed bundle, makes a kept hand-off
 * folder, writes the InkML file with SaveMetaDataToFile() and starts the bundle's program
 * detached. The Photoshop hand-off instead records a short-lived picture folder for its loader
 * script, writes the layer pictures there and opens the script.
 */
#include "ExportFormats.h"

#include "AdobeScripts.h"
#include "ApplicationRegistry.h"
#include "DocumentGraphicModel.h"
#include "DocumentMetaData.h"
#include "ExportProgress.h"
#include "ExportTarget.h"
#include "AtomicFile.h"
#include "FileErrorText.h"
#include "FixedPaths.h"
#include "HandOffFolder.h"
#include "InkMLDefinitions.h"
#include "LayerPictures.h"
#include "ProcessRunner.h"
#include "SceneRendering.h"
#include "SketchInkWriter.h"
#include "UserPrompt.h"

#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinter>
#include <QSvgGenerator>
#include <QUrl>

namespace {

// The filter's suffixes are the choices SaveGeneric() dispatches on: pdf and svg by name, the rest
// as picture formats.
const char* const kSaveFilter = "PNG file (*.png);; JPEG file (*.jpg);; PDF file (*.pdf);; "
                                "SVG file (*.svg );; BMP file (*.bmp);; TIFF file (*.tiff)";

// Files are drawn at this resolution, and printed at it.
constexpr int kDotsPerInch = 200;
// SVG units are the scene's tenths of a millimetre.
constexpr int kTenthsOfMillimetrePerInch = 254;

void tellUser(const QString& text)
{
    askUser(PromptRequest::message(QMessageBox::Critical, text));
}

void reportUnwritten(const QString& path, const Pelm::FileError& why)
{
    tellUser(withFileErrorReason(ExportFormats::tr("The sketch could not be written to %1.").arg(path), why));
}

void warnUser(const QString& title, const QString& text)
{
    PromptRequest request = PromptRequest::message(QMessageBox::Warning, text);
    request.title = title;
    askUser(request);
}

// Replaces the file at `path` with what `draw` writes, under a progress
// dialog; tells the user when that failed.
template <typename Draw>
bool writeDrawing(const QString& label, const QString& path, Draw draw)
{
    // Range 0 to 10: it is 3 once the device is open for drawing, and 10 when the write has ended
    // either way.
    ExportProgress progress(label, 10);
    Pelm::FileError why;
    const bool written = writeRenderedFile(
        path,
        [&](QIODevice& device) {
            progress.setValue(3);
            return draw(device);
        },
        &why);
    progress.setValue(10);
    if (!written)
        reportUnwritten(path, why);
    return written;
}

bool isWide(const QRectF& rect) { return rect.width() > rect.height(); }

// The turn made a paper that is not wide lie on its side: it prints on a
// landscape page. Other pages print as an unturned paper always has, on the
// printer's own orientation.
bool laidOnItsSide(const DocumentGraphicModel& scene)
{
    // Example: a 2970×2100 page box over a 2100×2970 paper is a portrait sheet turned by 90
    // degrees, so it prints landscape; a paper that is already wide gives false.
    return isWide(scene.pageRectangle()) && !isWide(scene.paperRectangle());
}

// What is written of a record that holds a scene, else null.
std::unique_ptr<DocumentGraphicModel> writtenSceneOf(const MetadataPtr& sketch)
{
    const DocumentMetaData* record = sketch.GetData();
    // A null MetadataPtr gives null, and each caller then returns false without a message.
    return record ? inkSceneOf(*record) : nullptr;
}

void reportNoHandOffFolder(const Pelm::FileError& why)
{
    // The platform gives the folder as bytes, so it is decoded with the file-name encoding for the
    // message.
    const QString temporary = QFile::decodeName(QByteArray::fromStdString(Platform::temporaryFolder()));
    tellUser(withFileErrorReason(ExportFormats::tr("No folder for the export could be made in %1.")
                                     .arg(QDir::toNativeSeparators(temporary)),
                                 why));
}

} // namespace

ExportFormats::ExportFormats() : m_services(ExportServices::system()) {}

ExportFormats::ExportFormats(const ExportServices& services) : m_services(services) {}

ExportFormats::~ExportFormats() = default;

bool ExportFormats::SaveGeneric(MetadataPtr sketch)
{
    const std::unique_ptr<DocumentGraphicModel> scene = writtenSceneOf(sketch);
    if (!scene)
        return false;
    const QFileInfo source(sketch->m_filePath);
    // The proposed name is the sketch's folder and base name without its suffix: for
    // /d/Tree.v2.hlv that is /d/Tree.v2, left for the dialog to complete.
    const QString proposed =
        QDir::toNativeSeparators(source.path() + "/" + source.completeBaseName());
    QString chosen = m_services.saveFileName(QApplication::activeWindow(),
                                             tr("Save document as "), proposed,
                                             QString::fromLatin1(kSaveFilter));
    // An empty name means the dialog was cancelled: nothing is written and nothing is said.
    if (chosen.isEmpty())
        return false;
    chosen = QDir::toNativeSeparators(chosen);
    const QString suffix = QFileInfo(chosen).suffix();
    if (suffix.isEmpty())
        warnUser(QStringLiteral("Invlaid extension"), "Check ext , saving file " + chosen);

    // The page box is what is drawn, so each writer gets the same rectangle.
    const QRectF page = scene->pageRectangle();
    // pdf or PDF and svg or SVG select the vector writers; other suffixes are passed on
    // upper-cased as picture formats.
    if (suffix == "pdf" || suffix == "PDF")
        return SaveAsPDF(scene.get(), chosen, page);
    if (suffix == "svg" || suffix == "SVG")
        return SaveAsSVG(scene.get(), chosen, page);
    return SaveAsSuffix(scene.get(), chosen, suffix.toUpper(), page);
}

bool ExportFormats::SaveAsPDF(QGraphicsScene* scene, QString& path, QRectF rect)
{
    return writeDrawing(tr("Saving document as PDF"), path, [&](QIODevice& device) {
        QPdfWriter writer(&device);
        writer.setResolution(kDotsPerInch);
        // Scene units are tenths of a millimetre: a 2100×2970 rect makes a 210×297 mm page, kept
        // exact rather than snapped to a named size.
        const QPageSize page(rect.size() / 10.0, QPageSize::Millimeter, QString(),
                             QPageSize::ExactMatch);
        // Zero margins and the page's own size let the rect fill the sheet edge to edge.
        writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
        return paintScene(writer, scene, rect);
    });
}

bool ExportFormats::SaveAsSVG(QGraphicsScene* scene, QString& path, QRectF rect)
{
    return writeDrawing(tr("Saving document as SVG"), path, [&](QIODevice& device) {
        QSvgGenerator generator;
        generator.setOutputDevice(&device);
        // Size and view box are both the rect in tenths of a millimetre, and 254 units per inch
        // makes each unit 25.4/254 = 0.1 mm, so the SVG keeps the real size.
        const QSize size = truncatedSize(rect.size());
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setResolution(kTenthsOfMillimetrePerInch);
        generator.setTitle(path);
        return paintScene(generator, scene, rect);
    });
}

bool ExportFormats::SaveAsSuffix(QGraphicsScene* scene, QString path, QString format, QRectF rect)
{
    ExportProgress progress(tr("Saving document as %1").arg(format), 10);
    // One pixel per scene unit, so a 2100×2970 rect gives a 2100×2970 picture, 254 pixels per inch
    // of paper.
    QPixmap picture(truncatedSize(rect.size()));
    // Where the page shows no paper (the corners beside a paper turned by 45
    // degrees), a format without transparency shows white rather than black.
    picture.fill(keepsTransparency(format) ? Qt::transparent : Qt::white);
    const bool drawn = paintScene(picture, scene, rect);
    progress.setValue(5);
    const QByteArray formatName = format.toUpper().toUtf8();
    Pelm::FileError why;
    // When painting failed, saving is skipped but the warning is still shown, and savePicture()
    // does not fill why.
    const bool saved = drawn && savePicture(picture, path, formatName.constData(), &why);
    if (!saved)
        warnUser(QStringLiteral("eror"), withFileErrorReason("failed saving pixmap" + path, why));
    progress.setValue(8);
    return saved;
}

bool ExportFormats::PrintFile(MetadataPtr sketch)
{
    const std::unique_ptr<DocumentGraphicModel> scene = writtenSceneOf(sketch);
    if (!scene)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // NativeFormat rules out a printer set to write PDF, and isValid() is false when the selected
    // printer is not a valid system printer.
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.isValid()) {
        tellUser(tr("No printer is available to print the sketch."));
        return false;
    }
    return PrintScene(scene.get(), printer);
}

bool ExportFormats::PrintScene(DocumentGraphicModel* scene, QPrinter& printer)
{
    ExportProgress progress(tr("Printing Sketch"), 10);
    // The printer's resolution and paper size are set here, over its own defaults, before the
    // orientation is chosen.
    printer.setResolution(kDotsPerInch);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // scene may be null when a caller other than PrintFile() passes it: then nothing is painted
    // and the failure is reported.
    if (scene && laidOnItsSide(*scene))
        printer.setPageOrientation(QPageLayout::Landscape);
    progress.setValue(2);
    const bool printed = scene && paintScene(printer, scene, scene->pageRectangle());
    progress.setValue(10);
    if (!printed)
        tellUser(tr("The sketch could not be printed."));
    return printed;
}

bool ExportFormats::SaveMetaDataToFile(MetadataPtr sketch, QString& path)
{
    const DocumentMetaData* record = sketch.GetData();
    if (!record)
        return false;
    // File names of three characters or fewer count as no file name.
    if (record->m_filePath.size() <= 3) {
        tellUser(tr("The sketch has no file name and cannot be exported."));
        return false;
    }
    // Example: x becomes x.hlv, x.HLV stays as it is, and x.Hlv becomes x.Hlv.hlv.
    if (!path.endsWith(".hlv") && !path.endsWith(".HLV"))
        path += ".hlv";

    ExportProgress progress(tr("Exporting document"), 8);
    progress.setValue(3);
    Pelm::DefaultInkMLDefinitions defaults;
    Pelm::FileError why;
    if (!writeSketchInkML(*record, sceneRotation(*record), path, defaults, &why)) {
        reportUnwritten(path, why);
        return false;
    }
    progress.setValue(4);
    return true;
}

bool ExportFormats::AdobeIllustartorExport(MetadataPtr sketch)
{
    return handOffInkFile(sketch, ExportTarget::Illustrator);
}

bool ExportFormats::AliasSketchExport(MetadataPtr sketch)
{
    return handOffInkFile(sketch, ExportTarget::SketchBookDesigner);
}

bool ExportFormats::SBPExport(MetadataPtr sketch)
{
    return handOffInkFile(sketch, ExportTarget::SketchBookPro);
}

bool ExportFormats::handOffInkFile(MetadataPtr sketch, ExportTarget target)
{
    // Returns false silently without a record, like the null case of writtenSceneOf().
    if (!sketch.GetData())
        return false;
    // Only the three ink targets reach this point, and each has a table row, so the lookup is not
    // null.
    const QString application = QString::fromLatin1(handOffApplication(target)->name);
    const QString applicationPath = lastApplicationFor(target, m_services.applications());
    if (applicationPath.isEmpty()) {
        tellUser(tr("%1 is not installed.").arg(application));
        return false;
    }
    Pelm::FileError why;
    // A new folder for each hand-off, so files handed over earlier are not overwritten.
    const QString folder = makeHandOffFolder(m_services.now(), HandOffLifetime::Kept, &why);
    if (folder.isEmpty()) {
        reportNoHandOffFolder(why);
        return false;
    }
    // The file keeps the sketch's own name; SaveMetaDataToFile() may add .hlv, and because file is
    // passed by reference the program is started with the final name.
    QString file =
        QDir::toNativeSeparators(folder + "/" + QFileInfo(sketch->m_filePath).fileName());
    if (!SaveMetaDataToFile(sketch, file)) {
        // QDir::rmdir removes only an empty folder, so this tidies away the folder just made when
        // nothing was left in it.
        QDir().rmdir(folder);
        return false;
    }
    // The bundle path is turned into the program to run; an empty result is treated like a failed
    // start.
    const std::string program = Platform::bundleProgram(QFile::encodeName(applicationPath).toStdString());
    // Detached: the application outlives the export and is not waited on.
    if (program.empty() || !m_services.runner.startDetached({program, {QFile::encodeName(file).toStdString()}})) {
        tellUser(tr("%1 could not be started.").arg(application));
        return false;
    }
    return true;
}

bool ExportFormats::AdobePhotoshopExport(MetadataPtr sketch)
{
    const std::unique_ptr<DocumentGraphicModel> scene = writtenSceneOf(sketch);
    if (!scene)
        return false;
    ExportProgress progress(tr("Exporting document to Photoshop"), 10);
    Pelm::FileError why;
    // The pictures only need to last while this program runs, unlike the kept ink files.
    const QString folder = makeHandOffFolder(m_services.now(), HandOffLifetime::WhileTheProgramRuns, &why);
    if (folder.isEmpty()) {
        reportNoHandOffFolder(why);
        return false;
    }
    progress.setValue(2);
    // The folder is recorded before any picture is written; when recording fails, the still empty
    // folder is removed.
    if (!WriteTempPicsDirectory(folder, &why)) {
        QDir().rmdir(folder);
        tellUser(withFileErrorReason(tr("The picture folder could not be recorded in %1.")
                                         .arg(QString::fromStdString(Platform::photoshopPicturesRecord())),
                                     why));
        return false;
    }
    progress.setValue(3);
    QString failedPicture;
    // On failure, failedPicture names the picture and why holds the reason; the folder and the
    // pictures already written are left in place.
    const bool written = LayerPictures(*scene).write(folder, progress, failedPicture, why);
    if (!written) {
        tellUser(withFileErrorReason(tr("The picture %1 could not be written.").arg(failedPicture), why));
        return false;
    }
    progress.setLabelText(tr("Launching Adobe Script..."));
    progress.advance();
    const QString script = photoshopLoaderScript();
    if (!ExecuteQtURL(script)) {
        tellUser(tr("The Photoshop script %1 could not be opened.").arg(script));
        return false;
    }
    progress.advance();
    return true;
}

bool ExportFormats::WriteTempPicsDirectory(QString folder, Pelm::FileError* why)
{
    const std::string record = Platform::photoshopPicturesRecord();
    // With no record path this returns false and leaves why untouched.
    if (record.empty())
        return false;
    const QString path = QDir::toNativeSeparators(QString::fromStdString(record));
    // Writes one line, the folder and a newline, replacing the record's previous content
    // atomically.
    return Platform::writeFileAtomically(path.toStdString(), (folder + "\n").toStdString(), why);
}

bool ExecuteQtURL(const QString& path)
{
    // isFile() short-circuits, so a missing script is never handed to the desktop services.
    const bool opened = QFileInfo(path).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (!opened)
        qCritical() << "failed to launch JSX script";
    return opened;
}
