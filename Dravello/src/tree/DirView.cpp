/*
 * Shows the folder tree, and only folders, from a QFileSystemModel behind a proxy that sorts names
 * by natural collation; every index crossing the view is mapped between the two. Moving the
 * current folder by click, arrow keys or navigateToDir emits navigationEvent with its QDir, and
 * keepCurrentInView scrolls back to it as the model lists folders asynchronously. A sketch dragged
 * onto a folder is copied into it after an overwrite check. Right-clicking the receiver folder
 * offers a menu whose one action emits moveFromUsbToSelectedFolderSgnl. init must be called before
 * the view has a model: until then makeCurrent does nothing.
 */
#include "DirView.h"

#include "FileCopy.h"
#include "FilePrompts.h"
#include "SketchDrag.h"
#include "SketchNameFilters.h"

#include <QAbstractFileIconProvider>
#include <QCollator>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSortFilterProxyModel>

namespace {

// Folder names in the order a person reads them: "f9" before "f10", capitals
// beside small letters.
class FolderNameOrder : public QSortFilterProxyModel {
public:
    FolderNameOrder()
    {
        // Numeric mode compares digit runs as numbers, so "f9" sorts before "f10".
        m_collator.setNumericMode(true);
        m_collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Dynamic sorting keeps the order as the model adds folders while it lists them.
        setDynamicSortFilter(true);
    }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        return m_collator.compare(left.data().toString(), right.data().toString()) < 0;
    }

private:
    QCollator m_collator;
};

// Icons and types by kind alone: the model's own provider reads the first
// bytes of every file it lists to tell its type, on the GUI thread, and a
// file on a stalled share would hold the window. The type column is hidden.
class KindIcons : public QAbstractFileIconProvider {
public:
    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override
    {
        return icon(info.isDir() ? QAbstractFileIconProvider::Folder
                                 : QAbstractFileIconProvider::File);
    }
    QString type(const QFileInfo& info) const override
    {
        // These fixed strings only feed the type column, which init hides.
        return info.isDir() ? QStringLiteral("Folder") : QStringLiteral("File");
    }
};

} // namespace

DirView::DirView(QWidget* parent)
    : QTreeView(parent)
    , m_iconProvider(std::make_unique<KindIcons>())
    , m_model(std::make_unique<QFileSystemModel>())
    , m_nameOrder(std::make_unique<FolderNameOrder>())
    , m_receiverMenu(new QMenu(this))
{
    m_model->setIconProvider(m_iconProvider.get());
    m_receiverMenu->addAction(tr("&Move sketches to local folder"), this,
                              &DirView::moveSketchersToLocalSlot);
    // The empty root path lists the drives or root first; init sets the real root later.
    m_model->setRootPath(QString());
    // Only folders are listed, without the "." and ".." entries.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_nameOrder->setSourceModel(m_model.get());
    m_nameOrder->sort(0, Qt::AscendingOrder);
    // The model lists folders asynchronously, so a current folder may only appear after
    // navigateToDir; each finished listing is a chance to scroll it into view.
    connect(m_model.get(), &QFileSystemModel::directoryLoaded, this, &DirView::keepCurrentInView);
}

DirView::~DirView()
{
    // The view is detached from the proxy first, because the owned model and proxy are destroyed
    // before the QTreeView base that still points at them.
    setModel(nullptr);
}

void DirView::init(const QString& path)
{
    m_currentPath = path;
    m_model->setNameFilters(sketchNameFilters());
    setModel(m_nameOrder.get());
    m_model->setRootPath(path);
    navigateToDir(path);
    setAnimated(false);
    setIndentation(20);
    // Columns 1 to 3 (size, type and date) are hidden, so only names show.
    for (int column = 1; column <= 3; ++column)
        hideColumn(column);
}

bool DirView::navigateToDir(const QString& path)
{
    m_currentPath = path;
    // The folder is made current even when the model has not listed it yet; keepCurrentInView
    // scrolls to it later. The function always returns true.
    makeCurrent(indexOfFolder(path));
    emit navigationEvent(QDir(QDir::toNativeSeparators(path)));
    return true;
}

