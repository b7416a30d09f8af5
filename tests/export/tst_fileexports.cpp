// Pictures, PDF and SVG files of a sketch, and printing.

#include "ExportFormats.h"
#include "ExportTestSupport.h"
#include "FileSizeLimit.h"

#include <QDomDocument>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QtTest>

using namespace exporttest;

namespace {

// The page size of a one-page PDF in points, from its media box.
QSizeF pdfPageSize(const QString& path)
{
    // Captures the width and height of the first media box whose corner is at 0 0; when none is
    // found the returned size is empty, and near() then fails against any real page.
    const QRegularExpression mediaBox(
        QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])"));
    const QRegularExpressionMatch match = mediaBox.match(QString::fromLatin1(contentOf(path)));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

QSizeF millimetresToPoints(double width, double height)
{
    // 72 points per inch over 25.4 mm per inch: 210 by 297 mm gives about 595.3 by 841.9 points.
    return QSizeF(width * 72 / 25.4, height * 72 / 25.4);
}

bool near(const QSizeF& a, const QSizeF& b)
{
    // Each side may differ by less than one point.
    return std::abs(a.width() - b.width()) < 1 && std::abs(a.height() - b.height()) < 1; // whole points
}

QStringList titlesOf(const ScriptedPrompt& prompt)
{
    // Collects the titles of the prompts shown, in the order they were shown.
    QStringList titles;
    for (const PromptRequest& request : prompt.requests)
        titles << request.title;
    return titles;
}

// The paper is centred on the scene origin; the other page rows use 10 scene units per millimetre,
// so 2970 units stand for 297 mm.
const QRectF kPaper(-kPaperWidth / 2, -kPaperHeight / 2, kPaperWidth, kPaperHeight);

} // namespace

class tst_FileExports : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveGenericAsksAndWritesByTheSuffix_data();
    void saveGenericAsksAndWritesByTheSuffix();
    void failedPictureKeepsTheOldFile();
    void pictureIsTransparentWhereNothingIsDrawn();
    void picturesAreCompressedWithoutLoss_data();
    void picturesAreCompressedWithoutLoss();
    void pdfPageIsThePaperInMillimetres_data();
    void pdfPageIsThePaperInMillimetres();
    void svgMeasuresThePaperInMillimetres();
    void unwritableTargetsAreReported_data();
    void unwritableTargetsAreReported();
    void fullDiskIsReportedAndKeepsTheOldFile_data();
    void fullDiskIsReportedAndKeepsTheOldFile();
    void printingFillsAnA4Page();
    void printingWithoutPrinterIsReported();

private:
    // A fresh environment and sketch are made for each test function and each data row.
    std::unique_ptr<ExportEnvironment> env;
    MetadataPtr sketch;
};

void tst_FileExports::init()
{
    // The sketch's path lies inside the environment, so the save dialog proposes a path there.
    env = std::make_unique<ExportEnvironment>();
    sketch = makeSketch(oneStroke(), env->path("drawing.wpi"));
}

void tst_FileExports::cleanup()
{
    // The sketch is released before the environment, the reverse of the order init made them in.
    sketch = MetadataPtr();
    env.reset();
}

void tst_FileExports::saveGenericAsksAndWritesByTheSuffix_data()
{
    QTest::addColumn<QString>("answer");
    // The expected bytes are each format's standard file signature.
    QTest::addColumn<QByteArray>("magic"); // start of the file written; empty: none
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<bool>("result");

    const QStringList none;
    QTest::newRow("png") << "drawing.png" << QByteArray("\x89PNG") << none << true;
    QTest::newRow("jpg") << "drawing.jpg" << QByteArray("\xFF\xD8\xFF") << none << true;
    QTest::newRow("bmp") << "drawing.bmp" << QByteArray("BM") << none << true;
    QTest::newRow("tiff") << "drawing.tiff" << QByteArray("II*") << none << true;
    QTest::newRow("pdf") << "drawing.pdf" << QByteArray("%PDF") << none << true;
    QTest::newRow("PDF") << "drawing.PDF" << QByteArray("%PDF") << none << true;
    QTest::newRow("SVG") << "drawing.SVG" << QByteArray("<?xml") << none << true;
    // Only the exact lower- and upper-case suffixes pick the PDF writer; "Pdf" is handed to the
    // picture writer, which fails with a single warning.
    QTest::newRow("Pdf is a picture format") << "drawing.Pdf" << QByteArray() << QStringList{"eror"}
                                             << false;
    QTest::newRow("no suffix") << "drawing" << QByteArray()
                               << QStringList{"Invlaid extension", "eror"} << false;
    // An empty answer stands for a cancelled save dialog: no warning, no file and a false result.
    QTest::newRow("cancelled") << "" << QByteArray() << none << false;
}

