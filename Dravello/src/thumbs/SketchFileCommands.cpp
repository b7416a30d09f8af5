/*
 * Runs the browser's per-file commands, each one asking the user, acting on the disk and then
 * relisting the page's folder so the thumbnails follow. Sketches are read through readSketch, and
 * a command stops quietly when the file cannot be read. Merging takes two steps: askToMerge reads
 * both files and gets every consent, then merge builds the record and hands it to mergeDocSave for
 * its receiver to write. Failures are told through warnUser or warnCopyFailed, never returned as
 * errors.
 */
#include "SketchFileCommands.h"

#include "DocumentMetaData.h"
#include "FileCopy.h"
#include "FileManager.h"
#include "FilePrompts.h"
#include "LimitedInputDialog.h"
#include "SketchFileActions.h"
#include "SketchPage.h"
#include "UserPrompt.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// The record is handed back only when loadDataFile succeeds, so a non-empty result always holds
// loaded data.
MetadataPtr readSketch(const QString& path)
{
    MetadataPtr record(new DocumentMetaData(path));
    return record->loadDataFile() ? record : MetadataPtr();
}

// Until setFileManager is called, showLocation uses the desktop's file manager.
SketchFileCommands::SketchFileCommands(SketchPage& page, QWidget& dialogParent)
    : m_page(page), m_dialogParent(dialogParent), m_fileManager(&desktopFileManager())
{
}

bool SketchFileCommands::deleteSketch(const QString& path)
{
    // One text, so that a translation can place the name.
    if (!userConfirms(&m_dialogParent, tr("Do you want to delete this file?  %1?").arg(shownPath(path))))
        return false;
    // The listing is refreshed and true returned even when removal fails, because the user did
    // agree.
    if (!QFile::remove(path))
        warnUser(&m_dialogParent, tr("Failed to delete file %1").arg(path));
    m_page.updateFilesList();
    return true;
}

void SketchFileCommands::copySketch(const QString& path)
{
    // The folder dialog opens at the file system root and does not resolve links; an empty answer
    // means cancelled.
    const QString folder = QFileDialog::getExistingDirectory(
        &m_dialogParent, tr("Open directory for copy"), QDir::rootPath(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    const MetadataPtr record = readSketch(path);
    if (!record.GetData())
        return;
    // The copy starts from the path the loaded record holds, not from the argument.
    const QString source = record->m_filePath;
    const QString destination =
        shownPath(folder + QLatin1Char('/') + QFileInfo(source).fileName());
    // Copying onto the file itself is a silent no-op, however the two paths are spelled.
    if (isSameFile(source, destination))
        return;
    if (QFileInfo::exists(destination) && !userConfirmsOverwrite(&m_dialogParent, destination))
        return;
    Pelm::FileError why;
    if (!copyFileChecked(source, destination, &why))
        warnCopyFailed(&m_dialogParent, source, why);
}

QString SketchFileCommands::renameSketch(const QString& path)
{
    if (!readSketch(path).GetData())
        return QString();
    // Enter handling is turned off before the dialog opens, so the Enter that confirms the name is
    // not also taken by the browser.
    emit enableEnterKeyHandling(false);
    const QString answer = askLine(&m_dialogParent, tr("Rename file:"), QFileInfo(path).baseName());
    // An empty answer is the user cancelling, and nothing is said.
    if (answer.isEmpty())
        return QString();
    const QString newPath = renamedPath(path, answer);
    // An empty newPath means renamedPath refused the name, so that message replaces the one
    // renameFile would give.
    const QString whyNot = newPath.isEmpty()
        ? tr("A file name cannot contain \"/\" and cannot be \".\" or \"..\".")
        : renameFile(path, newPath);
    if (!whyNot.isEmpty()) {
        // The warning shows the full name the user asked for, keeping the old complete suffix.
        const QString newName = answer + QLatin1Char('.') + QFileInfo(path).completeSuffix();
        warnUser(&m_dialogParent,
                 tr("%1 could not be renamed to %2.").arg(QFileInfo(path).fileName(), newName)
                     + QLatin1Char('\n') + whyNot);
        return QString();
    }
    m_page.updateFilesList();
    return newPath;
}

bool SketchFileCommands::showLocation(const QString& path)
{
    return showFileLocation(*m_fileManager, path, &m_dialogParent);
}

std::optional<SketchFileCommands::Merge> SketchFileCommands::askToMerge(const QString& draggedPath,
                                                                       const QString& targetPath)
{
    // A drop onto itself, or with no dragged path, is not a merge and asks nothing.
    if (draggedPath.isEmpty() || isSameFile(draggedPath, targetPath))
        return std::nullopt;
    Merge merge{readSketch(draggedPath), readSketch(targetPath),
                mergedSketchPath(draggedPath, targetPath)};
    // The && chain short-circuits: there is no question when either file cannot be read, and the
    // overwrite question comes only after the merge was agreed and only when the merged path
    // already exists.
    const bool agreed = merge.first.GetData() && merge.second.GetData()
        && userConfirms(&m_dialogParent,
                        tr("Are you sure you want to merge \n%1  and  \n%2  files?")
                            .arg(QFileInfo(draggedPath).absoluteFilePath(),
                                 QFileInfo(targetPath).absoluteFilePath()))
        && (!QFileInfo::exists(merge.path) || userConfirmsOverwrite(&m_dialogParent, merge.path));
    return agreed ? std::optional<Merge>(merge) : std::nullopt;
}

void SketchFileCommands::merge(const Merge& merge)
{
    // appendDocument gives a new record or null; on null nothing is emitted and the listing stays.
    DocumentMetaData* merged = merge.first->appendDocument(*merge.second.GetData());
    if (!merged)
        return;
    // The path is set before the emit so that the receiver writes to the merged name.
    merged->m_filePath = merge.path;
    MetadataPtr record(merged);
    emit mergeDocSave(record);
    record.Release();
    // The relisting comes after the signal, so a receiver that saves during the emit finds its
    // file listed.
    m_page.updateFilesList();
}
