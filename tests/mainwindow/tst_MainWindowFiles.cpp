// Opening sketches in the editor, saving them, and the question that guards
// a changed sketch.

#include "WindowTestSupport.h"

#include "ServedFolder.h"
#include "AngleUnits.h"
#include "Document.h"
#include "DocumentMetadataKeeper.h"
#include "FileSizeLimit.h"
#include "ProcessSignals.h"

#include <QMenu>
#include <QSaveFile>
#include <QToolButton>
#include <QUndoCommand>

using windowtest::answerFileDialog;
using windowtest::contents;
using windowtest::WindowRig;

namespace {

// Reads layer 0 of the document, then stroke 0 of that layer, then point 0 of that stroke, each
// through at() into a local. The save test compares two such points to see whether the written
// file was turned.
Pelm::Point firstPoint(const Pelm::Document& document)
{
    Pelm::Layer layer;
    Pelm::Stroke stroke;
    Pelm::Point point;
    document.at(0, layer);
    layer.at(0, stroke);
    stroke.at(0, point);
    return point;
}

// Builds a new record from the file on disk and loads it, apart from anything the window holds, so
// tests see what was really written. The load result is not checked here; callers ask isLoaded()
// or read the document themselves.
MetadataPtr loaded(const QString& path)
{
    MetadataPtr record(new DocumentMetaData(path));
    record->loadDataFile();
    return record;
}

// Finds the row whose record has this file path; rows that are not DocumentMetadataKeeper items
// are skipped by the dynamic_cast. Both images being compared go through the RGB32 conversion, so
// they are compared in one format. Returns a null image when no row matches, and the caller checks
// for that.
QImage thumbnailOf(PreviewThumbnailList& list, const QString& path)
{
    for (int row = 0; row < list.count(); ++row) {
        auto* item = dynamic_cast<DocumentMetadataKeeper*>(list.item(row));
        if (item && item->metadata()->m_filePath == path)
            return item->thumbnail().toImage().convertToFormat(QImage::Format_RGB32);
    }
    return QImage();
}

// The Ctrl+S shortcut reaches the window only while it is the active one, so it is activated and
// awaited first. A failed QVERIFY here returns only from this helper; the failure is still
// recorded for the test.
void pressCtrlS(WindowRig& rig)
{
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
    QTest::keyClick(rig.window.get(), Qt::Key_S, Qt::ControlModifier);
}

// Another program puts other content in the file's place, as a sync tool
// or a second copy of this one does.
void replaceOnDisk(const QString& path, const QByteArray& content)
{
    // QSaveFile writes to a temporary file and renames it over the path on commit, so the path
    // gets a new file in its place rather than having its bytes changed in place.
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    QVERIFY(file.commit());
}

// Searches all of the window's child actions for the text "&Quit"; returns nullptr when none has
// it, which the caller checks with QVERIFY.
QAction* trayQuitAction(MainWindow& window)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == "&Quit")
            return action;
    }
    return nullptr;
}

} // namespace

// Every test function builds its own WindowRig, so each function, and each data row of a
// data-driven one, starts with fresh settings and a fresh documents folder.
class TestMainWindowFiles : public QObject {
    Q_OBJECT

private slots:
    void saveWritesTheTurnedSketchInPlaceAndReplacesItsOwnThumbnail();
    void saveOfAWpiSketchAsksForAnInkMLName();
    void saveAsNamesTheFile_data();
    void saveAsNamesTheFile();
    void saveAsOverAShownFileReplacesItsThumbnail();
    void saveAsAsksBeforeTheSuffixReachesAnExistingFile_data();
    void saveAsAsksBeforeTheSuffixReachesAnExistingFile();
    void mergedSketchIsSavedAsANewThumbnail();
    void thumbnailOfASaveIsWhatAReloadShows_data();
    void thumbnailOfASaveIsWhatAReloadShows();
    void recordWithoutInkIsReportedUnsaved();
    void saveAsksBeforeReplacingAFileChangedOnDisk_data();
    void saveAsksBeforeReplacingAFileChangedOnDisk();
    void failedSaveSaysWhy_data();
    void failedSaveSaysWhy();
    void saveUnderAFileSizeLimitFailsAndTheProgramGoesOn();
    void leavingAChangedSketch_data();
    void leavingAChangedSketch();
    void unchangedSketchIsLeftWithoutAQuestion();
    void nextAndPreviousAfterASaveGoToTheNeighbourShown_data();
    void nextAndPreviousAfterASaveGoToTheNeighbourShown();
    void loadSpecificFile();
    void handOverAsksBeforeReplacingAChangedSketch();
    void trayQuitAsksAndCancelKeepsTheWindow();
    void closingFromTheBrowserNeverAsks();
    void windowWithUndoableStepsIsDestroyedCleanly();
};

