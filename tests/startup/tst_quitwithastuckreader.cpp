// The program quits while a reader of the loader is stuck in a sketch file:
// the browsed folder is a file system served by this test (as a stalled
// network share would be) whose reads do not answer. The process ends within
// a second of the quit all the same.

#include "EnvironmentOverride.h"
#include "FakeSystemRoot.h"
#include "ProgramRun.h"
#include "ServedFolder.h"

#include <QScopeGuard>
#include <QtTest>

#include <fstream>

using testsupport::FakeSystemRoot;
using testsupport::ProgramRun;

namespace {

const std::filesystem::path kProgram = DRAVELLO_PROGRAM;

} // namespace

class TestQuitWithAStuckReader : public QObject {
    Q_OBJECT

    // The program is found by name, as from a shell.
    testsupport::EnvironmentOverride path{"PATH", (kProgram.parent_path().string() + ":/usr/bin:/bin").c_str()};

private slots:
    void theProcessEndsWithinASecondOfTheQuit();
};

void TestQuitWithAStuckReader::theProcessEndsWithinASecondOfTheQuit()
{
    FakeSystemRoot system;
    system.installProgramData();
    // The documents folder holds one sketch file, whose reads wait until
    // they are released or the reading thread is killed.
    auto documents = std::make_unique<testsupport::ServedFolder>(system.path() / "served", system.documents(),
                                                                 testsupport::ServedFolder::Options());
    if (!documents->usable())
        QSKIP("no FUSE mount here (needs /dev/fuse and the right to mount)");
    std::ofstream(documents->backing() / "a.inkml") << std::string(4096, ' ');
    documents->holdReads();
    std::unique_ptr<ProgramRun> run = std::make_unique<ProgramRun>(
        kProgram, system.path(), std::vector<std::string>{},
        testsupport::programEnvironment(
            system, {"HOME=" + system.homeFolder().string(), "DRAVELLO_TEST_QUIT_MS=2000"}));
    QVERIFY(run->started);
    // A program still reading is let go before it is killed.
    const auto releaseFirst = qScopeGuard([&documents] { documents->releaseReads(); });
    QTRY_VERIFY_WITH_TIMEOUT(run->lineTime("test quit") || !run->running(), 30000);
    const auto quit = run->lineTime("test quit");
    QVERIFY2(quit, run->errors().c_str());
    QVERIFY2(documents->readsWaiting() > 0, "no reader was stuck at the quit");
    QTRY_VERIFY_WITH_TIMEOUT(!run->running(), 10000);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(*run->ended - *quit);
    qInfo("the process ended %lld ms after the quit", static_cast<long long>(took.count()));
    QCOMPARE(run->exitCode, 0);
    QVERIFY2(took.count() < 1000, run->errors().c_str());
}

QTEST_GUILESS_MAIN(TestQuitWithAStuckReader)
#include "tst_quitwithastuckreader.moc"