void tst_FileExports::saveGenericAsksAndWritesByTheSuffix()
{
    QFETCH(QString, answer);
    QFETCH(QByteArray, magic);
    QFETCH(QStringList, warnings);
    QFETCH(bool, result);

    // The cancelled row leaves saveAnswer as an empty QString.
    const QString target = answer.isEmpty() ? QString() : env->path(answer.toStdString());
    env->saveAnswer = target;
    QCOMPARE(ExportFormats(env->services()).SaveGeneric(sketch), result);

    // The dialog is opened once in every row, cancelled ones included, with a title, the proposed
    // path without suffix and the filter list.
    QCOMPARE(env->dialogs.size(), 1);
    QCOMPARE(env->dialogs.first(),
             (QStringList{"Save document as ", env->path("drawing"),
                          "PNG file (*.png);; JPEG file (*.jpg);; PDF file (*.pdf);; SVG file "
                          "(*.svg );; BMP file (*.bmp);; TIFF file (*.tiff)"}));
    QCOMPARE(titlesOf(env->prompt), warnings);
    if (answer == "drawing")
        QCOMPARE(env->prompt.requests.first().text, "Check ext , saving file " + target);
    if (magic.isEmpty())
        QVERIFY(target.isEmpty() || !QFile::exists(target));
    else
        QVERIFY2(contentOf(target).startsWith(magic), qPrintable(target));
    // A save writes exactly the one target file, and a failure leaves none, partial or stray,
    // behind.
    QCOMPARE(QDir(env->path("")).entryList({"drawing*"}, QDir::Files).size(), magic.isEmpty() ? 0 : 1);
}

void tst_FileExports::failedPictureKeepsTheOldFile()
{
    const QString target = env->path("drawing.Pdf");
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    env->saveAnswer = target;

    QVERIFY(!ExportFormats(env->services()).SaveGeneric(sketch));
    QCOMPARE(env->prompt.texts(), QStringList{"failed saving pixmap" + target});
    // The failed save must not truncate or replace the file that was already there.
    QCOMPARE(contentOf(target), QByteArray("old"));
}

void tst_FileExports::pictureIsTransparentWhereNothingIsDrawn()
{
    DocumentGraphicModel* scene = sketch->m_graphicModel.GetData();
    scene->showBackground(false, false);
    const QString target = env->path("ink.png");
    // The PNG has one pixel per scene unit of the paper, 2100 by 2970.
    QVERIFY(ExportFormats::SaveAsSuffix(scene, target, "png", kPaper));

    const QImage picture(target);
    QCOMPARE(picture.size(), QSize(2100, 2970));
    // With the background hidden, a corner away from the stroke has alpha 0.
    QCOMPARE(picture.pixelColor(100, 100).alpha(), 0);
    const QColor ink = picture.pixelColor(1050, 1485); // the middle of the stroke
    // The bounds allow for softened edges while still demanding a strongly red, opaque ink.
    QVERIFY2(ink.red() > 200 && ink.green() < 60 && ink.alpha() > 200, qPrintable(ink.name()));

    scene->showBackground(true, true);
    // The upper-case suffix is accepted, and with the background shown the same corner is white.
    QVERIFY(ExportFormats::SaveAsSuffix(scene, target, "PNG", kPaper));
    QCOMPARE(QImage(target).pixelColor(100, 100), QColor(Qt::white));
}

void tst_FileExports::picturesAreCompressedWithoutLoss_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("png") << "png";
    QTest::newRow("tiff") << "tiff";
}

// Decoded, the file holds the picture's pixels exactly (those of the BMP,
// which is not compressed), in a twentieth of their bytes at most.
void tst_FileExports::picturesAreCompressedWithoutLoss()
{
    QFETCH(QString, suffix);
    const auto written = [this](const QString& name) {
        env->saveAnswer = env->path(name.toStdString());
        // A failed save yields a null image, which the QVERIFY below catches.
        return ExportFormats(env->services()).SaveGeneric(sketch) ? QImage(env->saveAnswer) : QImage();
    };
    const QImage uncompressed = written("drawing.bmp");
    const QImage compressed = written("drawing." + suffix);
    QVERIFY(!uncompressed.isNull() && !compressed.isNull());
    // Both images are compared in one pixel format without alpha, so the formats' different
    // layouts do not matter.
    QCOMPARE(compressed.convertToFormat(QImage::Format_RGB32),
             uncompressed.convertToFormat(QImage::Format_RGB32));
    const qint64 pixelBytes = qint64(compressed.width()) * compressed.height() * 4;
    const qint64 fileBytes = QFileInfo(env->saveAnswer).size();
    // For a 2100 by 2970 picture the pixels take 24,948,000 bytes, so the file may hold at most
    // 1,247,400.
    QVERIFY2(fileBytes * 20 <= pixelBytes, qPrintable(QStringLiteral("%1 bytes").arg(fileBytes)));
}

void tst_FileExports::pdfPageIsThePaperInMillimetres_data()
{
    QTest::addColumn<QRectF>("paper");
    QTest::addColumn<QSizeF>("millimetres");
    QTest::newRow("A4 portrait") << kPaper << QSizeF(210, 297);
    // Landscape swaps the sides, so the page must be 297 by 210 mm.
    QTest::newRow("A4 landscape") << QRectF(-1485, -1050, 2970, 2100) << QSizeF(297, 210);
    // 1050 by 1480 units give 105 by 148 mm, about 297.6 by 419.5 points.
    QTest::newRow("A6") << QRectF(-525, -740, 1050, 1480) << QSizeF(105, 148);
}