// Saving writes the edited sketch to its own path and replaces only that sketch's thumbnail, even
// while the list's current row points at another sketch.
void TestMainWindowFiles::saveWritesTheTurnedSketchInPlaceAndReplacesItsOwnThumbnail()
{
    WindowRig rig;
    QVERIFY(rig.start());
    // Read before the edit, so the expected points are worked out from the sketch as it was on
    // disk.
    const MetadataPtr original = loaded(rig.sketch("a.hlv"));
    QVERIFY(rig.openChanged("a.hlv"));
    // Read after the turn; the expected document is moved by this shift, turned and moved back, so
    // the shift sets the point the turn is about.
    const QPointF shift = rig.editor()->getCurrentMetaDataPtr()->m_adjustmentShift;
    // The list's current row is another sketch than the edited one.
    rig.thumbnails()->setCurrentRow(rig.rowOf(rig.sketch("b.hlv")));
    QVERIFY(rig.action("m_actionSave")->isEnabled());

    rig.action("m_actionSave")->trigger();

    // Each expected point is shifted by the adjustment shift, turned by 45 degrees (one clockwise
    // step as this test expects it) and shifted back. The written point must match within 0.05 on
    // each axis.
    Pelm::Document expected(*original->m_document.GetData());
    expected.shift(shift.x(), shift.y());
    expected.rotate(degreesToRadians(45));
    expected.shift(-shift.x(), -shift.y());
    const Pelm::Point written = firstPoint(*loaded(rig.sketch("a.hlv"))->m_document.GetData());
    QVERIFY(qAbs(written.x.Get() - firstPoint(expected).x.Get()) < 0.05);
    QVERIFY(qAbs(written.y.Get() - firstPoint(expected).y.Get()) < 0.05);

    // The old row of a.hlv is gone and a single new one sits at the end, while b.hlv is still
    // listed. The editor stays open with nothing unsaved, so Save is disabled.
    QStringList shown = rig.shownPaths();
    QCOMPARE(shown.count(rig.sketch("a.hlv")), 1);
    QCOMPARE(shown.last(), rig.sketch("a.hlv"));
    QVERIFY(shown.contains(rig.sketch("b.hlv")));
    QCOMPARE(rig.window->currentPage(), 1);
    QVERIFY(!rig.editor()->isDocumentChanged());
    QVERIFY(!rig.action("m_actionSave")->isEnabled());
}

// A WPI sketch is never written back as WPI. Save asks for a name, proposes the same base name
// with ".hlv", and writes InkML there. The editor then shows the new path, in its group title as
// well.
void TestMainWindowFiles::saveOfAWpiSketchAsksForAnInkMLName()
{
    WindowRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.openChanged("c.wpi"));
    // Kept so the check can prove the .wpi file is byte for byte untouched by the save.
    const QByteArray wpi = contents(rig.sketch("c.wpi"));
    QString proposed;
    answerFileDialog(rig.sketch("c.hlv"), &proposed);

    rig.action("m_actionSave")->trigger();

    QCOMPARE(proposed, QDir::toNativeSeparators(rig.sketch("c.hlv")));
    QVERIFY(loaded(rig.sketch("c.hlv"))->isLoaded());
    QCOMPARE(contents(rig.sketch("c.wpi")), wpi);
    QVERIFY(rig.editorShows(rig.sketch("c.hlv")));
    QCOMPARE(rig.editor()->m_edit_group->title(), rig.sketch("c.hlv"));
}

