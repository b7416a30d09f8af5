#ifndef DRAVELLO_TREE_SKETCHMOVER_H
#define DRAVELLO_TREE_SKETCHMOVER_H

// Moves the sketch files of the receiver's folder into a new time-stamped
// backup folder on the computer. The files are copied, checked and removed
// by a job of its own runner while a window-modal progress dialog shows how far the
// move got; its Cancel stops the move after the file in hand. A summary
// ends every move that started.

#include "JobRunner.h"
#include "SketchMove.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;
class SketchMoveDialog;

// destination + "/sketch_backup_" + the time as "ddMMyyyyhhmmsszzz", in
// native separators.
QString backupFolderPath(const QString& destination, const QDateTime& when);

// GUI thread.
class SketchMover : public QObject {
    Q_OBJECT

public:
    // The dialogs are modal to `window`.
    explicit SketchMover(QWidget* window);
    // Stops a move after the file in hand and waits for it.
    ~SketchMover() override;

    // Moves the sketch files of `receiverFolder` into a new backup folder
    // below `destination` (the folder the user chose; empty when the dialog
    // was cancelled) once the user agreed. Nothing happens for an empty
    // destination or the receiver folder itself, or while a move runs.
    // True when the move started.
    bool start(const QDir& receiverFolder, const QString& destination,
               const QDateTime& now = QDateTime::currentDateTime());
    bool isMoving() const { return m_move.isRunning(); }

    // After this long without progress the dialog says that it waits for
    // the receiver.
    static constexpr int kWaitingAfterMs = 2000;

signals:
    // The move ended and the receiver's folder changed; its summary follows.
    void moved();

private:
    void showProgress();
    void cancel();
    void finish(const SketchMoveReport& report);

    QWidget* m_window;
    QString m_receiverFolder;
    QString m_backupFolder;
    QPointer<SketchMoveDialog> m_dialog;
    QTimer m_progressTimer;
    SketchMoveControl::Progress m_shown;
    QElapsedTimer m_sinceProgress;

    // Shared with the job.
    SketchMoveControl m_control;
    JobRunner m_jobs{"the sketch move"};
    Job m_move;
};

#endif
