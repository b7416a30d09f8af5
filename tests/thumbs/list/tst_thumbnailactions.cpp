// The thumbnails' file commands, context menu and the drop
// that merges two sketches, on real files in a scratch folder.

#include "Document.h"
#include "FileSizeLimit.h"
#include "RecordingFileManager.h"
#include "SketchDrag.h"
#include "ThumbsTestSupport.h"
#include "WhenModal.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include <filesystem>
#include <memory>

using namespace loadertest;
using namespace sketchtest;
using namespace thumbstest;
using testsupport::whenModal;

namespace {

// A missing or unreadable file gives empty bytes, so comparing it with a real sketch fails.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// whenModal sets up the answer before the dialog opens, so this must be called before the action
// that shows the chooser.
void chooseFolder(const QString& folder)
{
    whenModal<QFileDialog>([folder](QFileDialog* chooser) {
        chooser->setDirectory(folder);
        static_cast<QDialog*>(chooser)->accept();
    });
}

// Sets the whole text directly, replacing the proposed name without typing.
void answerRename(const QString& answer)
{
    whenModal<QInputDialog>([answer](QInputDialog* dialog) {
        dialog->setTextValue(answer);
        dialog->accept();
    });
}

// Types the answer over the proposed name and presses Return; the file
// `goneMeanwhile`, when given, is removed first.
void typeRename(const QString& answer, const QString& goneMeanwhile = QString())
{
    // The removal runs inside the handler, while the dialog is open, so the file goes after the
    // list has proposed its name.
    whenModal<QInputDialog>([answer, goneMeanwhile](QInputDialog* dialog) {
        if (!goneMeanwhile.isEmpty())
            QVERIFY(QFile::remove(goneMeanwhile));
        auto* field = dialog->findChild<QLineEdit*>();
        QVERIFY(field);
        // Selecting all first makes the typed answer replace the proposed name rather than extend
        // it.
        field->selectAll();
        QTest::keyClicks(field, answer);
        QTest::keyClick(field, Qt::Key_Return);
    });
}

// Counts the document's top-level entries, used as its layers when comparing merged and source
// sketches.
unsigned long layerCount(const MetadataPtr& record)
{
    return record->m_document->getSize();
}

// Strokes of the sketch's first layer.
unsigned long firstLayerStrokes(const MetadataPtr& record)
{
    Pelm::Layer layer;
    // A sketch without a first layer counts 0 strokes.
    return record->m_document->at(0, layer) ? layer.getSize() : 0;
}

} // namespace