void TestMainWindowFiles::saveAsNamesTheFile_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    // An empty answer cancels the dialog and nothing is written. ".hlv" is appended unless the
    // name already ends in ".hlv" or ".HLV": "ab.c" gives "ab.c.hlv" and "d.Hlv" gives
    // "d.Hlv.hlv".
    QTest::newRow("cancelled") << "" << "";
    QTest::newRow("other suffix") << "ab.c" << "ab.c.hlv";
    QTest::newRow("suffix in mixed case") << "d.Hlv" << "d.Hlv.hlv";
    QTest::newRow("upper-case suffix") << "e.HLV" << "e.HLV";
}

void TestMainWindowFiles::saveAsNamesTheFile()
{
    QFETCH(QString, answer);
    QFETCH(QString, written);
    WindowRig rig;
    QVERIFY(rig.start());
    // Save As is triggered from the browser page, with only a current row and no sketch open in
    // the editor.
    rig.thumbnails()->setCurrentRow(rig.rowOf(rig.sketch("a.hlv")));
    answerFileDialog(answer.isEmpty() ? QString() : rig.sketch(answer));

    rig.action("m_actionSave_As")->trigger();

    const QStringList files = QDir(rig.documents()).entryList(QDir::Files);
    if (written.isEmpty()) {
        QCOMPARE(files, (QStringList{"a.hlv", "b.hlv", "c.wpi"}));
        return;
    }
    // Four files means the three fixtures plus exactly one new file under the expected name, which
    // must load.
    QCOMPARE(files.size(), 4);
    QVERIFY(files.contains(written));
    QVERIFY(loaded(rig.sketch(written))->isLoaded());
}

// Saving c.wpi's content over b.hlv leaves three rows, with b.hlv listed once, and the window
// stays on the browser page.
void TestMainWindowFiles::saveAsOverAShownFileReplacesItsThumbnail()
{
    WindowRig rig;
    QVERIFY(rig.start());
    rig.thumbnails()->setCurrentRow(rig.rowOf(rig.sketch("c.wpi")));
    answerFileDialog(rig.sketch("b.hlv"));

    rig.action("m_actionSave_As")->trigger();

    const QStringList shown = rig.shownPaths();
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown.count(rig.sketch("b.hlv")), 1);
    QCOMPARE(rig.window->currentPage(), 0);
}

// The dialog checked the name as typed; the ".hlv" added afterwards may
// name an existing file, which is replaced only after the question.
void TestMainWindowFiles::saveAsAsksBeforeTheSuffixReachesAnExistingFile_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    // "b" becomes the existing b.hlv, so the question comes and the reply decides. "n" becomes the
    // new n.hlv, so no question is asked and the Cancel queued for it is never used.
    QTest::newRow("cancel keeps the file") << "b" << int(QMessageBox::Cancel) << true << false;
    QTest::newRow("ok replaces it") << "b" << int(QMessageBox::Ok) << true << true;
    QTest::newRow("new name, no question") << "n" << int(QMessageBox::Cancel) << false << true;
}

void TestMainWindowFiles::saveAsAsksBeforeTheSuffixReachesAnExistingFile()
{
    QFETCH(QString, answer);
    QFETCH(int, reply);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    WindowRig rig;
    QVERIFY(rig.start());
    const QString target = rig.sketch(answer + ".hlv");
    const QByteArray before = contents(target);
    rig.thumbnails()->setCurrentRow(rig.rowOf(rig.sketch("c.wpi")));
    rig.environment.prompt.answers = {QMessageBox::StandardButton(reply)};
    answerFileDialog(rig.sketch(answer));

    rig.action("m_actionSave_As")->trigger();

    // The expected text is matched exactly, including the three spaces after "file" and the native
    // path separators.
    const QStringList expected = asked ? QStringList{"Are you sure you want to overwrite file   "
                                                     + QDir::toNativeSeparators(target) + "?"}
                                       : QStringList();
    QCOMPARE(rig.environment.prompt.texts(), expected);
    // For n.hlv the file is missing beforehand, so contents() gives an empty array and any written
    // content counts as replaced.
    QCOMPARE(contents(target) != before, replaced);
    // The name as typed, without the appended suffix, must never be created.
    QVERIFY(!QFile::exists(rig.sketch(answer)));
}

