/*
 * Turns a SketchMoveReport into the text, details and icon of the closing message box.
 * summarizeSketchMove picks one case. A failed outcome gives a single warning sentence with the
 * file error. An empty listing gives an information line. Otherwise counts reports the totals, and
 * leftBehindLines and reason add the files still on the receiver, shortened to kNamedInText lines.
 * The icon turns to a warning when anything was left behind or not tried.
 */
#include "SketchMoveSummary.h"

#include "FileErrorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace {

// Sketches still on the receiver that the text names; the details name all.
constexpr int kNamedInText = 10;

// The texts are marked for extraction where they are written.
QString text(const char* words) { return QCoreApplication::translate("SketchMover", words); }

// A copy failure is told by its file error alone; a failed removal wraps that error in a sentence
// saying the copy exists.
QString reason(const SketchLeftBehind& left)
{
    switch (left.stage) {
    case SketchLeftBehind::Stage::name:
        return text(QT_TRANSLATE_NOOP("SketchMover", "its name is not valid UTF-8 text"));
    case SketchLeftBehind::Stage::removal:
        return text(QT_TRANSLATE_NOOP("SketchMover",
                                      "copied to the backup folder, but not removed from the receiver (%1)"))
            .arg(fileErrorText(left.error));
    case SketchLeftBehind::Stage::copy:
        break;
    }
    return fileErrorText(left.error);
}

// One line per file left behind, in report order, which is the sorted listing order.
QStringList leftBehindLines(const SketchMoveReport& report)
{
    QStringList lines;
    for (const SketchLeftBehind& left : report.left)
        lines << text(QT_TRANSLATE_NOOP("SketchMover", "%1: %2")).arg(left.name, reason(left));
    return lines;
}

// How many moved, where to, and how many the cancel left.
QString counts(const SketchMoveReport& report, const QString& backup)
{
    QStringList lines{text(QT_TRANSLATE_NOOP("SketchMover", "Sketches moved: %1 of %2"))
                          .arg(QString::number(report.moved), QString::number(report.listed))};
    // An unkept folder was removed by rmdir, so its path is not shown.
    if (report.backupKept)
        lines << text(QT_TRANSLATE_NOOP("SketchMover", "Backup folder: %1")).arg(backup);
    if (report.notTried > 0)
        lines << text(QT_TRANSLATE_NOOP("SketchMover", "Not moved because the move was cancelled: %1"))
                     .arg(report.notTried);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

SketchMoveSummary summarizeSketchMove(const SketchMoveReport& report, const QString& receiverFolder,
                                      const QString& backupFolder)
{
    SketchMoveSummary summary;
    const QString receiver = QDir::toNativeSeparators(receiverFolder);
    const QString backup = QDir::toNativeSeparators(backupFolder);
    // The folder named follows the outcome: the receiver when it could not be listed, the backup
    // folder when it could not be made.
    if (report.outcome != SketchMoveReport::Outcome::done) {
        const bool unreadable = report.outcome == SketchMoveReport::Outcome::folderUnreadable;
        summary.icon = QMessageBox::Warning;
        summary.text =
            (unreadable
                 ? text(QT_TRANSLATE_NOOP("SketchMover", "No sketches were moved: the folder %1 cannot be read (%2)."))
                 : text(QT_TRANSLATE_NOOP("SketchMover",
                                          "No sketches were moved: the folder %1 cannot be created (%2).")))
                .arg(unreadable ? receiver : backup, fileErrorText(report.folderError));
        return summary;
    }
    // The icon stays Information, and no details are set.
    if (report.listed == 0) {
        summary.text = text(QT_TRANSLATE_NOOP("SketchMover", "There are no sketches to move in %1.")).arg(receiver);
        return summary;
    }
    summary.text = counts(report, backup);
    const QStringList lines = leftBehindLines(report);
    if (!lines.isEmpty()) {
        // With 13 lines, the text names the first 10 and adds "... and 3 more", and the details
        // hold all 13. With exactly 10 lines, nothing is added and the details stay empty.
        QStringList named = lines.mid(0, kNamedInText);
        if (lines.size() > kNamedInText) {
            named << text(QT_TRANSLATE_NOOP("SketchMover", "... and %1 more, listed in the details"))
                         .arg(lines.size() - kNamedInText);
            summary.details = lines.join(QLatin1Char('\n'));
        }
        summary.text += QStringLiteral("\n\n") + text(QT_TRANSLATE_NOOP("SketchMover", "Still on the receiver:"))
            + QLatin1Char('\n') + named.join(QLatin1Char('\n'));
    }
    // A cancelled move warns even when every file it tried was moved.
    if (!report.left.empty() || report.notTried > 0)
        summary.icon = QMessageBox::Warning;
    return summary;
}
