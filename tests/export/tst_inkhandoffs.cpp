// Ink files of a sketch and their hand-off to Illustrator and SketchBook.

#include "DocumentSerializer.h"
#include "ExportFormats.h"
#include "ExportTestSupport.h"
#include "InkMLDefinitions.h"

#include <QtTest>

using namespace exporttest;

namespace {

using EntryPoint = bool (ExportFormats::*)(MetadataPtr);

// Walks to point 0 of stroke 0 of layer 0. If any of the three lookups fails, it returns a point
// with NaN coordinates, so comparing an empty document with a real point fails instead of passing
// by accident.
QPointF firstPointOf(const Pelm::Document& document)
{
    Pelm::Layer layer;
    Pelm::Stroke stroke;
    Pelm::Point point;
    if (!document.at(0, layer) || !layer.at(0, stroke) || !stroke.at(0, point))
        return QPointF(qQNaN(), qQNaN());
    return QPointF(point.x.Get(), point.y.Get());
}

// Reads the written file back through the serializer into a fresh document with fresh definitions.
// The tests therefore check what reached the disk, not the sketch in memory. A failed read gives
// the same NaN point as firstPointOf.
QPointF firstPointInFile(const QString& path)
{
    Pelm::Document document;
    Pelm::InkMLDefinitions definitions;
    Pelm::DocumentSerializer reader(document);
    if (!reader.DeSerialize(path.toUtf8().constData(), definitions))
        return QPointF(qQNaN(), qQNaN());
    return firstPointOf(document);
}

// An application bundle below `applications` whose Info.plist names the
// program `executable` (none when empty), described as the probe would.
ApplicationDescriptor application(const QString& applications, const QString& name, const QString& bundle,
                                  const QString& executable)
{
    // The bundle path may hold folders, as in "Adobe Illustrator CS6/Adobe Illustrator.app", so
    // the expected program paths in the data table start below the applications folder.
    const QString path = applications + "/" + bundle;
    // mkpath makes every missing folder down to Contents, so the Info.plist below can be opened.
    QDir().mkpath(path + "/Contents");
    QFile plist(path + "/Contents/Info.plist");
    // If the plist cannot be opened, the descriptor is still returned, pointing at a bundle with
    // no plist.
    if (plist.open(QIODevice::WriteOnly)) {
        plist.write("<plist version=\"1.0\"><dict>");
        // With an empty executable the dict stays empty, so the bundle names no program. The
        // "Bare.app" case relies on this.
        if (!executable.isEmpty())
            plist.write("<key>CFBundleExecutable</key><string>" + executable.toUtf8() + "</string>");
        plist.write("</dict></plist>");
    }
    // The descriptor carries only the name, a fixed version and the bundle path. The program path
    // is not stored, so the exporter must find it from the plist: the data table expects
    // Contents/MacOS/<executable> below the bundle.
    ApplicationDescriptor descriptor;
    descriptor.bundleName = name;
    descriptor.version = "1.0";
    descriptor.bundlePath = path;
    return descriptor;
}

} // namespace

// Registers the pointer-to-member type so QTest can hold exporter entry points as a data column.
Q_DECLARE_METATYPE(EntryPoint)

class tst_InkHandOffs : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void targetGetsTheInkSuffix_data();
    void targetGetsTheInkSuffix();
    void writtenSketchIsTurnedThenMovedBack();
    void definitionsOfTheSketchAreKept();
    void unwritableSketchesAreReported();
    void handOffStartsTheLastMatchingApplication_data();
    void handOffStartsTheLastMatchingApplication();
    void handOffWithoutApplicationStartsNothing();
    void handOffWithUnwrittenFileStartsNothing();
    void handOffFolderThatCannotBeMadeIsReportedWithItsReason();
    void applicationThatCannotStartIsReported();
    void handOffFoldersArePrivateAndDifferWithinOneMillisecond();