void TestMainWindowFiles::mergedSketchIsSavedAsANewThumbnail()
{
    WindowRig rig;
    QVERIFY(rig.start());
    const MetadataPtr first = loaded(rig.sketch("a.hlv"));
    const MetadataPtr second = loaded(rig.sketch("b.hlv"));
    // The merged record combines a.hlv with b.hlv and is given a path that no file has yet;
    // emitting mergeDocSave directly is how a merge asks the window to save.
    MetadataPtr merged(first->appendDocument(*second.GetData()));
    merged->m_filePath = rig.sketch("merged.hlv");

    emit rig.thumbnails()->mergeDocSave(merged);

    QVERIFY(loaded(rig.sketch("merged.hlv"))->isLoaded());
    // The merge adds a fourth row at the end, and the window stays on the browser page.
    QCOMPARE(rig.shownPaths().last(), rig.sketch("merged.hlv"));
    QCOMPARE(rig.shownPaths().size(), 4);
    QCOMPARE(rig.window->currentPage(), 0);
}

void TestMainWindowFiles::thumbnailOfASaveIsWhatAReloadShows_data()
{
    QTest::addColumn<bool>("merge");
    // Both ways of saving must give the same thumbnail that loading the file back from disk gives.
    QTest::newRow("save") << false;
    QTest::newRow("merge by drag and drop") << true;
}

void TestMainWindowFiles::thumbnailOfASaveIsWhatAReloadShows()
{
    QFETCH(bool, merge);
    WindowRig rig;
    QVERIFY(rig.start());
    QString saved = rig.sketch(merge ? "merged.hlv" : "a.hlv");
    if (merge) {
        // Merges a.hlv with the WPI fixture into merged.hlv, which adds a fourth file to the
        // folder.
        rig.thumbnails()->merge2Documents(loaded(rig.sketch("a.hlv")), loaded(rig.sketch("c.wpi")), saved);
    } else {
        QVERIFY(rig.openChanged("a.hlv"));
        rig.action("m_actionSave")->trigger();
    }
    const QImage afterSave = thumbnailOf(*rig.thumbnails(), saved);
    QVERIFY(!afterSave.isNull());

    // Reloading makes every thumbnail again from disk. The wait ends once the row count matches
    // the number of files: three after a save, four after a merge.
    rig.thumbnails()->reloadSameFolder(false);
    const int files = QDir(rig.documents()).entryList(QDir::Files).size();
    QVERIFY(QTest::qWaitFor([&] { return rig.thumbnails()->count() == files; }, 10000));
    const QImage reloaded = thumbnailOf(*rig.thumbnails(), saved);
    QCOMPARE(afterSave.size(), reloaded.size());
    // The sizes are compared first so that a size mismatch fails on its own line before the
    // pixel-by-pixel comparison.
    QVERIFY(afterSave == reloaded);
}

void TestMainWindowFiles::recordWithoutInkIsReportedUnsaved()
{
    WindowRig rig;
    QVERIFY(rig.start());

    // A record built from a path alone carries no loaded document. Saving it must fail with a
    // message, create no file and add no row.
    emit rig.thumbnails()->mergeDocSave(MetadataPtr(new DocumentMetaData(rig.sketch("x.hlv"))));

    QCOMPARE(rig.environment.prompt.texts(), QStringList{"Unable to save file"});
    QVERIFY(!QFile::exists(rig.sketch("x.hlv")));
    QCOMPARE(rig.shownPaths().size(), 3);
}

