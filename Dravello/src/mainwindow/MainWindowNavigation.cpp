// The history of visited folders with Back and Forward, Open Folder, and the
// move of the receiver's sketches into a new folder on the computer.

#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "DirView.h"
#include "FolderCommands.h"
#include "SketchMover.h"

// Records the folder the tree has just moved to, then refreshes Back and Forward from the updated
// history, so every move the tree reports becomes a new visit.
void MainWindow::directoryNewEntrySlot(QDir dir)
{
    m_folderHistory.record(dir.path());
    showHistoryState(m_folderHistory, *ui->actionBack, *ui->actionForward);
}

void MainWindow::loadDir(const QString& path)
{
    DirView* tree = ui->m_dirtree_view;
    // The tree is disconnected while it moves, so a move made by Back or Forward is not recorded
    // again as a new visit through directoryNewEntrySlot; the reconnect that follows must stay, or
    // later moves by the user would stop being recorded.
    disconnect(tree, &DirView::navigationEvent, this, &MainWindow::directoryNewEntrySlot);
    tree->navigateToDir(path);
    connect(tree, &DirView::navigationEvent, this, &MainWindow::directoryNewEntrySlot);
}

void MainWindow::actionBackSlot()
{
    // The current folder goes along with the step; an empty result leaves the tree where it is,
    // but the buttons are still refreshed either way.
    if (const auto folder = m_folderHistory.back(ui->m_dirtree_view->getCurrentDir().path()))
        loadDir(*folder);
    showHistoryState(m_folderHistory, *ui->actionBack, *ui->actionForward);
}

void MainWindow::actionForwardSlot()
{
    if (const auto folder = m_folderHistory.forward(ui->m_dirtree_view->getCurrentDir().path()))
        loadDir(*folder);
    showHistoryState(m_folderHistory, *ui->actionBack, *ui->actionForward);
}

void MainWindow::On_FolderOpen_Clicked()
{
    openChosenFolder(*ui->m_dirtree_view, chooseFolderToOpen(this));
}

void MainWindow::moveFromUsbToSelectedFolderSlot(QDir source)
{
    m_sketchMover->start(source, chooseDestinationFolder(this));
}
