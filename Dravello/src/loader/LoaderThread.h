#ifndef DRAVELLO_LOADER_LOADERTHREAD_H
#define DRAVELLO_LOADER_LOADERTHREAD_H

#include "JobRunner.h"
#include "ThumbnailPicture.h"

#include <QDir>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class DocumentGraphicModel;
class DocumentMetaData;
class QPixmap;

Q_MOC_INCLUDE("DocumentGraphicModel.h")
Q_MOC_INCLUDE("DocumentMetaData.h")
Q_MOC_INCLUDE(<QPixmap>)

// The absolute paths of the folder's entries that match both kinds of
// filter, in the order the directory yields them (unsorted, no subfolders).
// A file is a regular file or a link to one: QDir::Files would also let
// links to FIFOs, devices and sockets through, which no reader may open.
QStringList getDirContent(const QString& folder, QDir::Filters filters,
                          const QStringList& nameFilters);

// Reads one range of a folder's sketch files at a time in the background and
// hands every record that loaded to its receiver by fileDocumentMetaDataReady
// (queued across the threads), in index order; the receiver owns the record
// from then on. Every request starts a pass with a tag of its own, which
// each record and report of the pass carries, so that a receiver knows a
// record of a pass it has left behind. A pass runs as jobs on the loader's
// job runner, below the GUI thread: one hands the records over in order,
// and a few read the files at once, as many as a memory budget for the
// reads allows (estimated from the files' sizes; a large file is read
// alone), drawing each record's thumbnail and icon pictures. A record is
// handed over with its pictures and its document's annotations and loaded
// flag; its ink is dropped once the pictures are drawn.
//
// A new request stops the running pass: the file being read is aborted and
// the records of a stopped pass are deleted, never handed over. Requests,
// setFileExtentionsList, updateFilesList and the destructor belong to the
// GUI thread; no signal is emitted while one of the loader's locks is held.
class LoaderThread : public QObject {
    Q_OBJECT

public:
    LoaderThread();
    // Stops after the files being read (which are not aborted) and waits for the jobs.
    ~LoaderThread() override;

    // Name filters for the folder listing: the text split at every single
    // space, empty parts kept.
    void setFileExtentionsList(const QString& extensions);
    // Loads the files [from, to) of the folder's listing; another folder is
    // listed first. The last argument is not used. Returns the pass's tag.
    quint64 loadDirectoryFilesByRange(const QDir& folder, unsigned from, unsigned to, bool);
    // The same with the folder's listing as the caller made it; the folder
    // is not listed here.
    quint64 loadListedFiles(const QDir& folder, const QStringList& files, unsigned from, unsigned to);
    // Lists the current folder again, for the next pass; the range stays.
    void updateFilesList();
    // The size of the icons the receiver shows, for the records' icon
    // pictures; from the next request on.
    void setThumbnailIconSize(const ThumbnailIconSize& size);
    // No pass runs or waits to run.
    bool isIdle() const { return !m_lastPass.isRunning(); }

signals:
    void fileDocumentMetaDataReady(DocumentMetaData* docMetaData, uint currentIndexPosition,
                                   quint64 pass);
    // The index of the range gave no record (unreadable, vanished, beyond
    // the listing), in the order of the records.
    void fileNotLoadedSignal(uint currentIndexPosition, quint64 pass);
    // The range's size at the start of a pass; 0 for a folder without
    // sketch files, and 0 from the requesting thread for every restart.
    void filesCountSignal(int count);
    // A whole range was read that ends before the end of the listing.
    void filesLoadProgressChunkDone(uint filesProcessInThisChunk, uint currentIndex);
    // A whole range was read that ends at the end of the listing.
    void loadFilesFinishedSgnl();
    // The folder has no sketch file; the pass ends.
    void clearThumbnailListWidgetSignal();
    // Declared for receivers; never emitted.
    void filesLoadProgressSignal(int index);
    void fileDocumentReady(DocumentGraphicModel* docModel, QString fileFullPath);
    void filePaixmapReady(QPixmap* pixmap, QString fileFullPath);

private:
    // A request as its jobs take it over.
    struct Pass {
        QString folder;
        QStringList files;
        unsigned from = 0;
        unsigned count = 0;
        ThumbnailIconSize iconSize;
        quint64 tag = 0;
    };
    class RangeReading;

    // listing: the folder's listing, or null to list it here when needed.
    quint64 request(const QDir& folder, unsigned from, unsigned to, const QStringList* listing);
    // With the request lock held: aborts the files being read.
    void abortPreviousLoadingOperation();
    // With the request lock held: lists the current folder.
    void resetInternalData();

    // The pass's hand-over job: its reports and records in order.
    void runPass(RangeReading& reading);
    void loadRange(RangeReading& reading);
    // The record of the file with its thumbnail and icon pictures; null when
    // it did not load or its pass was stopped. Any thread.
    std::unique_ptr<DocumentMetaData> readFile(const QString& path, const Pass& pass);
    bool beginLoad(DocumentMetaData* record, quint64 pass);
    void endLoad(DocumentMetaData* record);
    void reportEndOfPass(const Pass& pass);
    // A newer request came, or the loader is ending. Any thread.
    bool passStopped(quint64 pass) const { return pass != m_latestPass || m_quit; }

    // The locks are taken in the order request, load. They are the standard
    // library's, whose waits the thread sanitizer follows.
    // Request lock: the folder, its listing, the name filters, the range and
    // the icon size. A pass reads its own copy of them.
    std::mutex m_requestMutex;
    std::atomic<quint64> m_latestPass{0};
    std::atomic<bool> m_quit{false};
    // Load lock: the records being read.
    std::mutex m_loadMutex;
    QStringList m_nameFilters;
    std::vector<DocumentMetaData*> m_recordsBeingRead;
    QDir m_folder;
    QStringList m_files;
    unsigned m_from = 0;
    unsigned m_count = 0;
    ThumbnailIconSize m_iconSize;
    // The hand-over job of the last request (GUI thread).
    Job m_lastPass;
    JobRunner m_runner;
};

#endif
