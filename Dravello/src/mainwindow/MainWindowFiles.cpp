// Opening sketches in the editor, saving them, and the question that guards
// every way out of a changed sketch.

#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "ApplSettings.h"
#include "DirView.h"
#include "DocumentGraphicModel.h"
#include "FileErrorText.h"
#include "FilePrompts.h"
#include "InkMLDefinitions.h"
#include "LayerManager.h"
#include "PreviewThumbnailList.h"
#include "SketchInkWriter.h"
#include "SketchOpener.h"
#include "SketchPage.h"
#include "UserPrompt.h"
#include "WaitCursor.h"
#include "WindowActivation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressBar>
#include <QProgressDialog>

#include <optional>
#include <utility>

namespace {

// A message from another running copy carries a file path after this prefix.
const QLatin1String kHandOverPrefix("Get the instance_");

// The window-modal progress of a save, without a cancel button.
class SaveProgress {
public:
    // The range is 0 to 8; callers step through values inside it. step(1) shows at once that the
    // save has begun. The parent is whichever window is active.
    SaveProgress()
        : m_dialog(QObject::tr("Saving document"), QString(), 0, 8, QApplication::activeWindow())
    {
        // With no cancel button the save cannot be interrupted part way.
        m_dialog.setCancelButton(nullptr);
        m_dialog.setWindowModality(Qt::WindowModal);
        step(1);
    }

    void step(int value) { m_dialog.setValue(value); }

private:
    QProgressDialog m_dialog;
};

// Only these two suffixes, in any case, are written in place. Any other path is saved through Save
// As.
bool isInkMLPath(const QString& path)
{
    return path.endsWith(".inkml", Qt::CaseInsensitive) || path.endsWith(".hlv", Qt::CaseInsensitive);
}

// The file as written, read back with the pen of the record it came from
// (its ink only, for the thumbnail); empty when it cannot be read.
MetadataPtr readBack(const QString& path, const DocumentMetaData& source)
{
    // Raw ownership until the load succeeds; it is deleted on failure, and after that the
    // MetadataPtr holds it.
    auto* saved = new DocumentMetaData(path, source.m_paintFormat);
    if (!saved->loadDocumentFromFile()) {
        delete saved;
        return MetadataPtr();
    }
    return MetadataPtr(saved);
}

// With the reason: the writer's own in its words, the file system's as it
// gives it.
void warnUnableToSave(QWidget* parent, const Pelm::FileError& why)
{
    // Two writer codes get their own sentence. Every other failure has the file system's reason
    // added by withFileErrorReason.
    QString text = QObject::tr("Unable to save file");
    if (why.code == Pelm::FileError::rejectedByCheck)
        text += '\n' + QObject::tr("The written file could not be read back and was not kept; the "
                                   "file on disk is as it was.");
    else if (why.code == Pelm::FileError::beyondReaderLimits)
        text += '\n' + QObject::tr("The sketch is too large to be saved as a file that can be opened again.");
    else
        text = withFileErrorReason(text, why);
    PromptRequest request = PromptRequest::message(QMessageBox::Warning, text);
    request.parent = parent;
    askUser(request);
}

void warnSavedFileUnreadable(QWidget* parent)
{
    warnUser(parent, QObject::tr("The file was saved, but it could not be read back."));
}

// The record's file is no longer the one its document was read from. A file
// that has gone loses nothing by the save.
bool changedOnDisk(const DocumentMetaData& record)
{
    // A record without a read stamp never counts as changed. A stamp that cannot be taken now (the
    // file is gone) also gives false, so the save goes ahead.
    if (!record.m_readStamp)
        return false;
    const std::optional<Pelm::FileStamp> now =
        Pelm::FileStamp::of(QFile::encodeName(record.m_filePath).toStdString());
    return now && *now != *record.m_readStamp;
}

QMessageBox::StandardButton askToSaveChanges(QWidget* parent, const QString& question,
                                             const QString& path)
{
    // The question, then the path on its own line followed by "?". Save is the default button.
    PromptRequest request = PromptRequest::message(QMessageBox::Question,
                                                   QString("%1\n%2?").arg(question, path));
    request.parent = parent;
    request.buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Save;
    return askUser(request);
}

} // namespace

void MainWindow::thumbnailSelectedExSlot(MetadataPtr metaData)
{
    // A record with no data opens nothing.
    if (metaData.GetData())
        openInEditor(metaData->m_filePath);
}