private:
    // Root of the fake bundles made in init; expected program paths are built from it.
    QString applicationsFolder() const { return QString::fromStdString(env->systemRoot.file("Applications")); }

    // Made anew in init and destroyed in cleanup, so written files, prompts and recorded runner
    // calls never carry over from one test to the next.
    std::unique_ptr<ExportEnvironment> env;
    // One layer with a single two-point stroke whose first point is (1000, 0), kept as s1.wpi. The
    // hand-off file name s1.wpi.hlv comes from this name.
    MetadataPtr sketch;
};

void tst_InkHandOffs::init()
{
    env = std::make_unique<ExportEnvironment>();
    sketch = makeSketch({{{{1000, 0, 500u}, {1100, 0, 500u}}}}, env->path("s1.wpi"));
    const QString apps = applicationsFolder();
    // Two bundles name the same executable; the data row "the later of two" expects the one listed
    // last to be started.
    env->applications = {
        application(apps, "Adobe Photoshop CS6", "Adobe Photoshop CS6/Adobe Photoshop CS6.app", "Adobe Photoshop CS6"),
        application(apps, "Adobe Illustrator", "Adobe Illustrator CS6/Adobe Illustrator.app", "Adobe Illustrator"),
        application(apps, "SketchBookPro", "SketchBook Pro.app", "SketchBookPro"),
        application(apps, "SketchBookDesigner", "SketchBook Designer.app", "SketchBookDesigner"),
        application(apps, "SketchBook Pro 6", "SketchBookPro6.app", "SketchBookPro")};
}

void tst_InkHandOffs::cleanup()
{
    // Released in the reverse order of init.
    sketch = MetadataPtr();
    env.reset();
}

void tst_InkHandOffs::targetGetsTheInkSuffix_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("written");
    // Only the exact suffixes "hlv" and "HLV" are kept as they are. Any other case, such as "Hlv",
    // or another suffix gets ".hlv" appended: x.Hlv becomes x.Hlv.hlv.
    QTest::newRow("hlv") << "x.hlv" << "x.hlv";
    QTest::newRow("HLV") << "x.HLV" << "x.HLV";
    QTest::newRow("Hlv") << "x.Hlv" << "x.Hlv.hlv";
    QTest::newRow("inkml") << "x.inkml" << "x.inkml.hlv";
}

void tst_InkHandOffs::targetGetsTheInkSuffix()
{
    QFETCH(QString, target);
    QFETCH(QString, written);
    QString path = env->path(target.toStdString());
    // SaveMetaDataToFile may rewrite path in place; the next line compares the rewritten path.
    QVERIFY(ExportFormats(env->services()).SaveMetaDataToFile(sketch, path));
    QCOMPARE(path, env->path(written.toStdString()));
    QCOMPARE(firstPointInFile(path), QPointF(1000, 0));
}

void tst_InkHandOffs::writtenSketchIsTurnedThenMovedBack()
{
    sketch->m_graphicModel->setPaintRotation(90);
    sketch->m_adjustmentShift = QPointF(10, 20);
    QString path = env->path("turned.hlv");
    QVERIFY(ExportFormats(env->services()).SaveMetaDataToFile(sketch, path));

    // (1000, 0) a quarter turn about the origin, then moved by (-10, -20).
    const QPointF written = firstPointInFile(path);
    // The turn goes through trigonometry, so exact equality is not expected. (1000, 0) turned a
    // quarter becomes (0, 1000); minus (10, 20) that gives (-10, 980).
    QVERIFY2(std::abs(written.x() - -10) < 0.05 && std::abs(written.y() - 980) < 0.05,
             qPrintable(QStringLiteral("(%1, %2)").arg(written.x()).arg(written.y())));
    // The document in memory still starts at (1000, 0): the turn and shift are applied only to the
    // written copy.
    QCOMPARE(firstPointOf(*sketch->m_document.GetData()), QPointF(1000, 0));
}