void TestMainWindowFiles::saveAsksBeforeReplacingAFileChangedOnDisk_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("overwritten");
    QTest::addColumn<bool>("savedUnderAnotherName");
    // The button codes stand for the replies: Save is "Overwrite" and SaveAll is "Save As...", as
    // the checks below show. The first row is never asked, so its answer 0 is not used.
    QTest::newRow("unchanged on disk: no question") << false << 0 << true << false;
    QTest::newRow("overwrite") << true << int(QMessageBox::Save) << true << false;
    QTest::newRow("save under another name") << true << int(QMessageBox::SaveAll) << false << true;
    QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << false << false;
}

void TestMainWindowFiles::saveAsksBeforeReplacingAFileChangedOnDisk()
{
    QFETCH(bool, replaced);
    QFETCH(int, answer);
    QFETCH(bool, overwritten);
    QFETCH(bool, savedUnderAnotherName);
    WindowRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.openChanged("a.hlv"));
    const QString file = rig.sketch("a.hlv");
    // Another file's bytes with a comment appended, so the content differs from what the editor
    // opened.
    const QByteArray other = contents(rig.sketch("b.hlv")) + "<!-- written elsewhere -->\n";
    if (replaced)
        replaceOnDisk(file, other);
    // Taken after any replacement, so "overwritten" means that this save changed the bytes the
    // other program left.
    const QByteArray before = contents(file);
    rig.environment.prompt.answers = {QMessageBox::StandardButton(answer)};
    if (savedUnderAnotherName)
        answerFileDialog(rig.sketch("elsewhere.hlv"));

    pressCtrlS(rig);

    // Each request records the text, buttons, button labels and default button, and all of these
    // are checked below. The default is Cancel.
    const QList<PromptRequest> asked = rig.environment.prompt.requests;
    if (!replaced) {
        QVERIFY(asked.isEmpty());
    } else {
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].text, "The file " + file
                                    + " has changed on disk since the sketch was opened. Overwrite it, save the "
                                      "sketch under another name, or cancel?");
        QCOMPARE(asked[0].buttons, QMessageBox::Save | QMessageBox::SaveAll | QMessageBox::Cancel);
        QCOMPARE(asked[0].buttonTexts.value(QMessageBox::Save), "Overwrite");
        QCOMPARE(asked[0].buttonTexts.value(QMessageBox::SaveAll), "Save As...");
        QCOMPARE(asked[0].defaultButton, QMessageBox::Cancel);
    }
    QCOMPARE(contents(file) != before, overwritten);
    if (overwritten)
        QVERIFY(loaded(file)->isLoaded());
    QCOMPARE(QFile::exists(rig.sketch("elsewhere.hlv")), savedUnderAnotherName);
    const QString shown = savedUnderAnotherName ? rig.sketch("elsewhere.hlv") : file;
    QVERIFY(rig.editorShows(shown));
    // The sketch stays marked as changed only when the user cancels; after an overwrite or a save
    // under another name it counts as saved.
    QCOMPARE(rig.editor()->isDocumentChanged(), !overwritten && !savedUnderAnotherName);
}

void TestMainWindowFiles::failedSaveSaysWhy_data()
{
    QTest::addColumn<bool>("tooLarge");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the disk alters what is written")
        << false << "The written file could not be read back and was not kept; the file on disk is as it was.";
    QTest::newRow("beyond what the reader accepts")
        << true << "The sketch is too large to be saved as a file that can be opened again.";
}

