// Moving the receiver's sketches into a backup folder. Where the receiver or
// the destination must fail as a disk does (a file without read permission,
// a read-only volume, a disk that changes what it stores, one that stops
// answering), the folder is served through FUSE by the test itself: the
// tests run as root, which reads and writes regardless of permission bits,
// and the receiver's fake volume in the device test bed is a plain folder.

#include "FifoWatchdog.h"
#include "FileSizeLimit.h"
#include "GuiGapLimit.h"
#include "GuiGapMeter.h"
#include "ServedFolder.h"
#include "SketchMover.h"
#include "SketchTestSupport.h"
#include "TestFiles.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <map>
#include <memory>
#include <sys/stat.h>

using testsupport::makeFolder;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Fixed time passed to every start, so backup() can spell the backup folder's name in advance.
const QDateTime kMoveTime(QDate(2026, 12, 8), QTime(23, 5, 9, 42));
// Upper bound for every wait on the move or on its progress.
constexpr int kMoveEndsWithinMs = 30000;

QStringList namesIn(const QString& folder)
{
    // Lists every entry kind, including hidden ones and links, sorted by name; a folder that does
    // not exist gives an empty list, so exact comparisons catch both strays and absence.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Null when no modal widget is active or the active one is not a QDialog.
QDialog* moveDialog() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

QString moveDialogText()
{
    QDialog* dialog = moveDialog();
    // Text of the first QLabel in the dialog; empty when no dialog is up.
    QLabel* label = dialog ? dialog->findChild<QLabel*>() : nullptr;
    return label ? label->text() : QString();
}

} // namespace

class TestSketchMover : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<sketchtest::SketchEnvironment> env;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<SketchMover> mover;
    // Folders served by the test, when the case needs them.
    std::unique_ptr<testsupport::ServedFolder> servedReceiver;
    std::unique_ptr<testsupport::ServedFolder> servedDestination;
    QString receiver;      // the folder the move reads
    QString receiverFiles; // where the test puts the receiver's files
    QString destination;   // the folder the user chose
    // Where the test reads what reached the destination; it differs from destination only when the
    // destination is served.
    QString destinationFiles;
    // A std::map sorts by name, which is why movedWhole returns names in name order.
    std::map<QString, QByteArray> sketches; // name: bytes, as first written

    // The expected names put day, month, year, hour, minute, second and milliseconds as
    // zero-padded digits after "sketch_backup_", here for kMoveTime.
    QString backup() const { return destination + QStringLiteral("/sketch_backup_08122026230509042"); }
    QString storedBackup() const
    {
        // The same backup folder inside destinationFiles, where a served destination keeps the
        // bytes it was given.
        return destinationFiles + QStringLiteral("/sketch_backup_08122026230509042");
    }

    void addSketch(const QString& name, const QByteArray& bytes)
    {
        // Written into the backing folder and recorded with its bytes, so movedWhole can tell
        // later where it went and whether it stayed whole.
        writeFile(receiverFiles + '/' + name, bytes);
        sketches[name] = bytes;
    }

    // The receiver's volume, empty, and the destination served by the test.
    bool serveReceiver(testsupport::ServedFolder::Options options = {})
    {
        // Replaces the plain receiver with a FUSE-served one under home; the files init made stay
        // in the old folder.
        servedReceiver = std::make_unique<testsupport::ServedFolder>(env->home.path() / "receiver", options);
        receiver = QString::fromStdString(servedReceiver->path().string());
        receiverFiles = QString::fromStdString(servedReceiver->backing().string());
        // Cleared because the sketches init recorded are not in the new receiver.
        sketches.clear();
        // False when no mount could be made; callers then skip the test.
        return servedReceiver->usable();
    }

    bool serveDestination()
    {
        // Unlike serveReceiver, this keeps the receiver and its recorded sketches.
        servedDestination = std::make_unique<testsupport::ServedFolder>(env->home.path() / "destination");
        destination = QString::fromStdString(servedDestination->path().string());
        destinationFiles = QString::fromStdString(servedDestination->backing().string());
        return servedDestination->usable();
    }

    // Slow enough that a move of n sketches is still running after the
    // first few.
    void addSlowSketches(int n)
    {
        // At 400 KiB/s each 20 KiB sketch takes about 50 ms to read, so 30 of them take about 1.5
        // s.
        servedReceiver->readAtBytesPerSecond(400 * 1024);
        for (int i = 0; i < n; ++i)
            addSketch(QStringLiteral("sketch_%1.wpi").arg(i, 3, 10, QLatin1Char('0')),
                      QByteArray(20 * 1024, static_cast<char>('a' + i % 26)));
    }

    // The question that start asks takes its answer from env->prompt.answers.
    bool startMove() { return mover->start(QDir(receiver), destination, kMoveTime); }

    // qWaitFor keeps processing events while polling, so the move's dialog and summary can run.
    bool moveEnded() { return QTest::qWaitFor([this] { return !mover->isMoving(); }, kMoveEndsWithinMs); }

    // Starts the move (the question answered OK) and waits for its end.
    bool move() { return startMove() && moveEnded(); }

    // QList::value gives a default-constructed request when the list is empty, so this never
    // indexes out of range.
    PromptRequest summary() const { return env->prompt.requests.value(env->prompt.requests.size() - 1); }

    // Each sketch is whole in exactly one of the two places, or in both
    // when its copy may stay; the names moved (in the backup folder alone).
    QStringList movedWhole(bool copiesMayStay = false)
    {
        QStringList moved;
        // Calling qFail directly records a failure without returning, so every sketch is checked
        // before the names are returned.
        for (const auto& [name, bytes] : sketches) {
            const bool there = QFileInfo::exists(receiverFiles + '/' + name);
            const bool inBackup = QFileInfo::exists(storedBackup() + '/' + name);
            if (!there && !inBackup)
                QTest::qFail(qPrintable(name + " is lost"), __FILE__, __LINE__);
            if (there && inBackup && !copiesMayStay)
                QTest::qFail(qPrintable(name + " is in both places"), __FILE__, __LINE__);
            if ((there && readFile(receiverFiles + '/' + name) != bytes)
                || (inBackup && readFile(storedBackup() + '/' + name) != bytes))
                QTest::qFail(qPrintable(name + " is not whole"), __FILE__, __LINE__);
            // Only sketches in the backup folder alone count as moved; with copiesMayStay a sketch
            // in both places is accepted but not counted.
            if (inBackup && !there)
                moved << name;
        }
        return moved;
    }