void tst_FileExports::pdfPageIsThePaperInMillimetres()
{
    QFETCH(QRectF, paper);
    QFETCH(QSizeF, millimetres);
    QString target = env->path("drawing.pdf");
    QVERIFY(ExportFormats::SaveAsPDF(sketch->m_graphicModel.GetData(), target, paper));
    const QSizeF page = pdfPageSize(target);
    QVERIFY2(near(page, millimetresToPoints(millimetres.width(), millimetres.height())),
             qPrintable(QStringLiteral("%1 x %2 pt").arg(page.width()).arg(page.height())));
    // A successful export shows no prompt.
    QVERIFY(env->prompt.requests.isEmpty());
}

void tst_FileExports::svgMeasuresThePaperInMillimetres()
{
    QString target = env->path("drawing.svg");
    QVERIFY(ExportFormats::SaveAsSVG(sketch->m_graphicModel.GetData(), target, kPaper));

    QDomDocument svg;
    QVERIFY(svg.setContent(contentOf(target)));
    const QDomElement root = svg.documentElement();
    QCOMPARE(root.attribute("width"), "210mm");
    QCOMPARE(root.attribute("height"), "297mm");
    // The view box starts at 0 0 although the paper starts at its negative corner, and it spans
    // the paper's 2100 by 2970 units.
    QCOMPARE(root.attribute("viewBox"), "0 0 2100 2970");
    QCOMPARE(root.firstChildElement("title").text(), target);
}

void tst_FileExports::unwritableTargetsAreReported_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("pdf") << "pdf";
    QTest::newRow("svg") << "svg";
    QTest::newRow("png") << "png";
}

void tst_FileExports::unwritableTargetsAreReported()
{
    QFETCH(QString, suffix);
    // The directory does not exist, so every writer must fail to open the target.
    env->saveAnswer = env->path("missing/drawing." + suffix.toStdString());
    QVERIFY(!ExportFormats(env->services()).SaveGeneric(sketch));
    QCOMPARE(env->prompt.requests.size(), 1);
    QVERIFY2(env->prompt.requests.first().text.contains(env->saveAnswer),
             qPrintable(env->prompt.requests.first().text));
    // A failed save does not create the missing directory.
    QVERIFY(!QFileInfo::exists(env->path("missing")));
}

void tst_FileExports::fullDiskIsReportedAndKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("pdf") << "pdf";
    QTest::newRow("svg") << "svg";
    QTest::newRow("png") << "png";
    QTest::newRow("tiff") << "tiff";
}

// A full disk (a file size limit here) is a failure the user is told of,
// with its reason, and the file there before keeps every byte; nothing is
// left beside it.
void tst_FileExports::fullDiskIsReportedAndKeepsTheOldFile()
{
    QFETCH(QString, suffix);
    const QString target = env->path("drawing." + suffix.toStdString());
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old drawing");
    old.close();
    env->saveAnswer = target;

    // Declared outside the block so the limit is lifted before the checks read and compare files.
    bool saved;
    {
        // The limit holds only while this object lives.
        const testsupport::FileSizeLimit fullDisk(512);
        saved = ExportFormats(env->services()).SaveGeneric(sketch);
    }
    QVERIFY(!saved);
    QCOMPARE(env->prompt.requests.size(), 1);
    const QString told = env->prompt.requests.first().text;
    QVERIFY2(told.endsWith("\nReason: the file is larger than the disk or a limit allows."), qPrintable(told));
    QCOMPARE(contentOf(target), QByteArray("old drawing"));
    // Hidden files are listed too, so a hidden temporary file left beside the target would also
    // show up.
    QCOMPARE(QDir(env->path("")).entryList({"*drawing*"}, QDir::Files | QDir::Hidden),
             QStringList{"drawing." + suffix});
}

void tst_FileExports::printingFillsAnA4Page()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(env->path("printed.pdf"));
    QVERIFY(ExportFormats::PrintScene(sketch->m_graphicModel.GetData(), printer));
    // PrintScene sets the printer's resolution to 200.
    QCOMPARE(printer.resolution(), 200);
    QVERIFY(near(pdfPageSize(env->path("printed.pdf")), millimetresToPoints(210, 297)));

    QPrinter broken(QPrinter::HighResolution);
    broken.setOutputFormat(QPrinter::PdfFormat);
    broken.setOutputFileName(env->path("missing/printed.pdf"));
    // A printer writing into a missing directory fails, and the user is told.
    QVERIFY(!ExportFormats::PrintScene(sketch->m_graphicModel.GetData(), broken));
    QCOMPARE(env->prompt.texts(), QStringList{"The sketch could not be printed."});
}

void tst_FileExports::printingWithoutPrinterIsReported()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a printer");
    QVERIFY(!ExportFormats::PrintFile(sketch));
    QCOMPARE(env->prompt.texts(), QStringList{"No printer is available to print the sketch."});
}

// QPrinter and the scene need the full application object that QTEST_MAIN creates.
QTEST_MAIN(tst_FileExports)
#include "tst_fileexports.moc"
