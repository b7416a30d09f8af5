// What is written and printed of a turned sketch shows the whole turned
// paper: pictures, PDF, SVG and print, at every turn; an unturned sketch
// gives what it always gave.

#include "CornerMarks.h"
#include "ExportFormats.h"
#include "ExportTestSupport.h"
#include "SceneRendering.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QtTest>

using namespace exporttest;

namespace {

// PDF pages are read back at this resolution.
constexpr int kReadBackDpi = 50;
// SVG files are read back at this fraction of their size.
constexpr int kSvgReduction = 4;

// The first page of a PDF as a picture, through poppler's pdftoppm; null
// when it cannot be read.
QImage pdfPage(const QString& pdf)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (program.isEmpty())
        qFatal("pdftoppm (poppler-utils, scripts/packages.txt) reads the PDF files back");
    const QString prefix = pdf + ".page";
    QProcess reader;
    reader.start(program, {"-r", QString::number(kReadBackDpi), "-png", "-singlefile", pdf, prefix});
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit
        || reader.exitCode() != 0)
        return QImage();
    return QImage(prefix + ".png");
}

QImage svgPicture(const QString& svg)
{
    QSvgRenderer renderer(svg);
    QImage picture(renderer.viewBox().size() / kSvgReduction, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

// What the export of the unturned corner marks gave before turned pages came
// in, decoded or read back as here.
QImage unturnedBefore(const QString& output)
{
    return QImage(QStringLiteral(DRAVELLO_TEST_DATA "/export/unturned-%1.png").arg(output));
}

bool samePixels(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// A picture of the output and the rectangle of it that shows the page.
struct ReadBack {
    QImage picture;
    QRectF page;
};

QRectF whole(const QImage& picture) { return QRectF(QPointF(0, 0), QSizeF(picture.size())); }

} // namespace

class tst_TurnedExports : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyOutputShowsTheWholeTurnedPaper_data();
    void everyOutputShowsTheWholeTurnedPaper();

private:
    ReadBack written(const QString& suffix);
    ReadBack printed();

    std::unique_ptr<ExportEnvironment> env;
    MetadataPtr sketch;
};

void tst_TurnedExports::init()
{
    env = std::make_unique<ExportEnvironment>();
    sketch = cornerMarksRecord(env->path("marks.wpi"));
    // As the editor shows it.
    sketch->m_graphicModel->showBackground(true, true);
}

void tst_TurnedExports::cleanup()
{
    sketch = MetadataPtr();
    env.reset();
}

ReadBack tst_TurnedExports::written(const QString& suffix)
{
    const QString path = env->path("marks." + suffix.toStdString());
    env->saveAnswer = path;
    if (!ExportFormats(env->services()).SaveGeneric(sketch))
        return {};
    QImage picture;
    if (suffix == "pdf")
        picture = pdfPage(path);
    else if (suffix == "svg")
        picture = svgPicture(path);
    else
        picture = QImage(path);
    return {picture, whole(picture)};
}

ReadBack tst_TurnedExports::printed()
{
    const QString path = env->path("printed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const std::unique_ptr<DocumentGraphicModel> scene = inkSceneOf(*sketch.GetData());
    if (!ExportFormats::PrintScene(scene.get(), printer))
        return {};
    const QRectF paintedPoints = printer.pageLayout().paintRect(QPageLayout::Point);
    const double pixelsPerPoint = kReadBackDpi / 72.0;
    return {pdfPage(path), QRectF(paintedPoints.topLeft() * pixelsPerPoint,
                                  paintedPoints.size() * pixelsPerPoint)};
}

void tst_TurnedExports::everyOutputShowsTheWholeTurnedPaper_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("degrees");
    for (const char* output : {"png", "jpg", "pdf", "svg", "print"})
        for (int degrees : {0, 45, 90, 180, 270})
            QTest::addRow("%s %d", output, degrees) << QString(output) << degrees;
}

// Every corner mark is where the turn puts it on the page, no ink touches
// the page's edges, and the page is the turned paper's box (print: fitted on
// A4, on its side when the turn laid the paper on its side).
void tst_TurnedExports::everyOutputShowsTheWholeTurnedPaper()
{
    QFETCH(QString, output);
    QFETCH(int, degrees);
    sketch->m_graphicModel->setPaintRotation(degrees);

    const ReadBack read = output == "print" ? printed() : written(output);
    QVERIFY2(!read.picture.isNull(), "nothing was written");
    QVERIFY2(env->prompt.requests.isEmpty(), qPrintable(env->prompt.texts().join("; ")));

    const QRectF box = turnedPaperBox(degrees);
    const QSize size = read.picture.size();
    if (output == "png" || output == "jpg") {
        QCOMPARE(size, QSize(int(box.width()), int(box.height())));
    } else if (output == "svg") {
        QCOMPARE(size, QSize(int(box.width()), int(box.height())) / kSvgReduction);
    } else if (output == "pdf") {
        const QSizeF expected = box.size() * (kReadBackDpi / 254.0);
        QVERIFY2(std::abs(size.width() - expected.width()) <= 1
                     && std::abs(size.height() - expected.height()) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    } else {
        QCOMPARE(size.width() > size.height(), degrees == 90 || degrees == 270);
    }

    const QStringList faults = cornerMarkFaults(read.picture, degrees, read.page,
                                                boxOnto(box, read.page));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));

    // Beside the paper (a paper turned by 45 degrees) a picture without
    // transparency is white, not black.
    if (output == "jpg")
        QVERIFY(qGray(read.picture.pixel(0, 0)) > 240);

    if (degrees == 0)
        QVERIFY(samePixels(read.picture, unturnedBefore(output)));
}

QTEST_MAIN(tst_TurnedExports)
#include "tst_turnedexports.moc"
