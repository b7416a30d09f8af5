/*
 * Runs a sketch move from the GUI thread. start asks for confirmation, records both folders,
 * resets the shared SketchMoveControl, opens a SketchMoveDialog and starts the poll timer, then
 * hands moveSketchFiles to the JobRunner. The job only talks back through m_control. The timer
 * polls that control every 100 ms through showProgress, which also measures how long progress has
 * stood still. The runner's completion callback calls finish, which stops the timer, deletes the
 * dialog, emits moved and shows the summary.
 */
#include "SketchMover.h"

#include "FileCopy.h"
#include "SketchMoveSummary.h"
#include "SketchNameFilters.h"
#include "UserPrompt.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kProgressPollMs = 100;

} // namespace

// The window-modal dialog of a move: what is being done, how far, and
// Cancel. Neither Escape nor the window's close button takes it away while
// files move: both ask to cancel, as its button does, and it stays until
// the file in hand is done.
class SketchMoveDialog : public QDialog {
    Q_OBJECT

public:
    explicit SketchMoveDialog(QWidget* parent) : QDialog(parent)
    {
        setWindowTitle(QString::fromLatin1(kPromptTitle));
        setWindowModality(Qt::WindowModal);
        m_label->setMinimumWidth(kMinimumTextWidth);
        // An empty range makes a busy bar until the listing gives a total.
        m_bar->setRange(0, 0);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
        m_cancel = buttons->button(QDialogButtonBox::Cancel);
        // rejected goes to the override below, so the Cancel button never closes the dialog.
        connect(buttons, &QDialogButtonBox::rejected, this, &SketchMoveDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_label);
        layout->addWidget(m_bar);
        layout->addWidget(buttons);
    }

    // A negative total means the listing is still running, so the busy bar is kept.
    void showProgress(const QString& text, int done, int total)
    {
        m_label->setText(text);
        if (total >= 0) {
            m_bar->setRange(0, total);
            m_bar->setValue(done);
        }
    }

    // QDialog::reject is not called, so Escape and Cancel leave the dialog open; only finish
    // removes it.
    void reject() override
    {
        m_cancel->setEnabled(false);
        emit cancelRequested();
    }

signals:
    void cancelRequested();

protected:
    // The close event is ignored so that the window stays open, and the click counts as a cancel.
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        reject();
    }

private:
    static constexpr int kMinimumTextWidth = 420;

    QLabel* m_label = new QLabel(this);
    QProgressBar* m_bar = new QProgressBar(this);
    QPushButton* m_cancel = nullptr;
};

QString backupFolderPath(const QString& destination, const QDateTime& when)
{
    // Milliseconds keep two moves within one second apart; if the name exists anyway, mkdir fails
    // and the move reports backupNotMade.
    return QDir::toNativeSeparators(destination + QStringLiteral("/sketch_backup_")
                                    + when.toString(QStringLiteral("ddMMyyyyhhmmsszzz")));
}

SketchMover::SketchMover(QWidget* window) : QObject(window), m_window(window)
{
    m_progressTimer.setInterval(kProgressPollMs);
    connect(&m_progressTimer, &QTimer::timeout, this, &SketchMover::showProgress);
}

// Cancel comes first so that the job stops after the file in hand before the runner shuts down.
// m_dialog is a QPointer, so it is null once finish has deleted the dialog, and deleting null does
// nothing.
SketchMover::~SketchMover()
{
    m_control.cancel();
    m_jobs.shutdown();
    delete m_dialog;
}

bool SketchMover::start(const QDir& receiverFolder, const QString& destination, const QDateTime& now)
{
    if (isMoving() || destination.isEmpty() || isSameFile(destination, receiverFolder.absolutePath()))
        return false;
    const QString backup = backupFolderPath(destination, now);
    const QString question =
        QCoreApplication::translate("MainWindow", "Are you sure you want to move your sketches to \n%1 folder?")
            .arg(backup);
    if (!userConfirms(m_window, question))
        return false;

    m_receiverFolder = receiverFolder.absolutePath();
    m_backupFolder = backup;
    // encodeName gives the bytes in the file system's encoding, which the job passes on unchanged.
    const SketchMoveRequest request{QFile::encodeName(m_receiverFolder), QFile::encodeName(backup),
                                    sketchNameFilters()};
    m_control.reset();
    // Clearing the last shown state makes the first poll count as progress.
    m_shown = SketchMoveControl::Progress();
    m_sinceProgress.start();

    auto* dialog = new SketchMoveDialog(m_window);
    connect(dialog, &SketchMoveDialog::cancelRequested, this, &SketchMover::cancel);
    m_dialog = dialog;
    // Fills the label before the dialog appears.
    showProgress();
    dialog->open();
    m_progressTimer.start();

    // The request is captured by value, and the job shares only m_control. It ignores the JobStop
    // and stops on m_control's cancel flag instead.
    m_move = m_jobs.run(
        this, [this, request](const JobStop&) { return moveSketchFiles(request, m_control); },
        [this](const SketchMoveReport& report) { finish(report); });
    return true;
}

void SketchMover::showProgress()
{
    const SketchMoveControl::Progress progress = m_control.progress();
    // Any change restarts the stall clock. If one copy takes 3 s, the waiting line appears after 2
    // s (kWaitingAfterMs) and goes away with the next change.
    const bool advanced = progress.done != m_shown.done || progress.total != m_shown.total
        || progress.current != m_shown.current;
    if (advanced)
        m_sinceProgress.restart();
    m_shown = progress;
    if (!m_dialog)
        return;
    QString label;
    // Once cancelled, the stopping text replaces every other label.
    if (m_control.cancelled())
        label = tr("Stopping after the sketch in hand...");
    else if (progress.total < 0)
        label = tr("Looking for sketches in %1...").arg(QDir::toNativeSeparators(m_receiverFolder));
    else
        label = tr("Moving sketch %1 of %2: %3")
                    .arg(QString::number(qMin(progress.done + 1, progress.total)),
                         QString::number(progress.total), progress.current);
    // Checked against the clock before this poll's label is shown.
    if (m_sinceProgress.elapsed() >= kWaitingAfterMs)
        label += QLatin1Char('\n') + tr("Waiting for the receiver to answer...");
    m_dialog->showProgress(label, progress.done, progress.total);
}

void SketchMover::cancel()
{
    // Shows the stopping text at once instead of on the next tick.
    m_control.cancel();
    showProgress();
}

void SketchMover::finish(const SketchMoveReport& report)
{
    // Stopped before the dialog goes; showProgress also returns early once m_dialog is null.
    m_progressTimer.stop();
    delete m_dialog;
    // Emitted before the summary because askUser blocks in a modal box, so the receiver's view can
    // update first.
    emit moved();
    const SketchMoveSummary summary = summarizeSketchMove(report, m_receiverFolder, m_backupFolder);
    PromptRequest request = PromptRequest::message(summary.icon, summary.text);
    request.parent = m_window;
    request.details = summary.details;
    askUser(request);
}

#include "SketchMover.moc"