void tst_InkHandOffs::definitionsOfTheSketchAreKept()
{
    const MetadataPtr inkSketch(new DocumentMetaData(fixturePath("two-layers.inkml")));
    QVERIFY(inkSketch->loadDataFile());
    QString own = env->path("own.hlv");
    QString defaults = env->path("defaults.hlv");
    ExportFormats exporter(env->services());
    // A sketch loaded from InkML keeps its own brush definitions when written. A sketch without
    // definitions gets no brush, only a default context.
    QVERIFY(exporter.SaveMetaDataToFile(inkSketch, own));
    QVERIFY(exporter.SaveMetaDataToFile(sketch, defaults));

    QVERIFY(contentOf(own).contains("<brush id=\"pen\""));
    QVERIFY(!contentOf(defaults).contains("<brush"));
    QVERIFY(contentOf(defaults).contains("id=\"default-context\""));
}

void tst_InkHandOffs::unwritableSketchesAreReported()
{
    QString missingFolder = env->path("missing/x.hlv");
    // The missing parent folder makes the save fail, and the prompt names the path with a reason.
    QVERIFY(!ExportFormats(env->services()).SaveMetaDataToFile(sketch, missingFolder));
    QCOMPARE(env->prompt.texts(), QStringList{"The sketch could not be written to " + missingFolder
                                                 + ".\nReason: it is no longer there."});

    env->prompt.clear();
    // A sketch whose stored path is just "a.w" is refused before anything is written, which the
    // file check below confirms.
    const MetadataPtr unnamed = makeSketch(oneStroke(), "a.w");
    QString path = env->path("unnamed.hlv");
    QVERIFY(!ExportFormats(env->services()).SaveMetaDataToFile(unnamed, path));
    QCOMPARE(env->prompt.texts(), QStringList{"The sketch has no file name and cannot be exported."});
    QVERIFY(!QFile::exists(path));
}

void tst_InkHandOffs::handOffStartsTheLastMatchingApplication_data()
{
    QTest::addColumn<EntryPoint>("entryPoint");
    QTest::addColumn<QString>("program"); // below the applications folder
    // Each row pairs an entry point with the program it must start, relative to
    // applicationsFolder().
    QTest::newRow("Illustrator") << &ExportFormats::AdobeIllustartorExport
                                 << "Adobe Illustrator CS6/Adobe Illustrator.app/Contents/MacOS/Adobe Illustrator";
    QTest::newRow("SketchBook Designer") << &ExportFormats::AliasSketchExport
                                         << "SketchBook Designer.app/Contents/MacOS/SketchBookDesigner";
    QTest::newRow("SketchBook Pro, the later of two") << &ExportFormats::SBPExport
                                                      << "SketchBookPro6.app/Contents/MacOS/SketchBookPro";
}

void tst_InkHandOffs::handOffStartsTheLastMatchingApplication()
{
    QFETCH(EntryPoint, entryPoint);
    QFETCH(QString, program);
    ExportFormats exporter(env->services());
    // Calls the row's entry point on the exporter through the member pointer.
    QVERIFY((exporter.*entryPoint)(sketch));

    const QStringList folders = env->handOffFolders();
    QCOMPARE(folders.size(), 1);
    // Each hand-off makes exactly one new folder and writes the sketch there under its file name
    // plus ".hlv".
    const QString file = folders.front() + "/s1.wpi.hlv";
    QCOMPARE(firstPointInFile(file), QPointF(1000, 0));
    QCOMPARE(env->runner.calls().size(), 1u);
    const Platform::RecordingProcessRunner::Call& call = env->runner.calls().front();
    // Started detached: the exporter does not wait for the application.
    QVERIFY(call.detached);
    QCOMPARE(call.command.program, (applicationsFolder() + "/" + program).toStdString());
    // The written file is the program's only argument.
    QCOMPARE(call.command.arguments, std::vector<std::string>{file.toStdString()});
    QVERIFY(env->prompt.requests.isEmpty());
}

void tst_InkHandOffs::handOffWithoutApplicationStartsNothing()
{
    env->applications.clear();
    // With no application found, the export fails before any folder is made or any program is run.
    QVERIFY(!ExportFormats(env->services()).AdobeIllustartorExport(sketch));
    QVERIFY(env->runner.calls().empty());
    QCOMPARE(env->prompt.texts(), QStringList{"Adobe Illustrator is not installed."});
    QVERIFY(env->handOffFolders().isEmpty());
}