// Save As onto a file of a folder whose disk alters the first byte written,
// and the save of a sketch merged beyond the reader's layers.
void TestMainWindowFiles::failedSaveSaysWhy()
{
    QFETCH(bool, tooLarge);
    QFETCH(QString, reason);
    WindowRig rig;
    QVERIFY(rig.start());
    // The served folder sits inside the documents folder. Files are copied into its backing
    // directory directly and saved through its served path, where the disk's changes apply.
    testsupport::ServedFolder disk((rig.documents() + "/disk").toStdString());
    if (!tooLarge && !disk.usable())
        QSKIP("no FUSE mount here (needs /dev/fuse and the right to mount)");
    const QString backing = QString::fromStdString(disk.backing().string());
    const QString served = QString::fromStdString(disk.path().string());
    const QByteArray previous = contents(rig.sketch("b.hlv"));
    QVERIFY(QFile::copy(rig.sketch("b.hlv"), backing + "/x.hlv"));
    // From here on the served disk alters what is written through it, so the read-back of a save
    // fails.
    disk.changeWrittenBytes(true);

    if (tooLarge) {
        MetadataPtr merged(new DocumentMetaData(served + "/x.hlv"));
        merged->m_document = DocumentMetaData::DocumentPtr(new Pelm::Document);
        // Runs maxDocumentLayers + 1 times, so the merged document has one layer more than the
        // reader accepts.
        for (unsigned long i = 0; i <= Pelm::maxDocumentLayers; ++i)
            merged->m_document->addElement(Pelm::Layer());
        emit rig.thumbnails()->mergeDocSave(merged);
    } else {
        rig.thumbnails()->setCurrentRow(rig.rowOf(rig.sketch("a.hlv")));
        answerFileDialog(served + "/x.hlv");
        rig.action("m_actionSave_As")->trigger();
    }

    // Either failure gives one message, "Unable to save file", followed by its reason on a new
    // line.
    QCOMPARE(rig.environment.prompt.texts(), QStringList{"Unable to save file\n" + reason});
    // The old file is kept byte for byte. Listing hidden files as well shows that no temporary
    // file is left beside it.
    QCOMPARE(contents(backing + "/x.hlv"), previous);
    QCOMPARE(QDir(backing).entryList(QDir::Files | QDir::Hidden), QStringList{"x.hlv"});
}

// The program's own answer to a write past the file size limit: a failed
// save that says so, and the old file as it was.
void TestMainWindowFiles::saveUnderAFileSizeLimitFailsAndTheProgramGoesOn()
{
    // Set up before the window exists; the limit below then keeps the process's signal handling as
    // it is at that point.
    surviveFileSizeLimit();
    WindowRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.openChanged("a.hlv"));
    const QByteArray before = contents(rig.sketch("a.hlv"));
    {
        // A 64-byte file size limit holds only inside this block, so the checks after it read
        // files with no limit.
        const testsupport::FileSizeLimit noRoom(64, testsupport::FileSizeLimit::Signal::AsTheProcessHasIt);
        pressCtrlS(rig);
    }
    QCOMPARE(rig.environment.prompt.texts(),
             QStringList{"Unable to save file\nReason: the file is larger than the disk or a limit allows."});
    QCOMPARE(contents(rig.sketch("a.hlv")), before);
    // The failed save leaves the sketch marked as changed, so the edit is not lost.
    QVERIFY(rig.editor()->isDocumentChanged());
}

void TestMainWindowFiles::leavingAChangedSketch_data()
{
    QTest::addColumn<QString>("sketch");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAsAnswer");
    QTest::addColumn<bool>("unwritable");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<bool>("written");
    // "unwritable" puts a folder at the sketch's path so the save fails. For the .wpi rows, Save
    // leads to a file dialog: an empty saveAsAnswer cancels it, and "c.hlv" names the new file.
    QTest::newRow("save") << "a.hlv" << int(QMessageBox::Save) << "" << false << true << true;
    QTest::newRow("discard") << "a.hlv" << int(QMessageBox::Discard) << "" << false << true << false;
    QTest::newRow("cancel") << "a.hlv" << int(QMessageBox::Cancel) << "" << false << false << false;
    QTest::newRow("save fails") << "a.hlv" << int(QMessageBox::Save) << "" << true << false << false;
    QTest::newRow("save as cancelled")
        << "c.wpi" << int(QMessageBox::Save) << "" << false << false << false;
    QTest::newRow("save as done")
        << "c.wpi" << int(QMessageBox::Save) << "c.hlv" << false << true << true;
}