void MainWindow::openInEditor(const QString& path)
{
    LayerManager* editor = ui->m_layer_manager;
    // The title flag is cleared first. SaveAsAnotherDocument sets it only after calling this
    // method, so that order is what makes it stick.
    m_titleIsPathOnOpening = false;
    editor->clearUndo();
    browser().followEditedSketch(path);
    // Back and Forward follow the list's position, which followEditedSketch has just moved to this
    // path.
    editor->m_back_btn->setEnabled(!browser().atFirstItem());
    editor->m_forward_btn->setEnabled(!browser().atLastItem());
    ui->m_pieces_list->hide();
    // The page switch happens once. Opening another sketch on the editor page leaves the page
    // state as it is.
    if (m_currentPage != 1) {
        m_currentPage = 1;
        setPagesStripVisible(false);
        currentTabChanged(1);
        m_progressBar->hide();
        ui->actionFileTree->setVisible(false);
    }
    // Never two sketches at once: the one shown goes before the next is read.
    editor->showOpening(path);
    // Only one cursor, however many opens follow one another. sketchOpened, sketchNotOpened and
    // cancelOpening release it.
    if (!m_openingCursor)
        m_openingCursor = std::make_unique<WaitCursor>();
    m_opener->open(path);
}

void MainWindow::sketchOpened(MetadataPtr record)
{
    m_openingCursor.reset();
    // Kept as the fallback that sketchNotOpened returns to.
    m_shownSketchPath = record->m_filePath;
    LayerManager* editor = ui->m_layer_manager;
    editor->init(record);
    // std::exchange reads the flag and clears it, so the path-only title applies to this opening
    // alone.
    if (std::exchange(m_titleIsPathOnOpening, false))
        editor->m_edit_group->setTitle(record->m_filePath);
    // The second pane of the splitter takes all extra space.
    editor->m_lm_splitter->setStretchFactor(0, 0);
    editor->m_lm_splitter->setStretchFactor(1, 1);
}

// The file did not load after all: the user is told why, and the editor
// goes back to the sketch it showed before, or the browser shows the folder
// again.
void MainWindow::sketchNotOpened(const QString& path, const QString& whyNot)
{
    m_openingCursor.reset();
    // The fallback is taken and cleared. If the failed path is the shown sketch itself, or the
    // fallback fails too (it is empty by then), the browser page comes back instead, so this
    // cannot loop.
    const QString before = std::exchange(m_shownSketchPath, QString());
    if (m_currentPage == 1 && !before.isEmpty() && before != path) {
        openInEditor(before);
    } else if (m_currentPage == 1) {
        ui->m_pieces_list->show();
        showBrowserPage();
    }
    // The warning comes after the page has been settled.
    warnUser(this, tr("The sketch %1 cannot be read.").arg(QDir::toNativeSeparators(path))
                       + QLatin1Char('\n') + whyNot);
}

void MainWindow::cancelOpening()
{
    // The opener drops the open in flight; the cursor and the title flag are reset with it.
    m_opener->cancel();
    m_openingCursor.reset();
    m_titleIsPathOnOpening = false;
}

bool MainWindow::LoadSpecificFile(QString path)
{
    // False only for a folder. A missing file returns true with nothing done, as does Cancel at
    // the save question.
    const QFileInfo file(path);
    if (file.isDir())
        return false;
    if (!file.exists())
        return true;
    // A changed sketch is not dropped without the question.
    if (m_currentPage == 1 && checkIfSaveNeeded() == -1)
        return true;
    // When the tree reaches the file's folder, the list moves to the sketch's page and the editor
    // opens it. Otherwise the browser opens the file itself.
    if (ui->m_dirtree_view->navigateToDir(file.absolutePath())) {
        const QString sketch = QDir::toNativeSeparators(file.absoluteFilePath());
        browser().page().showPageOf(sketch);
        openInEditor(sketch);
    } else {
        browser().openSketch(file.absoluteFilePath());
    }
    return true;
}

void MainWindow::On_FileOpen_Clicked()
{
    // The dialog starts in the parent of the tree's current folder.
    QDir start = ui->m_dirtree_view->getCurrentDir();
    start.cdUp();
    QString filter;
    // The dialog's filter string comes from the settings.
    m_settings->getAttrValueStr("fileformats/extensions", "list", filter);
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Open File"), start.path(), filter);
    if (!chosen.isEmpty())
        LoadSpecificFile(QDir::toNativeSeparators(chosen));
}

void MainWindow::handleFileClickedInFinder(QString fileName)
{
    LoadSpecificFile(fileName);
    showMaximized();
}