void tst_InkHandOffs::handOffWithUnwrittenFileStartsNothing()
{
    const MetadataPtr unnamed = makeSketch(oneStroke(), "a.w");
    // Writing the unnamed sketch fails, so the hand-off stops with one prompt, no folder and no
    // started program.
    QVERIFY(!ExportFormats(env->services()).SBPExport(unnamed));
    QVERIFY(env->runner.calls().empty());
    QCOMPARE(env->prompt.requests.size(), 1);
    QVERIFY(env->handOffFolders().isEmpty());
}

// A program that does not start, and a bundle that names none, are reported.
void tst_InkHandOffs::handOffFolderThatCannotBeMadeIsReportedWithItsReason()
{
    const QString missing = env->temporaryFolder() + "/missing";
    // TMPDIR points at a folder that does not exist, so the hand-off folder cannot be created
    // inside it.
    const testsupport::EnvironmentOverride temporary("TMPDIR", missing.toUtf8().constData());
    QVERIFY(!ExportFormats(env->services()).SBPExport(sketch));
    QVERIFY(env->runner.calls().empty());
    QCOMPARE(env->prompt.texts(), QStringList{"No folder for the export could be made in " + missing
                                              + ".\nReason: it is no longer there."});
}

void tst_InkHandOffs::applicationThatCannotStartIsReported()
{
    // The recording runner is told to report that this program could not start, with ENOENT as the
    // error.
    env->runner.answer((applicationsFolder() + "/SketchBook Designer.app/Contents/MacOS/SketchBookDesigner").toStdString(),
                       Platform::ProcessResult{false, -1, ENOENT});
    QVERIFY(!ExportFormats(env->services()).AliasSketchExport(sketch));
    QCOMPARE(env->prompt.texts(), QStringList{"Autodesk SketchBook Designer could not be started."});

    env->prompt.clear();
    // The only application is a bundle whose plist names no program.
    env->applications = {application(applicationsFolder(), "Adobe Illustrator", "Bare.app", QString())};
    QVERIFY(!ExportFormats(env->services()).AdobeIllustartorExport(sketch));
    QCOMPARE(env->prompt.texts(), QStringList{"Adobe Illustrator could not be started."});
    // Still one call: the bare bundle names no program, so nothing new ran. The recorded call is
    // the failed start from the first half, since only the prompt was cleared.
    QCOMPARE(env->runner.calls().size(), 1u);
}

// Each hand-off has a folder of its own, closed to other users, whose name
// no one can guess; it stays in the temporary-files folder, since the
// application opens the file as its document and may read it again after
// the program has ended.
void tst_InkHandOffs::handOffFoldersArePrivateAndDifferWithinOneMillisecond()
{
    ExportFormats exporter(env->services());
    // Two hand-offs in quick succession must still get two distinct folders.
    QVERIFY(exporter.AdobeIllustartorExport(sketch));
    QVERIFY(exporter.AdobeIllustartorExport(sketch));
    const QStringList folders = env->handOffFolders();
    QCOMPARE(folders.size(), 2);
    QCOMPARE(env->runner.calls().size(), 2u);
    // The file paths passed to the two programs differ because their folders differ.
    QVERIFY(env->runner.calls()[0].command.arguments[0] != env->runner.calls()[1].command.arguments[0]);
    for (const QString& folder : folders) {
        QCOMPARE(QFileInfo(folder).absolutePath(), env->temporaryFolder());
        // Folder name: kStamp, a dash, then six letters or digits.
        QVERIFY2(QFileInfo(folder).fileName().contains(QRegularExpression(QString("^%1-[A-Za-z0-9]{6}$").arg(kStamp))),
                 qPrintable(folder));
        // 0700 gives only the owner read, write and search rights.
        QCOMPARE(modeOf(folder), 0700u);
        // The file is still there after the export returns; nothing removes it.
        QVERIFY(QFile::exists(folder + "/s1.wpi.hlv"));
    }
}

QTEST_MAIN(tst_InkHandOffs)
#include "tst_inkhandoffs.moc"