// Each test gets a fresh scratch environment, a folder "f" in it and a shown 1200 by 900 list.
class ThumbnailActionsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SketchEnvironment> environment;
    std::unique_ptr<SketchFolder> folder;
    std::unique_ptr<PreviewThumbnailList> list;

    // Scripted answers are used in order; each question's text and icon is recorded in requests.
    ScriptedPrompt& prompt() { return environment->prompt; }

    // Every file gets the same sketch. The count check makes sure each file got a thumbnail.
    void show(const QStringList& names)
    {
        for (const QString& name : names)
            folder->addWpi(name.toStdString(), sketchOf(3, 5));
        QVERIFY(showFolder(*list, folder->dir()));
        QCOMPARE(list->count(), names.size());
    }

    void makeCurrent(const QString& name)
    {
        // ClearAndSelect leaves the named thumbnail as the only selected and current one.
        list->setCurrentItem(thumbnailOf(*list, name), QItemSelectionModel::ClearAndSelect);
    }

    // The payload enters the list and is dropped at the point; true when
    // the list took the drop.
    bool drop(QMimeData* payload, const QPoint& at)
    {
        // The events do not take the payload, so it is deleted on return. The enter event must be
        // accepted first, as in a real drag; otherwise the drop is never sent.
        std::unique_ptr<QMimeData> owned(payload);
        QDragEnterEvent enter(at, Qt::MoveAction, payload, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent event(at, Qt::MoveAction, payload, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &event);
        return event.isAccepted();
    }
    QPoint centreOf(const QString& name)
    {
        // Viewport coordinates, which is what the drag and context menu events expect.
        return list->visualItemRect(thumbnailOf(*list, name)).center();
    }

    // The menu that a right click on the thumbnail opens, if any.
    QMenu* rightClick(const QString& name)
    {
        // A mouse-reason event at the thumbnail's centre, in local and global coordinates. The
        // menu is found as the active popup, so the result is null when the list opened none.
        QContextMenuEvent event(QContextMenuEvent::Mouse, centreOf(name),
                                list->viewport()->mapToGlobal(centreOf(name)));
        QApplication::sendEvent(list->viewport(), &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Opens the context menu on the thumbnail and clicks its entry with
    // this text.
    void clickMenuEntry(const QString& name, const QString& entry)
    {
        QMenu* menu = rightClick(name);
        QVERIFY(menu);
        // Waits for exposure so the action geometry is laid out and the click lands on the entry.
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        for (QAction* action : menu->actions()) {
            if (action->text() == entry) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        // Only an exact match of the text, ampersand included, is clicked.
        QFAIL(qPrintable("no entry " + entry));
    }

private slots:
    void init()
    {
        environment = std::make_unique<SketchEnvironment>();
        folder = std::make_unique<SketchFolder>(*environment, "f");
        list = std::make_unique<PreviewThumbnailList>();
        // The drop tests use (1190, 890) as a place with no thumbnail under it.
        list->resize(1200, 900);
        list->show();
    }
    void cleanup()
    {
        // Reversed construction order: the folder was made in the environment, and the list shows
        // the folder's files.
        list.reset();
        folder.reset();
        environment.reset();
    }

    // --- menu ----------------------------------------------------------------

    void contextMenuOpensOnTheCurrentThumbnailOnly()
    {
        show({"a.wpi", "b.wpi"});
        makeCurrent("a.wpi");
        // The non-current thumbnail opens no menu.
        QVERIFY(!rightClick("b.wpi"));

        QMenu* menu = rightClick("a.wpi");
        QVERIFY(menu);
        QStringList entries;
        for (QAction* action : menu->actions())
            entries << (action->isSeparator() ? QString("-") : action->text());
        // No exporting application is installed in the test's system root.
        QCOMPARE(entries, QStringList({"&Edit Layers", "-", "-", "&Delete", "&Copy to...",
                                       "&Rename...", "&Open file location...", "-",
                                       "&Save Document as...", "&Save as Different Format", "-"}));
        // Closed so that the popup does not stay up into the next test.
        menu->close();
    }

    // --- delete ---------------------------------------------------------------

    void deleteAsksThenMakesTheFirstThumbnailCurrent()
    {
        show({"a.wpi", "b.wpi", "c.wpi"});
        makeCurrent("c.wpi");
        prompt().answers = {QMessageBox::Cancel};
        // Cancel keeps the file and its thumbnail; the question names the full path after two
        // spaces.
        list->deleteCurrentFile();
        QCOMPARE(prompt().texts(), QStringList("Do you want to delete this file?  "
                                               + folder->filePath("c.wpi") + "?"));
        QVERIFY(QFile::exists(folder->filePath("c.wpi")));
        QCOMPARE(list->count(), 3);

        // No answer is scripted for this second question, and the file is deleted.
        list->deleteCurrentFile();
        QVERIFY(!QFile::exists(folder->filePath("c.wpi")));
        QCOMPARE(list->count(), 2);
        QVERIFY(!thumbnailOf(*list, "c.wpi"));
        // After the delete, the first row becomes current, not the neighbour of the removed c.wpi.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(list->getCurrentItem(), list->item(0));
    }

    void deleteThatFailsWarnsAndDropsTheThumbnail()
    {
        show({"a.wpi"});
        // The file goes behind the list's back, so the delete itself fails.
        QVERIFY(QFile::remove(folder->filePath("a.wpi")));
        list->deleteCurrentFile();
        // Index 1 is the warning that follows the delete question at index 0.
        QCOMPARE(prompt().texts().value(1), "Failed to delete file " + folder->filePath("a.wpi"));
        QCOMPARE(prompt().requests.value(1).icon, QMessageBox::Warning);
        QCOMPARE(list->count(), 0);
        QVERIFY(!list->getCurrentItem());
    }

    // --- copy -----------------------------------------------------------------

    void copyIntoAnotherFolder()
    {
        show({"a.wpi"});
        SketchFolder target(*environment, "target");
        chooseFolder(target.path());
        list->copyFileSlot();
        QCOMPARE(bytesOf(target.filePath("a.wpi")), bytesOf(folder->filePath("a.wpi")));
        // A target folder without the file asks nothing.
        QVERIFY(prompt().requests.isEmpty());
    }

    void copyOntoAnExistingFileAsksAndReplacesWhole()
    {
        show({"a.wpi"});
        SketchFolder target(*environment, "target");
        target.addText("a.wpi", "older sketch");
        const QString question = "Are you sure you want to overwrite file   "
                                 + target.filePath("a.wpi") + "?";
        prompt().answers = {QMessageBox::Cancel};
        chooseFolder(target.path());
        list->copyFileSlot();
        QCOMPARE(prompt().texts(), QStringList(question));
        // Cancel leaves the older target untouched.
        QCOMPARE(bytesOf(target.filePath("a.wpi")), QByteArray("older sketch"));

        chooseFolder(target.path());
        list->copyFileSlot();
        QCOMPARE(bytesOf(target.filePath("a.wpi")), bytesOf(folder->filePath("a.wpi")));
        // The replaced file holds the whole source, and no hidden or temporary file is left beside
        // it.
        QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList("a.wpi"));
    }

    // A copy that a full disk (a file size limit here) stops is reported and
    // leaves nothing in the chosen folder.
    void copyThatFailsIsReported()
    {
        show({"a.wpi"});
        const QByteArray sketch = bytesOf(folder->filePath("a.wpi"));
        // The sketch must exceed the 64-byte limit for the copy to be cut short.
        QVERIFY(sketch.size() > 64);
        SketchFolder target(*environment, "target");
        chooseFolder(target.path());
        {
            // The limit holds only inside these braces. The copy runs through the menu entry, with
            // the chooser already set up.
            const testsupport::FileSizeLimit fullDisk(64);
            clickMenuEntry("a.wpi", "&Copy to...");
        }
        QCOMPARE(prompt().texts(), QStringList("Failed to copy file " + folder->filePath("a.wpi")
                                               + ": the file is larger than the disk or a limit allows"));
        QCOMPARE(prompt().requests.first().icon, QMessageBox::Warning);
        // Hidden files are listed too, so a partial copy left under another name would also fail
        // the check.
        QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(bytesOf(folder->filePath("a.wpi")), sketch);
    }

    // The source reached again, by its own folder or through a link to it,
    // is never touched.
    void copyOntoTheSourceItselfDoesNothing_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("own folder") << false;
        QTest::newRow("link to the folder") << true;
    }
    void copyOntoTheSourceItselfDoesNothing()
    {
        QFETCH(bool, throughLink);
        show({"a.wpi"});
        const QByteArray before = bytesOf(folder->filePath("a.wpi"));
        QString chosen = folder->path();
        if (throughLink) {
            chosen = environment->path("link");
            // The link reaches the source folder under a different path, so path text alone cannot
            // tell it is the same file.
            std::filesystem::create_directory_symlink(folder->path().toStdString(),
                                                      chosen.toStdString());
        }
        chooseFolder(chosen);
        list->copyFileSlot();
        // No overwrite question is asked, and the bytes stay as they were.
        QVERIFY(prompt().requests.isEmpty());
        QCOMPARE(bytesOf(folder->filePath("a.wpi")), before);
    }

    // Names that differ in letter case are different files: a copy into
    // such a folder and a merge of two such sketches go ahead.
    void namesInAnotherCaseAreOtherFiles()
    {
        // The two files differ only in letter case, and so do the folders "f" and "F".
        show({"a.wpi", "A.wpi"});
        SketchFolder other(*environment, "F");
        makeCurrent("a.wpi");
        chooseFolder(other.path());
        list->copyFileSlot();
        QCOMPARE(bytesOf(other.filePath("a.wpi")), bytesOf(folder->filePath("a.wpi")));

        int merges = 0;
        connect(list.get(), &PreviewThumbnailList::mergeDocSave, list.get(), [&] { ++merges; });
        QVERIFY(drop(newSketchDragData(folder->filePath("a.wpi")), centreOf("A.wpi")));
        QCOMPARE(merges, 1);
        // The one question is the merge question; no overwrite is asked because "a" and "A" are
        // different names.
        QCOMPARE(prompt().requests.size(), 1);
    }

    // --- rename ---------------------------------------------------------------

    void renameKeepsTheCompleteSuffix()
    {
        show({"walk.2014.wpi"});
        QSignalSpy enter(list.get(), &PreviewThumbnailList::enableEnterKeyHandling);
        // Only the part before the first dot is replaced: "walk.2014.wpi" with answer "park"
        // becomes "park.2014.wpi".
        answerRename("park");
        list->renameFileSlot();
        const QString renamed = folder->filePath("park.2014.wpi");
        QVERIFY(QFile::exists(renamed));
        QVERIFY(!QFile::exists(folder->filePath("walk.2014.wpi")));
        QListWidgetItem* item = list->item(0);
        // Text, tooltip, stored path and the current record's path all follow the new name.
        QCOMPARE(item->text(), QString("park.2014.wpi"));
        QCOMPARE(item->toolTip(), renamed);
        QCOMPARE(item->data(Qt::UserRole).toString(), renamed);
        QCOMPARE(list->getCurrentFileMetadata()->m_filePath, renamed);
        QCOMPARE(enter.count(), 1);
        // Enter key handling is turned off once, with false.
        QCOMPARE(enter.at(0).at(0).toBool(), false);
    }

    // A rename that cannot happen says why and keeps the old name shown;
    // reason: the second line of the warning, empty for the system's own.
    void renameThatCannotHappenSaysWhy_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("reason");
        const QString notAName =
            QStringLiteral("A file name cannot contain \"/\" and cannot be \".\" or \"..\".");
        // With the suffix added, "../walk" would give "../walk.2014.wpi", a path into the parent
        // folder, so it is refused as a name.
        QTest::newRow("separator") << "../walk" << false << notAName;
        QTest::newRow("parent folder") << ".." << false << notAName;
        QTest::newRow("name of another sketch") << "other" << false
                                                << "A file of that name already exists.";
        // 300 characters exceed Linux's 255-byte file name limit. The reason then comes from the
        // system, so only its presence is checked.
        QTest::newRow("name too long") << QString(300, QLatin1Char('n')) << false << QString();
        QTest::newRow("file removed meanwhile") << "park" << true << QString();
    }
    void renameThatCannotHappenSaysWhy()
    {
        QFETCH(QString, answer);
        QFETCH(bool, removed);
        QFETCH(QString, reason);
        show({"walk.2014.wpi", "other.2014.wpi"});
        makeCurrent("walk.2014.wpi");
        const QByteArray walk = bytesOf(folder->filePath("walk.2014.wpi"));
        // The other sketch's content is replaced so that any overwrite by the rename would show.
        folder->addText("other.2014.wpi", "other sketch");
        // The file goes, when it does, while the name is asked.
        typeRename(answer, removed ? folder->filePath("walk.2014.wpi") : QString());
        // The dialog is answered while this click is being handled, so typeRename must be set up
        // before it.
        clickMenuEntry("walk.2014.wpi", "&Rename...");

        // The warning may come after the click returns, so the check retries.
        QTRY_COMPARE(prompt().requests.size(), 1);
        QCOMPARE(prompt().requests.first().icon, QMessageBox::Warning);
        const QStringList lines = prompt().texts().first().split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], "walk.2014.wpi could not be renamed to " + answer + ".2014.wpi.");
        if (reason.isEmpty())
            QVERIFY(!lines[1].isEmpty());
        else
            QCOMPARE(lines[1], reason);
        if (!removed)
            QCOMPARE(bytesOf(folder->filePath("walk.2014.wpi")), walk);
        QCOMPARE(bytesOf(folder->filePath("other.2014.wpi")), QByteArray("other sketch"));
        // The environment's root folder must hold no files, so the rename left nothing behind
        // there.
        QCOMPARE(QDir(environment->path("")).entryList(QDir::Files), QStringList());
        QStringList names = thumbnailNames(*list);
        // Sorted, because only which thumbnails remain matters, not their order.
        names.sort();
        QCOMPARE(names, QStringList({"other.2014.wpi", "walk.2014.wpi"}));
        // The current thumbnail still points at the old path, even when that file is gone.
        QCOMPARE(list->currentItem()->data(Qt::UserRole).toString(),
                 folder->filePath("walk.2014.wpi"));
    }

    // --- file manager ---------------------------------------------------------

    void fileLocationShowsTheSketchInItsFolder()
    {
        testsupport::RecordingFileManager fileManager;
        list->setFileManager(fileManager);
        // With no thumbnail shown there is nothing to locate, so the slot reports failure.
        QVERIFY(!list->openFileLocationSlot());
        show({"a.wpi"});
        clickMenuEntry("a.wpi", "&Open file location...");
        QCOMPARE(fileManager.shown, QStringList{folder->filePath("a.wpi")});
        // Leaves time for a queued late failure; none must come when the file is shown.
        QTest::qWait(20);
        QVERIFY(prompt().requests.isEmpty());
    }

    // No file manager reached, whether the request is refused at once or
    // fails after it went out: the user is told.
    void fileLocationThatCannotBeShownIsSaid_data()
    {
        QTest::addColumn<int>("outcome");
        // The outcome travels as an int and is cast back in the test.
        QTest::newRow("refused") << int(testsupport::RecordingFileManager::Outcome::Refused);
        QTest::newRow("fails later") << int(testsupport::RecordingFileManager::Outcome::FailsLater);
    }
    void fileLocationThatCannotBeShownIsSaid()
    {
        QFETCH(int, outcome);
        testsupport::RecordingFileManager fileManager;
        fileManager.outcome = testsupport::RecordingFileManager::Outcome(outcome);
        list->setFileManager(fileManager);
        show({"a.wpi"});
        clickMenuEntry("a.wpi", "&Open file location...");
        // A late failure arrives through a queued call, so the check retries until the warning
        // shows.
        QTRY_COMPARE(prompt().texts(),
                     QStringList("The folder of " + folder->filePath("a.wpi")
                                 + " could not be shown: no file manager could be reached."));
        QCOMPARE(prompt().requests.first().icon, QMessageBox::Warning);
    }

    // --- drop and merge -------------------------------------------------------

    void dropMergesDraggedSketchWithTheTarget()
    {
        folder->addWpi("a.wpi", sketchOf(3, 5));
        // The target is a fixture with two layers, so the layer count below has something to add
        // up.
        QVERIFY(QFile::copy(fixturePath("two-layers.inkml"), folder->filePath("b.inkml")));
        QVERIFY(showFolder(*list, folder->dir()));
        makeCurrent("a.wpi");
        QColor duringQuestion;
        // Records the target's background while the question is open, to check that it is
        // highlighted during the question.
        prompt().whileAsked = [&](const PromptRequest&) {
            duringQuestion = thumbnailOf(*list, "b.inkml")->background().color();
        };
        std::vector<MetadataPtr> merged;
        connect(list.get(), &PreviewThumbnailList::mergeDocSave, list.get(),
                [&](MetadataPtr record) { merged.push_back(record); });

        QVERIFY(drop(newSketchDragData(folder->filePath("a.wpi")), centreOf("b.inkml")));

        QCOMPARE(prompt().texts(),
                 QStringList("Are you sure you want to merge \n" + folder->filePath("a.wpi")
                             + "  and  \n" + folder->filePath("b.inkml") + "  files?"));
        QCOMPARE(duringQuestion, QColor(141, 148, 151, 255));
        // Once answered, the target's normal background is back.
        QCOMPARE(thumbnailOf(*list, "b.inkml")->background().color(), QColor(166, 173, 176, 255));
        QCOMPARE(merged.size(), std::size_t(1));
        // The merge is named after both sketches, dragged name first, and goes in the dragged
        // sketch's folder, as the test further on confirms for another folder.
        QCOMPARE(merged[0]->m_filePath, folder->filePath("a_b.hlv"));
        const MetadataPtr b = loadedSketch(folder->filePath("b.inkml"));
        // One layer comes from the dragged sketch plus all of the target's. The first layer holds
        // the dragged sketch's 3 strokes.
        QCOMPARE(layerCount(merged[0]), 1 + layerCount(b));
        QCOMPARE(firstLayerStrokes(merged[0]), 3ul);
    }

    void mergeOntoAnExistingFileAsksFirst()
    {
        show({"a.wpi", "b.wpi"});
        folder->addText("a_b.hlv", "earlier merge");
        int merges = 0;
        connect(list.get(), &PreviewThumbnailList::mergeDocSave, list.get(), [&] { ++merges; });
        // Ok answers the merge question and Cancel answers the overwrite question, so the drop is
        // refused and no merge is announced.
        prompt().answers = {QMessageBox::Ok, QMessageBox::Cancel};
        QVERIFY(!drop(newSketchDragData(folder->filePath("a.wpi")), centreOf("b.wpi")));
        QCOMPARE(prompt().texts().value(1), "Are you sure you want to overwrite file   "
                                                + folder->filePath("a_b.hlv") + "?");
        QCOMPARE(merges, 0);
        // The refused drop still removes the target's highlight.
        QCOMPARE(thumbnailOf(*list, "b.wpi")->background().color(), QColor(166, 173, 176, 255));

        prompt().answers = {QMessageBox::Ok, QMessageBox::Ok};
        QVERIFY(drop(newSketchDragData(folder->filePath("a.wpi")), centreOf("b.wpi")));
        QCOMPARE(merges, 1);
    }

    // The dragged file is the one the drag names, wherever it lies; the
    // target is the thumbnail's own file.
    void mergeReadsTheDraggedFileFromItsOwnFolder()
    {
        show({"b.wpi", "c.wpi"});
        // The current thumbnail is c, but the merge target is the thumbnail under the drop point.
        makeCurrent("c.wpi");
        SketchFolder elsewhere(*environment, "elsewhere");
        elsewhere.addWpi("a.wpi", sketchOf(5, 5));
        std::vector<MetadataPtr> merged;
        connect(list.get(), &PreviewThumbnailList::mergeDocSave, list.get(),
                [&](MetadataPtr record) { merged.push_back(record); });

        QVERIFY(drop(newSketchDragData(elsewhere.filePath("a.wpi")), centreOf("b.wpi")));
        QVERIFY(prompt().texts().value(0).contains(elsewhere.filePath("a.wpi") + "  and  \n"
                                                   + folder->filePath("b.wpi")));
        QCOMPARE(merged.size(), std::size_t(1));
        // The merge lands beside the dragged file, not in the list's folder.
        QCOMPARE(merged[0]->m_filePath, elsewhere.filePath("a_b.hlv"));
        QCOMPARE(firstLayerStrokes(merged[0]), 5ul);
    }

    void dropsThatMergeNothing()
    {
        show({"a.wpi", "b.wpi"});
        int merges = 0;
        connect(list.get(), &PreviewThumbnailList::mergeDocSave, list.get(), [&] { ++merges; });
        // Plain text holding a path is not a sketch drag, so the enter event refuses it.
        QMimeData* foreign = new QMimeData;
        foreign->setText(folder->filePath("a.wpi"));
        QVERIFY(!drop(foreign, centreOf("b.wpi")));
        // A sketch dropped on itself, and a drop at a point with no thumbnail under it, merge
        // nothing.
        QVERIFY(!drop(newSketchDragData(folder->filePath("a.wpi")), centreOf("a.wpi")));
        QVERIFY(!drop(newSketchDragData(folder->filePath("a.wpi")), QPoint(1190, 890)));
        prompt().answers = {QMessageBox::Cancel};
        // Cancelling the merge question refuses the drop; that question is the only one asked so
        // far.
        QVERIFY(!drop(newSketchDragData(folder->filePath("a.wpi")), centreOf("b.wpi")));
        QCOMPARE(prompt().requests.size(), 1);
        QCOMPARE(thumbnailOf(*list, "b.wpi")->background().color(), QColor(166, 173, 176, 255));
        QVERIFY(QFile::remove(folder->filePath("a.wpi")));
        // A dragged file that no longer exists is refused before any question is asked, so the
        // count stays 1.
        QVERIFY(!drop(newSketchDragData(folder->filePath("a.wpi")), centreOf("b.wpi")));
        QCOMPARE(prompt().requests.size(), 1);
        QCOMPARE(merges, 0);
    }
};

// Creates the application the widget tests need and runs every private slot as a test.
QTEST_MAIN(ThumbnailActionsTest)
#include "tst_thumbnailactions.moc"