void TestMainWindowFiles::leavingAChangedSketch()
{
    QFETCH(QString, sketch);
    QFETCH(int, answer);
    QFETCH(QString, saveAsAnswer);
    QFETCH(bool, unwritable);
    QFETCH(bool, leaves);
    QFETCH(bool, written);
    WindowRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.openChanged(sketch));
    // For the .wpi rows the written file is the Save As target; for the others it is the sketch
    // itself. A missing target gives an empty "before".
    const QString target = rig.sketch(saveAsAnswer.isEmpty() ? sketch : saveAsAnswer);
    const QByteArray before = contents(target);
    if (unwritable) {
        // A folder in the file's place: the new file cannot take it over.
        QVERIFY(QFile::remove(target));
        QVERIFY(QDir().mkpath(target));
    }
    rig.environment.prompt.answers = {QMessageBox::StandardButton(answer)};
    if (sketch.endsWith(".wpi"))
        answerFileDialog(saveAsAnswer.isEmpty() ? QString() : target);

    // Going back to the browser with a changed sketch asks first. The window leaves the editor
    // only when the sketch was saved or discarded.
    rig.editor()->m_back2preview_btn->click();

    QStringList texts = rig.environment.prompt.texts();
    // The expected text is matched exactly, with two spaces after "modified." and the path
    // followed by "?".
    QCOMPARE(texts.value(0), "The file has been modified.  Would you like to save your changes?\n"
                                 + rig.sketch(sketch) + "?");
    if (unwritable)
        QCOMPARE(texts.value(1), "Unable to save file\nReason: it is not a regular file.");
    // The window's page, the stacked widget's index and the list's visibility must all agree on
    // which page is shown.
    QCOMPARE(rig.window->currentPage(), leaves ? 0 : 1);
    QCOMPARE(rig.pages()->currentIndex(), leaves ? 0 : 1);
    QCOMPARE(rig.thumbnails()->isVisible(), leaves);
    // The byte check is skipped for the unwritable row because its target is a folder.
    if (!unwritable)
        QCOMPARE(contents(target) != before, written);
}

void TestMainWindowFiles::unchangedSketchIsLeftWithoutAQuestion()
{
    WindowRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.open("b.hlv"));

    rig.editor()->m_back2preview_btn->click();

    QVERIFY(rig.environment.prompt.requests.isEmpty());
    QCOMPARE(rig.window->currentPage(), 0);
    // Being back on the browser page shows the file tree action again.
    QVERIFY(rig.action("actionFileTree")->isVisible());
}

// Saving moves the open sketch's thumbnail to the end; the step still goes
// to the neighbour that was beside it.
void TestMainWindowFiles::nextAndPreviousAfterASaveGoToTheNeighbourShown_data()
{
    QTest::addColumn<int>("openedRow");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("reachedRow");
    // Four sketches in rows 0 to 3. Opening row 3 (d.hlv) and stepping back reaches c.hlv, its old
    // neighbour, although the save has moved d.hlv to the end.
    QTest::newRow("next") << 1 << true << 2;
    QTest::newRow("previous") << 2 << false << 1;
    QTest::newRow("next from the first") << 0 << true << 1;
    QTest::newRow("previous from the last") << 3 << false << 2;
}

void TestMainWindowFiles::nextAndPreviousAfterASaveGoToTheNeighbourShown()
{
    QFETCH(int, openedRow);
    QFETCH(bool, forward);
    QFETCH(int, reachedRow);
    WindowRig rig({"a.hlv", "b.hlv", "c.hlv", "d.hlv"});
    QVERIFY(rig.start());
    // The rows as the user saw them, in the folder's order.
    const QStringList seen = rig.shownPaths();
    const QString opened = QFileInfo(seen.at(openedRow)).fileName();
    QVERIFY(rig.openChanged(opened));
    const QByteArray before = contents(rig.sketch(opened));
    // Stepping away from the changed sketch asks first, and Save writes it before the step.
    rig.environment.prompt.answers = {QMessageBox::Save};

    (forward ? rig.editor()->m_forward_btn : rig.editor()->m_back_btn)->click();

    QVERIFY(contents(rig.sketch(opened)) != before);
    QVERIFY(rig.editorShows(seen.at(reachedRow)));
    // The list's current row follows the reached sketch in the reordered rows.
    QCOMPARE(rig.shownPaths().value(rig.thumbnails()->currentRow()), seen.at(reachedRow));
    QCOMPARE(rig.shownPaths().last(), rig.sketch(opened));
}