void MainWindow::handleSentMessageFromAnotherCopyOfApp(const QString& msg)
{
    qDebug() << "MainWindow :: handleSentMessageFromAnotherCopyOfApp msg = " << msg;
    {
        WaitCursor waitCursor;
        // For a message that holds the prefix and is longer than it, the characters after the
        // prefix's length become the path. Any other message leaves the previous path, which is
        // then loaded again.
        if (msg.contains(kHandOverPrefix) && msg.length() > kHandOverPrefix.size())
            m_lastHandedOverPath = msg.right(msg.length() - kHandOverPrefix.size());
        qDebug() << "MainWindow :: handleSentMessageFromAnotherCopyOfApp file = "
                 << m_lastHandedOverPath;
        LoadSpecificFile(m_lastHandedOverPath);
        // A maximised window stays maximised.
        showKeepingState(*this);
    }
}

// Acts only on the editor page, and makes every layer of the scene visible before writing.
void MainWindow::On_Save()
{
    if (m_currentPage != 1)
        return;
    const MetadataPtr record = ui->m_layer_manager->getCurrentMetaDataPtr();
    if (DocumentGraphicModel* scene = record.GetData() ? record->m_graphicModel.GetData() : nullptr)
        scene->showAllLayers();
    WaitCursor waitCursor;
    SaveDocument(record, false);
}

void MainWindow::On_SaveAs()
{
    // The editor's record on page 1, the browser's current file otherwise.
    const MetadataPtr record = m_currentPage == 1
                                   ? ui->m_layer_manager->getCurrentMetaDataPtr()
                                   : browser().getCurrentFileMetadata();
    WaitCursor waitCursor;
    SaveAsAnotherDocument(record);
}

bool MainWindow::SaveDocument(MetadataPtr record, bool merged)
{
    if (!record.GetData())
        return false;
    // The changed-on-disk check applies only to formats written in place.
    if (isInkMLPath(record->m_filePath) && changedOnDisk(*record.GetData())) {
        switch (askAboutFileChangedOnDisk(this, record->m_filePath)) {
        case ChangedFileAnswer::Overwrite:
            break;
        case ChangedFileAnswer::SaveUnderAnotherName:
            return SaveAsAnotherDocument(record);
        case ChangedFileAnswer::Cancel:
            return false;
        }
    }
    // Any other format jumps the progress to its end and goes to Save As.
    SaveProgress progress;
    if (!isInkMLPath(record->m_filePath)) {
        progress.step(8);
        return SaveAsAnotherDocument(record);
    }
    // Empty definitions for records that bring none, made once.
    static Pelm::InkMLDefinitions noDefinitions;
    LayerManager* editor = ui->m_layer_manager;
    Pelm::FileError failure;
    if (!writeSketchInkML(*record.GetData(), sceneRotation(*record.GetData()),
                          record->m_filePath, noDefinitions, &failure)) {
        warnUnableToSave(this, failure);
        return false;
    }
    progress.step(2);
    // The read-back takes the written file, with the pen of the record it came from.
    const MetadataPtr saved = readBack(record->m_filePath, *record.GetData());
    if (!saved.GetData()) {
        warnSavedFileUnreadable(this);
        return false;
    }
    progress.step(4);
    // A merge save (merged true) appends the thumbnail; an ordinary save replaces the one of the
    // same path.
    showSavedThumbnail(saved, !merged);
    progress.step(5);
    ui->m_actionSave->setEnabled(false);
    progress.step(6);
    // The undo history is cleared before the editor reopens the file.
    editor->clearUndo();
    // The editor shows a fresh centred copy of what was written.
    if (!merged)
        openInEditor(record->m_filePath);
    progress.step(7);
    return true;
}

bool MainWindow::SaveAsAnotherDocument(MetadataPtr record)
{
    if (!record.GetData())
        return false;
    const QFileInfo source(record->m_filePath);
    // Example: "/s/a.b.inkml" gives baseName "a", so "/s/a.hlv" is proposed.
    const QString proposed =
        QDir::toNativeSeparators(source.absolutePath() + "/" + source.baseName() + ".hlv");
    QString chosen = QFileDialog::getSaveFileName(QApplication::activeWindow(), tr("Save as "),
                                                  proposed, "Scrivet files (*.hlv)");
    // Three characters or fewer count as no choice; the dialog returns empty on cancel.
    if (chosen.length() <= 3)
        return false;
    // Only exactly ".hlv" or ".HLV" count as the suffix, so "x.Hlv" becomes "x.Hlv.hlv".
    if (!chosen.endsWith(".hlv") && !chosen.endsWith(".HLV")) {
        chosen += ".hlv";
        // The dialog asked about the name without the suffix, not this one.
        if (QFileInfo::exists(chosen) && !userConfirmsOverwrite(this, QDir::toNativeSeparators(chosen)))
            return false;
    }
    chosen = QDir::toNativeSeparators(chosen);
    // The thumbnail is replaced only for an existing file whose path begins with the shown
    // folder's path; the prefix test also matches files in its subfolders.
    const bool overwritingShown =
        QFileInfo::exists(chosen)
        && chosen.startsWith(QDir::toNativeSeparators(ui->m_dirtree_view->getCurrentDir().absolutePath()));

    SaveProgress progress;
    Pelm::DefaultInkMLDefinitions defaults;
    Pelm::FileError failure;
    if (!writeSketchInkML(*record.GetData(), sceneRotation(*record.GetData()), chosen, defaults, &failure)) {
        warnUnableToSave(this, failure);
        return false;
    }
    const MetadataPtr saved = readBack(chosen, *record.GetData());
    if (!saved.GetData()) {
        warnSavedFileUnreadable(this);
        return false;
    }
    progress.step(3);
    if (overwritingShown)
        showSavedThumbnail(saved, true);
    progress.step(6);

    // The tab widget's index decides here, not m_currentPage.
    if (ui->m_maintab_wgt->currentIndex() == 1) {
        record->m_filePath = chosen;
        ui->m_layer_manager->clearUndo();
        openInEditor(chosen);
        // Its title is the file's path alone.
        m_titleIsPathOnOpening = true;
    }
    ui->m_actionSave->setEnabled(false);
    progress.step(7);
    SketchPage& page = browser().page();
    page.updateFilesList();
    // On the editor page the folder is reloaded as well.
    if (m_currentPage == 1)
        page.reloadSameFolder(true);
    return true;
}