private slots:
    void init()
    {
        env = std::make_unique<sketchtest::SketchEnvironment>();
        // Unless served, the receiver and its backing folder are one plain folder, and likewise
        // the destination.
        receiver = receiverFiles = makeFolder(env->path("Pen/My Sketches"));
        destination = destinationFiles = makeFolder(env->path("Local"));
        window = std::make_unique<QWidget>();
        window->resize(640, 480);
        window->show();
        // Parented to the window, which the summary's parent and the dialog's parent are compared
        // against.
        mover = std::make_unique<SketchMover>(window.get());
        sketches.clear();
        addSketch("a.wpi", "sketch a");
        addSketch("b.inkml", "sketch b");
        writeFile(receiverFiles + "/notes.txt", "not a sketch");
        // A folder named like a sketch, holding one; the expected results show that neither it nor
        // c.wpi is moved.
        makeFolder(receiverFiles + "/sub.wpi");
        writeFile(receiverFiles + "/sub.wpi/c.wpi", "sketch c");
    }

    void cleanup()
    {
        // Held reads are let go first, so a move blocked on the served receiver can end while the
        // mover is destroyed.
        if (servedReceiver)
            servedReceiver->releaseReads();
        mover.reset();
        window.reset();
        servedReceiver.reset();
        servedDestination.reset();
        env.reset();
    }

    void backupFolderIsNamedByTheTime_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("name");
        QTest::newRow("evening") << kMoveTime << "/d/sketch_backup_08122026230509042";
        QTest::newRow("morning") << QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5, 6))
                                 << "/d/sketch_backup_02012027030405006";
    }

    void backupFolderIsNamedByTheTime()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, name);
        QCOMPARE(backupFolderPath(QStringLiteral("/d"), when), name);
    }

    void movesTheSketchFilesOnlyAndSaysSo()
    {
        QVERIFY(move());

        // Two prompts: the question before the move and the summary after it.
        QCOMPARE(env->prompt.requests.size(), 2);
        const PromptRequest& question = env->prompt.requests.first();
        QCOMPARE(question.text, "Are you sure you want to move your sketches to \n" + backup() + " folder?");
        QCOMPARE(question.title, QStringLiteral("Scrivet Dravello"));
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(question.defaultButton, QMessageBox::NoButton);
        // "2 of 2": notes.txt and sub.wpi are not counted as sketches.
        QCOMPARE(summary().text, "Sketches moved: 2 of 2\nBackup folder: " + backup());
        QCOMPARE(summary().icon, QMessageBox::Information);
        QCOMPARE(summary().parent, window.get());
        QCOMPARE(summary().details, QString());

        QCOMPARE(movedWhole(), QStringList({"a.wpi", "b.inkml"}));
        QCOMPARE(namesIn(backup()), QStringList({"a.wpi", "b.inkml"}));
        QCOMPARE(namesIn(receiver), QStringList({"notes.txt", "sub.wpi"}));
        QCOMPARE(readFile(receiver + "/sub.wpi/c.wpi"), QByteArray("sketch c"));
    }

    void nothingChangesWithoutAUsableAnswer_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<int>("questions");
        // A cancelled folder choice and the receiver itself (given with a trailing slash) are
        // refused before any question; a cancelled question is the one prompt.
        QTest::newRow("dialog cancelled") << QString() << QMessageBox::Ok << 0;
        QTest::newRow("receiver folder") << QStringLiteral("Pen/My Sketches/") << QMessageBox::Ok << 0;
        QTest::newRow("question cancelled") << QStringLiteral("Local") << QMessageBox::Cancel << 1;
    }

    void nothingChangesWithoutAUsableAnswer()
    {
        QFETCH(QString, chosen);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(int, questions);
        env->prompt.answers << answer;
        // An empty choice stays empty rather than becoming the env root path.
        const QString folder = chosen.isEmpty() ? chosen : env->path(chosen.toStdString());
        QVERIFY(!mover->start(QDir(receiver), folder, kMoveTime));
        QVERIFY(!mover->isMoving());
        QCOMPARE(env->prompt.requests.size(), questions);
        QCOMPARE(namesIn(receiver), QStringList({"a.wpi", "b.inkml", "notes.txt", "sub.wpi"}));
        QVERIFY(QDir(destination).isEmpty());
    }

    // A move that can move nothing says why and leaves no empty backup
    // folder behind.
    void aMoveThatMovesNothingSaysWhyAndLeavesNoFolder_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("text");
        // {receiver} and {backup} are placeholders that the test replaces with the real paths.
        QTest::newRow("no sketches") << "no sketches" << "There are no sketches to move in {receiver}.";
        QTest::newRow("receiver unplugged at the question")
            << "unplugged" << "No sketches were moved: the folder {receiver} cannot be read (it is no longer there).";
        QTest::newRow("backup folder cannot be made")
            << "no destination" << "No sketches were moved: the folder {backup} cannot be created (it is no longer there).";
    }

    void aMoveThatMovesNothingSaysWhyAndLeavesNoFolder()
    {
        QFETCH(QString, fault);
        QFETCH(QString, text);
        if (fault == "no sketches") {
            QVERIFY(QFile::remove(receiver + "/a.wpi") && QFile::remove(receiver + "/b.inkml"));
        } else if (fault == "unplugged") {
            // Removes the receiver while the question is open, so it is gone when the move starts.
            env->prompt.whileAsked = [this](const PromptRequest&) { QDir(receiver).removeRecursively(); };
        } else {
            // With the destination removed, the backup folder cannot be created inside it.
            QVERIFY(QDir(destination).removeRecursively());
        }
        QVERIFY(move());
        QCOMPARE(env->prompt.requests.size(), 2);
        QCOMPARE(summary().text, text.replace("{receiver}", receiver).replace("{backup}", backup()));
        // An empty receiver is information; the other two cases are warnings.
        QCOMPARE(summary().icon, fault == "no sketches" ? QMessageBox::Information : QMessageBox::Warning);
        // Either the destination is gone, or it holds no backup folder.
        QVERIFY(!QFileInfo::exists(destination) || QDir(destination).isEmpty());
    }

    // Each sketch still on the receiver is named with its reason; a copy
    // that could not be removed from the receiver is said to be in the
    // backup folder.
    void sketchesLeftOnTheReceiverAreNamedWithTheirReason_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("moved");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("inBackup");
        const QString copiedOnly =
            "copied to the backup folder, but not removed from the receiver (the disk is read-only)";
        QTest::newRow("unreadable sketch")
            << "unreadable" << QStringList{"a.wpi"}
            << "Sketches moved: 1 of 2\nBackup folder: {backup}\n\nStill on the receiver:\nb.inkml: permission denied"
            << QStringList{"a.wpi"};
        QTest::newRow("read-only receiver")
            << "read-only" << QStringList{}
            << "Sketches moved: 0 of 2\nBackup folder: {backup}\n\nStill on the receiver:\na.wpi: " + copiedOnly
                   + "\nb.inkml: " + copiedOnly
            << QStringList{"a.wpi", "b.inkml"};
        QTest::newRow("copies that differ from the originals")
            << "corrupting destination" << QStringList{}
            << "Sketches moved: 0 of 2\n\nStill on the receiver:\na.wpi: the copy differs from the original\n"
               "b.inkml: the copy differs from the original"
            << QStringList{};
        QTest::newRow("full disk")
            << "full disk" << QStringList{}
            << "Sketches moved: 0 of 2\n\nStill on the receiver:\na.wpi: the file is larger than the disk or a "
               "limit allows\nb.inkml: the file is larger than the disk or a limit allows"
            << QStringList{};
        QTest::newRow("name that is not UTF-8")
            << "name" << QStringList{"a.wpi", "b.inkml"}
            << QString("Sketches moved: 2 of 3\nBackup folder: {backup}\n\nStill on the receiver:\nsketch_")
                   + QChar(QChar::ReplacementCharacter) + ".wpi: its name is not valid UTF-8 text"
            << QStringList{"a.wpi", "b.inkml"};
    }

    void sketchesLeftOnTheReceiverAreNamedWithTheirReason()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, moved);
        QFETCH(QString, text);
        QFETCH(QStringList, inBackup);
        // Held only during the move and reset right after, so the checks below run without the
        // limit.
        std::unique_ptr<testsupport::FileSizeLimit> fullDisk;
        // Raw bytes, not QString, because this file name contains a byte that is not valid UTF-8
        // and must reach the file system as it is.
        const QByteArray unnamable = QFile::encodeName(receiverFiles) + "/sketch_\xe9.wpi";
        if (fault == "unreadable" || fault == "read-only") {
            testsupport::ServedFolder::Options options;
            options.readOnly = fault == "read-only";
            if (!serveReceiver(options))
                QSKIP("no FUSE mount here (needs /dev/fuse and the right to mount)");
            // Re-added because serveReceiver cleared the list and the new receiver starts empty.
            addSketch("a.wpi", "sketch a");
            addSketch("b.inkml", "sketch b");
            if (fault == "unreadable")
                QCOMPARE(::chmod(qPrintable(receiverFiles + "/b.inkml"), 0), 0);
        } else if (fault == "corrupting destination") {
            if (!serveDestination())
                QSKIP("no FUSE mount here (needs /dev/fuse and the right to mount)");
            // The served destination changes the bytes it stores, so every copy differs from its
            // original.
            servedDestination->changeWrittenBytes(true);
        } else if (fault == "full disk") {
            fullDisk = std::make_unique<testsupport::FileSizeLimit>(4);
        } else {
            // Created with fopen on the raw bytes, bypassing Qt's name encoding.
            FILE* file = std::fopen(unnamable.constData(), "w");
            QVERIFY(file && std::fputs("sketch e", file) >= 0 && std::fclose(file) == 0);
        }
        QVERIFY(move());
        fullDisk.reset();

        QCOMPARE(summary().text, text.replace("{backup}", backup()));
        QCOMPARE(summary().icon, QMessageBox::Warning);
        // Read-only copies stay in both places, so that row accepts them there.
        QCOMPARE(movedWhole(fault == "read-only"), moved);
        QCOMPARE(QFileInfo::exists(storedBackup()), !inBackup.isEmpty());
        QCOMPARE(namesIn(storedBackup()), inBackup);
        // The unnamable sketch must still exist under its raw bytes, checked with std::filesystem
        // for that reason.
        if (fault == "name")
            QVERIFY(std::filesystem::exists(unnamable.constData()));
    }

    // A FIFO on the receiver, and a link to one, are no sketch files: the
    // move never waits on them and says why they stay.
    void aFifoOnTheReceiverIsNamedButNeverWaitedOn()
    {
        const std::string fifo = (receiver + "/pipe.wpi").toStdString();
        // The FIFO has a sketch extension, and the link to it has the other one.
        QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
        QVERIFY(QFile::link(receiver + "/pipe.wpi", receiver + "/link.inkml"));
        {
            // Watches the FIFO only around the move; fired() is read before the watchdog goes out
            // of scope.
            const testsupport::FifoWatchdog watchdog(fifo);
            QVERIFY(move());
            QVERIFY2(!watchdog.fired(), "the move waited for the FIFO");
        }
        QCOMPARE(namesIn(backup()), QStringList({"a.wpi", "b.inkml"}));
        QCOMPARE(namesIn(receiver), QStringList({"link.inkml", "notes.txt", "pipe.wpi", "sub.wpi"}));
        // Both count among the 4 sketches by their names but stay on the receiver as not regular
        // files.
        QCOMPARE(summary().text, "Sketches moved: 2 of 4\nBackup folder: " + backup()
                                     + "\n\nStill on the receiver:\nlink.inkml: it is not a regular file\n"
                                       "pipe.wpi: it is not a regular file");
    }

    // The text names the first ten; the details name them all.
    void aLongListIsCutShortInTheTextAndGivenWholeInTheDetails()
    {
        // Served so that chmod 0 actually denies reads.
        if (!serveReceiver())
            QSKIP("no FUSE mount here (needs /dev/fuse and the right to mount)");
        QStringList lines;
        for (int i = 0; i < 12; ++i) {
            const QString name = QStringLiteral("s%1.wpi").arg(i, 2, 10, QLatin1Char('0'));
            addSketch(name, "sketch");
            QCOMPARE(::chmod(qPrintable(receiverFiles + '/' + name), 0), 0);
            lines << name + ": permission denied";
        }
        QVERIFY(move());
        // Twelve names are cut to the first ten in the text plus a count of the other two.
        QCOMPARE(summary().text, "Sketches moved: 0 of 12\n\nStill on the receiver:\n" + lines.mid(0, 10).join('\n')
                                     + "\n... and 2 more, listed in the details");
        QCOMPARE(summary().details, lines.join('\n'));
    }

    // Cancel, by its button or by Escape, stops the move after the sketch
    // in hand: that one is moved whole, the others stay, and the summary
    // counts them.
    void cancelStopsAfterTheSketchInHand_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("Escape key") << true;
    }

    void cancelStopsAfterTheSketchInHand()
    {
        QFETCH(bool, byEscape);
        if (!serveReceiver())
            QSKIP("no FUSE mount here (needs /dev/fuse and the right to mount)");
        addSlowSketches(30);
        QVERIFY(startMove());
        QVERIFY(QTest::qWaitFor([this] { return namesIn(storedBackup()).size() >= 3; }, kMoveEndsWithinMs));
        QDialog* dialog = moveDialog();
        QVERIFY(dialog);
        // Window-modal to the test window, so only that window is blocked.
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->parentWidget(), window.get());
        if (byEscape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        // The dialog stays open with this text until the sketch in hand is finished.
        QCOMPARE(moveDialogText(), QStringLiteral("Stopping after the sketch in hand..."));
        QVERIFY(dialog->isVisible());
        QVERIFY(moveEnded());

        const QStringList moved = movedWhole();
        // Sketches not moved: 30 minus those found only in the backup folder.
        const int left = static_cast<int>(sketches.size()) - moved.size();
        // At least the three seen before Cancel are moved, and at least one stays.
        QVERIFY2(moved.size() >= 3 && left > 0, qPrintable(QString::number(moved.size())));
        QCOMPARE(summary().text, QStringLiteral("Sketches moved: %1 of 30\nBackup folder: %2\n"
                                                "Not moved because the move was cancelled: %3")
                                     .arg(moved.size())
                                     .arg(backup())
                                     .arg(left));
        // The dialog closes once the move has ended.
        QVERIFY(!moveDialog());
    }

    // The window answers throughout: while sketches move, and while the
    // receiver does not answer at all, when the dialog says so.
    void theWindowAnswersWhileSketchesMoveAndWhileTheReceiverStalls()
    {
        if (!serveReceiver())
            QSKIP("no FUSE mount here (needs /dev/fuse and the right to mount)");
        addSlowSketches(20);
        // Made before the move starts, so its longest gap covers the whole move and the stall.
        GuiGapMeter meter;
        QVERIFY(startMove());
        QVERIFY(QTest::qWaitFor([this] { return namesIn(storedBackup()).size() >= 3; }, kMoveEndsWithinMs));
        // Stalls the receiver's reads after three sketches have arrived.
        servedReceiver->holdReads();
        QVERIFY(QTest::qWaitFor([this] { return servedReceiver->readsWaiting() > 0; }, kMoveEndsWithinMs));
        // The dialog must add the waiting line within kWaitingAfterMs, plus a 2-second margin.
        QVERIFY(QTest::qWaitFor(
            [] { return moveDialogText().endsWith("\nWaiting for the receiver to answer..."); },
            SketchMover::kWaitingAfterMs + 2000));
        // The first line still shows the move's progress during the stall.
        QVERIFY(moveDialogText().startsWith("Moving sketch "));
        QVERIFY(moveDialog()->isVisible());
        servedReceiver->releaseReads();
        QVERIFY(moveEnded());
        const double longestGap = meter.longestMs();
        QVERIFY2(longestGap <= testsupport::kLongestGuiGapMs, qPrintable(QString::number(longestGap)));
        // After the stall is released, all 20 sketches arrive whole.
        QCOMPARE(movedWhole().size(), 20);
    }

    // The window goes (the program quits) in the middle of a move: the
    // move stops after the file in hand and nothing is lost.
    void quittingInTheMiddleOfAMoveLosesNothing()
    {
        if (!serveReceiver())
            QSKIP("no FUSE mount here (needs /dev/fuse and the right to mount)");
        addSlowSketches(30);
        QVERIFY(startMove());
        QVERIFY(QTest::qWaitFor([this] { return namesIn(storedBackup()).size() >= 2; }, kMoveEndsWithinMs));
        // Destroys the mover mid-move; when reset returns, no sketch may be lost or left in both
        // places.
        mover.reset();
        const QStringList moved = movedWhole();
        QVERIFY(moved.size() >= 2 && moved.size() < 30);
        // No summary was shown, only the question.
        QCOMPARE(env->prompt.requests.size(), 1); // the question alone
    }

    // A move killed while it copies loses nothing either: the sketches
    // before are in the backup folder only, the one in hand and those
    // after are still on the receiver, and no partial copy is left.
    void aMoveKilledWhileItCopiesLosesNothing()
    {
        // The large c.wpi is the copy under way when the move is killed, as the expected result
        // (a.wpi and b.inkml moved, c and d not) shows.
        addSketch("c.wpi", QByteArray(64 * 1024, 'c'));
        addSketch("d.wpi", "sketch d");
        SketchMoveControl control;
        // Calls moveSketchFiles directly with encoded paths and both name patterns, so no dialog
        // or question takes part.
        const SketchMoveRequest request{QFile::encodeName(receiver), QFile::encodeName(backup()),
                                        {QStringLiteral("*.wpi"), QStringLiteral("*.inkml")}};
        QVERIFY(testsupport::killedMidWrite([&] { moveSketchFiles(request, control); }, 16 * 1024));
        QCOMPARE(movedWhole(), QStringList({"a.wpi", "b.inkml"}));
        QCOMPARE(namesIn(backup()), QStringList({"a.wpi", "b.inkml"}));
    }
};

QTEST_MAIN(TestSketchMover)
#include "tst_sketchmover.moc"