void TestMainWindowFiles::loadSpecificFile()
{
    WindowRig rig;
    QVERIFY(rig.start());
    // A folder is refused. A missing file returns true but leaves the window on the browser page;
    // only an existing sketch opens the editor.
    QVERIFY(!rig.window->LoadSpecificFile(rig.documents()));
    QVERIFY(rig.window->LoadSpecificFile(rig.sketch("missing.hlv")));
    QCOMPARE(rig.window->currentPage(), 0);

    QVERIFY(rig.window->LoadSpecificFile(rig.sketch("b.hlv")));

    QCOMPARE(rig.window->currentPage(), 1);
    QVERIFY(rig.editorShows(rig.sketch("b.hlv")));
}

void TestMainWindowFiles::handOverAsksBeforeReplacingAChangedSketch()
{
    WindowRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.openChanged("a.hlv"));
    rig.environment.prompt.answers = {QMessageBox::Cancel};

    // A hand-over message carries the prefix followed by a path. With Cancel, the changed a.hlv
    // stays open and changed.
    rig.window->handleSentMessageFromAnotherCopyOfApp("Get the instance_" + rig.sketch("b.hlv"));

    QCOMPARE(rig.environment.prompt.requests.size(), 1);
    QCOMPARE(rig.editor()->getCurrentMetaDataPtr()->m_filePath, rig.sketch("a.hlv"));
    QVERIFY(rig.editor()->isDocumentChanged());

    rig.environment.prompt.answers = {QMessageBox::Discard};
    // A second message with no path, answered with Discard, leaves the editor on b.hlv, the file
    // the earlier message named. The window is not maximized by it.
    rig.window->handleSentMessageFromAnotherCopyOfApp("Get the instance_");

    QVERIFY(rig.editorShows(rig.sketch("b.hlv")));
    QVERIFY(!rig.window->isMaximized());
}

void TestMainWindowFiles::trayQuitAsksAndCancelKeepsTheWindow()
{
    WindowRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.openChanged("a.hlv"));
    QAction* quit = trayQuitAction(*rig.window);
    QVERIFY(quit);
    rig.environment.prompt.answers = {QMessageBox::Cancel};

    // The tray's Quit asks with its own text (one space after "modified." and " ?"). Cancel keeps
    // the window shown.
    quit->trigger();

    QCOMPARE(rig.environment.prompt.texts(),
             QStringList{"The file has been modified. Would you like to save your changes ?\n"
                         + rig.sketch("a.hlv") + "?"});
    QVERIFY(rig.window->isVisible());

    rig.environment.prompt.answers = {QMessageBox::Discard};
    quit->trigger();

    QVERIFY(!rig.window->isVisible());
    // Discard closes the window and leaves a.hlv as the untouched copy of the fixture.
    QCOMPARE(contents(rig.sketch("a.hlv")), contents(windowtest::kInkMLFixture));
}

void TestMainWindowFiles::closingFromTheBrowserNeverAsks()
{
    WindowRig rig;
    QVERIFY(rig.start());
    // The turn is triggered on the browser page, with no sketch open in the editor.
    rig.action("m_actionRotate_Clockwise")->trigger();

    // Exiting from the browser page asks nothing and closes the window.
    rig.action("m_action_exit")->trigger();

    QVERIFY(rig.environment.prompt.requests.isEmpty());
    QVERIFY(!rig.window->isVisible());
}

void TestMainWindowFiles::windowWithUndoableStepsIsDestroyedCleanly()
{
    WindowRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.open("a.hlv"));
    // A plain command with no effect puts one step on the editor's undo stack, so the window is
    // destroyed while a step can still be undone.
    rig.editor()->undoStack()->push(new QUndoCommand("step"));
    QVERIFY(rig.action("m_actionUndo")->isEnabled());

    // The test passes if destroying the window this way ends without a crash.
    rig.window.reset();
}

// The test class is declared in this .cpp file, so its moc output is included here to compile the
// Q_OBJECT parts.
QTEST_MAIN(TestMainWindowFiles)
#include "tst_MainWindowFiles.moc"