void MainWindow::showSavedThumbnail(const MetadataPtr& saved, bool replacing)
{
    browser().showSavedSketch(saved, replacing);
}

void MainWindow::saveDocumentSlot(MetadataPtr data)
{
    SaveDocument(data, true);
}

MainWindow::SaveChoice MainWindow::maybeSave(const QString& question)
{
    LayerManager* editor = ui->m_layer_manager;
    // An unchanged sketch counts as Saved without a question.
    if (!editor->isDocumentChanged())
        return SaveChoice::Saved;
    const MetadataPtr record = editor->getCurrentMetaDataPtr();
    switch (askToSaveChanges(this, question, record.GetData() ? record->m_filePath : QString())) {
    case QMessageBox::Save:
        // A save that fails gives Cancelled, which keeps the user with the sketch.
        return SaveDocument(record, false) ? SaveChoice::Saved : SaveChoice::Cancelled;
    case QMessageBox::Cancel:
        return SaveChoice::Cancelled;
    default:
        // Discard, or any other answer.
        return SaveChoice::Discarded;
    }
}

int MainWindow::checkIfSaveNeeded()
{
    // 0 saved or unchanged, -1 cancelled, 1 discarded.
    switch (maybeSave(tr("The file has been modified.  Would you like to save your changes?"))) {
    case SaveChoice::Saved:
        return 0;
    case SaveChoice::Cancelled:
        return -1;
    case SaveChoice::Discarded:
        break;
    }
    // On discard the undo state and the Save, Undo and Redo actions are cleared and the sketch is
    // closed.
    LayerManager* editor = ui->m_layer_manager;
    editor->clearUndo();
    ui->m_actionRedo->setEnabled(false);
    ui->m_actionUndo->setEnabled(false);
    ui->m_actionSave->setEnabled(false);
    editor->closeSketch();
    return 1;
}

int MainWindow::viewPreviewTab()
{
    // Cancel keeps the list hidden and passes -1 on.
    if (checkIfSaveNeeded() == -1)
        return -1;
    ui->m_pieces_list->show();
    return 0;
}

void MainWindow::backToPreviewTab()
{
    if (viewPreviewTab() == 0)
        showBrowserPage();
}

// Going back lets go of the editor's sketch and of one still opening.
void MainWindow::showBrowserPage()
{
    // The open in flight is dropped first, so no result arrives after the editor has closed.
    cancelOpening();
    m_shownSketchPath.clear();
    ui->m_layer_manager->cleanBeforeClose();
    ui->m_layer_manager->closeSketch();
    ui->m_maintab_wgt->setCurrentIndex(0);
    // The progress bar comes back only while the folder's loading is unfinished.
    if (m_progressBar->value() < m_progressBar->maximum())
        m_progressBar->show();
    ui->actionFileTree->setVisible(true);
    currentTabChanged(0);
    ui->m_pieces_list->setFocus(Qt::OtherFocusReason);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Only the editor tab asks. Cancel, or a failed save, keeps the window open.
    if (ui->m_maintab_wgt->currentIndex() == 1
        && maybeSave(tr("The file has been modified. Would you like to save your changes ?"))
               == SaveChoice::Cancelled) {
        event->ignore();
        return;
    }
    m_trayIcon->hide();
    event->accept();
    // QCoreApplication::quit() ends the event loop as soon as the window accepts the close.
    QCoreApplication::quit();
}
