#ifndef DRAVELLO_TREE_SKETCHMOVE_H
#define DRAVELLO_TREE_SKETCHMOVE_H

// The work of moving the receiver's sketch files into a new backup folder,
// meant for a worker thread: it touches no widget, and what it is told and
// tells while it runs goes through a SketchMoveControl. Names go to the file
// system byte for byte, so a name that is not valid UTF-8 is still found
// and reported.

#include "FileError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <mutex>
#include <vector>

struct SketchMoveRequest {
    QByteArray receiverFolder; // in the file system's encoding
    QByteArray backupFolder;   // made by the move, below an existing folder
    QStringList nameFilters;   // wildcards, ignoring case
};

// A sketch file that is still on the receiver after the move.
struct SketchLeftBehind {
    enum class Stage {
        copy,    // it could not be copied
        removal, // its copy is in the backup folder, but it could not be removed
        name,    // its name is not valid UTF-8, so the program cannot name it
    };
    QString name; // as well as it can be shown
    Stage stage = Stage::copy;
    Pelm::FileError error; // for the copy and the removal
};

struct SketchMoveReport {
    enum class Outcome {
        done,             // every listed file was handled or the move was cancelled
        folderUnreadable, // the receiver's folder could not be listed
        backupNotMade,    // the backup folder could not be made
    };
    Outcome outcome = Outcome::done;
    Pelm::FileError folderError; // for the last two outcomes
    int listed = 0;
    int moved = 0;
    int notTried = 0; // left on the receiver because the move was cancelled
    bool backupKept = false; // false when nothing was put into it: it is gone
    std::vector<SketchLeftBehind> left;
};

// What the GUI thread and the worker share: how far the move got, and the
// request to stop after the file in hand. Any thread.
class SketchMoveControl {
public:
    struct Progress {
        int done = 0;    // files handled
        int total = -1;  // files listed; -1 while the folder is being listed
        QString current; // the file in hand, as well as it can be shown
    };

    // Before a move: nothing done, nothing cancelled.
    void reset();
    void cancel();
    bool cancelled() const;
    Progress progress() const;

    // The worker's side.
    void listed(int total);
    void handling(int index, const QString& name);
    void handled(int done);

private:
    mutable std::mutex m_lock;
    Progress m_progress;
    bool m_cancelled = false;
};

// Lists the sketch files of the receiver's folder (entries matching the
// name filters that are no folders and not hidden), makes the backup folder
// when there is anything to move, and moves one file at a time: its checked
// copy takes its name in the backup folder before the original is removed,
// so that a file is never lost, whenever the process ends. Stops before the
// next file once cancelled. A backup folder left empty is removed.
SketchMoveReport moveSketchFiles(const SketchMoveRequest& request, SketchMoveControl& control);

#endif