QDir DirView::getCurrentDir() const
{
    return dirFromIndex(currentIndex());
}

QDir DirView::dirFromIndex(const QModelIndex& index) const
{
    // Proxy indices are mapped back to the source model before a path is asked for.
    return QDir(QDir(m_model->filePath(m_nameOrder->mapToSource(index))).absolutePath());
}

QModelIndex DirView::indexOfFolder(const QString& path) const
{
    return m_nameOrder->mapFromSource(m_model->index(path));
}

void DirView::onDragStarted()
{
    // The current index is kept so that dropEvent can restore the selection that dragMoveEvent
    // moves along under the cursor.
    m_dragIndex = currentIndex();
}

void DirView::mouseClickedSlot(QModelIndex index)
{
    emit navigationEvent(dirFromIndex(index));
}

void DirView::keepCurrentInView(const QString& listed)
{
    const QString current = QDir::cleanPath(m_currentPath);
    const QString folder = QDir::cleanPath(listed);
    // A trailing slash is added so that a current "/home/us" is not taken to be inside a listed
    // "/home/u"; a root such as "/" already ends in one.
    const QString inside = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (model() && (current == folder || current.startsWith(inside)))
        scrollTo(currentIndex());
}

void DirView::moveSketchersToLocalSlot()
{
    emit moveFromUsbToSelectedFolderSgnl(QDir(m_receiverFolder));
}

void DirView::keyPressEvent(QKeyEvent* event)
{
    // The base class moves the current index first, so getCurrentDir already gives the new folder.
    QTreeView::keyPressEvent(event);
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        emit navigationEvent(getCurrentDir());
}

void DirView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    // Before any receiver was mounted the empty folder would stand for the
    // working directory: its files are not the receiver's to move.
    if (event->button() == Qt::RightButton && !m_receiverFolder.isEmpty()
        && QDir(m_receiverFolder) == getCurrentDir())
        showReceiverMenu();
}

void DirView::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags carrying a sketch are accepted; other drags get no drop feedback.
    event->setAccepted(carriesSketch(event->mimeData()));
}

void DirView::dragMoveEvent(QDragMoveEvent* event)
{
    // While a sketch is dragged, the folder under the cursor becomes current to show where it
    // would land.
    if (acceptSketchMove(event))
        makeCurrent(indexAt(event->position().toPoint()));
}

void DirView::dropEvent(QDropEvent* event)
{
    if (!acceptSketchMove(event))
        return;
    const QModelIndex target = indexAt(event->position().toPoint());
    // A drop on empty space below the tree has no folder, so it is refused.
    if (!target.isValid()) {
        event->ignore();
        return;
    }
    const QDir folder = dirFromIndex(target);
    const QString source = draggedSketchPath(event->mimeData());
    // The selection goes back to the folder that was current before the drag, before any dialog is
    // shown.
    makeCurrent(m_dragIndex);
    copyDroppedSketch(source, folder, event);
}

void DirView::copyDroppedSketch(const QString& source, const QDir& folder, QDropEvent* event)
{
    const QString destination =
        QDir::toNativeSeparators(folder.absoluteFilePath(QFileInfo(source).fileName()));
    // Dropped on its own folder, however the path is spelled: nothing to copy.
    if (source.isEmpty() || isSameFile(source, destination)) {
        event->ignore();
        return;
    }
    if (QFileInfo::exists(destination)
        && !userConfirmsOverwrite(this, QFileInfo(destination).fileName())) {
        event->ignore();
        return;
    }
    // The existing file is replaced only by a complete copy.
    Pelm::FileError why;
    if (!copyFileChecked(source, destination, &why)) {
        warnCopyFailed(this, source, why);
        event->ignore();
        return;
    }
    // Only a copy that succeeded is accepted, so the drag source sees whether the drop worked.
    event->accept();
}

void DirView::makeCurrent(const QModelIndex& index)
{
    // Nothing is changed before init sets the proxy as the model, because the indices passed in
    // are the proxy's.
    if (selectionModel() && model() == m_nameOrder.get())
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

// The menu pops up at the mouse position, next to the click that opened it.
void DirView::showReceiverMenu() { m_receiverMenu->popup(QCursor::pos()); }
