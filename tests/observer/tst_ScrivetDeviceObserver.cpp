/*
 * Drives ScrivetDeviceObserver over a simulated HID backend and a simulated volume backend, with
 * pauses made instant, and checks two things: what the observer announces in the signal log, and
 * what reaches the simulated receiver's wire log. Each test calls start with a settle time, plugs
 * receivers through plug so cleanup can unplug them, and then waits with QTRY on the log or on
 * isReady. Settle times of 20 ms or 1 s let the announcement come. A settle time of 60000 keeps
 * the observer inside it, so commands are tested without the set-up's writes. Cleanup unplugs
 * first and stops the manager before the log and the observer are destroyed.
 */
#include "ManagerForTests.h"
#include "ObserverSignalLog.h"
#include "ObserverWire.h"

#include "Pause.h"
#include "ScrivetDeviceObserver.h"
#include "SimulatedHidBackend.h"
#include "SimulatedReceiver.h"
#include "SimulatedVolumeBackend.h"
#include "TimedWait.h"

#include <QDateTime>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using observerwire::completedWrites;
using observerwire::ReportModeTwo;
using PlatformSim::Bytes;
using PlatformSim::SimulatedHidBackend;
using PlatformSim::SimulatedReceiver;
using PlatformSim::SimulatedVolumeBackend;
using PlatformSim::WireReport;

namespace {

constexpr std::int32_t Vendor = 0x56A;
constexpr std::int32_t Product = 0x221;

// Adds one for each wire-log entry that has the given direction and completion flag; a bool adds 0
// or 1. For example, a silent receiver gives five incomplete entries towards the receiver.
int countTransfers(const SimulatedReceiver& receiver, WireReport::Direction direction,
                   bool completed)
{
    int count = 0;
    for (const WireReport& entry : receiver.wireLog())
        count += entry.direction == direction && entry.completed == completed;
    return count;
}

} // namespace

class TestScrivetDeviceObserver : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void announcesTheReceiverAfterTheSettleTimeWithTheInitialisationOnTheWire();
    void theSettleTimeIsNeverCutShort();
    void removalDuringTheSettleTimeGivesOnlyTheUnplug();
    void aRemovalIsHandledWhileAHandlerOfTheSetUpWaits_data();
    void aRemovalIsHandledWhileAHandlerOfTheSetUpWaits();
    void initialisationSurvivesAReceiverThatFails_data();
    void initialisationSurvivesAReceiverThatFails();
    void aSecondDeviceRestartsTheSettleTime();
    void commandsReachThePresentReceiverOnly();
    void unplugInsideACommandWaitsForIt();
    void plugStormWhileCommandsRun();
    void volumeSignalsCarryTheUtf8PathOfTheLastMount();
    void eventTexts_data();
    void eventTexts();
    void chargerStateTexts_data();
    void chargerStateTexts();

private:
    void start(int settleMs);
    SimulatedHidBackend::DeviceId plug(std::shared_ptr<SimulatedReceiver> device);

    // Made by start and destroyed last in cleanup, so pauses stay instant until the manager has
    // stopped.
    std::unique_ptr<Platform::PauseOverride> instantPauses;
    std::unique_ptr<SimulatedHidBackend> hid;
    std::unique_ptr<SimulatedVolumeBackend> volumes;
    std::shared_ptr<SimulatedReceiver> receiver;
    std::unique_ptr<ScrivetDeviceObserver> observer;
    std::unique_ptr<ObserverSignalLog> log;
    // Ids plugged through plug, which cleanup unplugs.
    std::vector<SimulatedHidBackend::DeviceId> plugged;
};

// The log is attached before the manager starts, so signals about the first device are recorded.
void TestScrivetDeviceObserver::start(int settleMs)
{
    instantPauses = std::make_unique<Platform::PauseOverride>([](std::chrono::microseconds) {});
    hid = std::make_unique<SimulatedHidBackend>();
    volumes = std::make_unique<SimulatedVolumeBackend>();
    receiver = std::make_shared<SimulatedReceiver>();
    observer = std::make_unique<ScrivetDeviceObserver>(nullptr, settleMs);
    log = std::make_unique<ObserverSignalLog>(*observer);
    managerfortests::start(*hid, *volumes, {Vendor, Product}, "Nivok", *observer);
}

void TestScrivetDeviceObserver::cleanup()
{
    // Receivers are unplugged while the manager still runs, so the observer sees the removals; the
    // log then goes before the observer it listens to, and the backends go after it.
    for (auto id : plugged)
        hid->unplug(id);
    plugged.clear();
    managerfortests::stop(); // handles the removals first
    log.reset();
    observer.reset();
    volumes.reset();
    hid.reset();
    instantPauses.reset();
}

SimulatedHidBackend::DeviceId
TestScrivetDeviceObserver::plug(std::shared_ptr<SimulatedReceiver> device)
{
    plugged.push_back(hid->plug(std::move(device), Vendor, Product));
    return plugged.back();
}

void TestScrivetDeviceObserver::
    announcesTheReceiverAfterTheSettleTimeWithTheInitialisationOnTheWire()
{
    // A 1 s settle time leaves room to see the observer ready but still silent before its
    // announcement.
    start(1000);
    const auto id = plug(receiver);
    QTRY_VERIFY(observer->isReady());
    // Opened and waiting: nothing said, nothing sent but the report mode on opening.
    QCOMPARE(log->entries, QStringList());
    QVERIFY(completedWrites(*receiver) == std::vector<Bytes>{ReportModeTwo});

    // After the settle time the log gets the last event, none here, and then the plug, and the
    // wire carries the full initialisation.
    QTRY_COMPARE_WITH_TIMEOUT(log->entries, (QStringList{"event no event", "plug"}), 5000);
    QVERIFY(completedWrites(*receiver) == observerwire::Initialisation);
    // The set-up made exactly two completed reads from the receiver.
    QCOMPARE(countTransfers(*receiver, WireReport::Direction::FromReceiver, true), 2);

    hid->unplug(id);
    QTRY_COMPARE(log->entries, (QStringList{"event no event", "plug", "unplug"}));
    QVERIFY(!observer->isReady());
}

// The settle time of 10 s lasts a tenth of that here. A coarse timer of 1 s
// may end up to 50 ms early, to fall on a multiple of half a second of the
// system's steady clock: due at .11 s past a whole second, it would end at
// .06 s. The receiver is plugged in at that moment.
void TestScrivetDeviceObserver::theSettleTimeIsNeverCutShort()
{
    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    // Waits taken through TimedWait last a tenth, so SettleIntervalMs becomes the 1 s wait
    // described above.
    const TimedWaitOverride tenthOfTheWaits([](milliseconds wait) { return wait / 10; });
    start(ScrivetDeviceObserver::SettleIntervalMs);
    Clock::time_point announced;
    connect(observer.get(), &ScrivetDeviceObserver::HIDDevicePlugSgnl, this,
            [&] { announced = Clock::now(); });
    // Milliseconds past the whole second of the steady clock's count since its epoch.
    const auto intoSecond = [] {
        return std::chrono::duration_cast<milliseconds>(Clock::now().time_since_epoch()).count() %
               1000;
    };
    // Spins until the clock is 100 to 119 ms into a second, the moment the comment above
    // describes.
    while (intoSecond() < 100 || intoSecond() >= 120)
        std::this_thread::sleep_for(milliseconds(1));
    const Clock::time_point plugged = Clock::now();
    plug(receiver);
    // announced keeps its default value until the plug signal's handler sets it.
    QTRY_VERIFY_WITH_TIMEOUT(announced != Clock::time_point(), 5000);
    const auto settled = std::chrono::duration_cast<milliseconds>(announced - plugged);
    qInfo("announced %lld ms after the plug", static_cast<long long>(settled.count()));
    // At least the full 1 s, measured from just before the plug.
    QVERIFY2(settled >= milliseconds(1000), qPrintable(QString::number(settled.count())));
}

void TestScrivetDeviceObserver::removalDuringTheSettleTimeGivesOnlyTheUnplug()
{
    start(1000);
    const auto id = plug(receiver);
    QTRY_VERIFY(observer->isReady());
    hid->unplug(id);
    // Only the unplug, with no event or plug before it.
    QTRY_COMPARE(log->entries, QStringList{"unplug"});
    QTest::qWait(1200); // past the settle time
    QCOMPARE(log->entries, QStringList{"unplug"});
    // Only the report mode set on opening was written, so the initialisation never began.
    QVERIFY(completedWrites(*receiver) == std::vector<Bytes>{ReportModeTwo});
}

// The handlers of the set-up's signals may run an event loop (a message box
// does): meanwhile the device thread still lets go of a receiver that is
// removed, and a receiver gone before its announcement is not announced.
void TestScrivetDeviceObserver::aRemovalIsHandledWhileAHandlerOfTheSetUpWaits_data()
{
    QTest::addColumn<bool>("inTheLastEvent");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("last event") << true << QStringList{"event no event", "unplug"};
    QTest::newRow("announcement") << false << QStringList{"event no event", "plug", "unplug"};
}

void TestScrivetDeviceObserver::aRemovalIsHandledWhileAHandlerOfTheSetUpWaits()
{
    QFETCH(bool, inTheLastEvent);
    QFETCH(QStringList, expected);
    start(20);
    const auto id = plug(receiver);
    bool handled = false;
    bool removedMeanwhile = false;
    // Runs inside the signal's handler: it unplugs the receiver, then spins a nested event loop
    // for up to 2 s until the unplug reaches the log, as a message box would.
    const auto removeAndWait = [&] {
        hid->unplug(id);
        removedMeanwhile = QTest::qWaitFor([&] { return log->entries.contains("unplug"); }, 2000);
        handled = true;
    };
    // In the "last event" row the removal happens before the plug would be announced, so the
    // expected log has no plug.
    if (inTheLastEvent)
        connect(observer.get(), &ScrivetDeviceObserver::sendLastErrorMsgSgnl, this, removeAndWait);
    else
        connect(observer.get(), &ScrivetDeviceObserver::HIDDevicePlugSgnl, this, removeAndWait);
    QTRY_VERIFY_WITH_TIMEOUT(handled, 5000);
    QVERIFY(removedMeanwhile);
    QVERIFY(!observer->isReady());
    // A short wait lets any late signal arrive, so the exact list shows that none came after the
    // unplug.
    QTest::qWait(50);
    QCOMPARE(log->entries, expected);
}

void TestScrivetDeviceObserver::initialisationSurvivesAReceiverThatFails_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("failedWrites");
    QTest::newRow("last event 2") << 0 << QStringList{"event Space filled during work", "plug"}
                                  << 0;
    QTest::newRow("reads fail") << 1 << QStringList{"plug"} << 0;
    // Silent from its opening on: five writes time out, and it is still announced.
    QTest::newRow("silent") << 2 << QStringList{"plug"} << 5;
}

void TestScrivetDeviceObserver::initialisationSurvivesAReceiverThatFails()
{
    QFETCH(int, fault);
    QFETCH(QStringList, expected);
    QFETCH(int, failedWrites);
    start(20);
    // Sets the value under 0x0B to 2; the fault-free row expects the text of event code 2, "Space
    // filled during work".
    receiver->setValue(0x0B, {0x02});
    if (fault == 1)
        receiver->setReadsFail(true);
    if (fault == 2)
        receiver->setSilent(true);
    plug(receiver);
    QTRY_COMPARE_WITH_TIMEOUT(log->entries, expected, 5000);
    // Counts writes to the receiver that did not complete: zero unless the receiver is silent.
    QCOMPARE(countTransfers(*receiver, WireReport::Direction::ToReceiver, false), failedWrites);
}

// The second plug comes during the first receiver's settle time: the first receiver gets only the
// report mode, the second gets six completed writes, and one announcement is made.
void TestScrivetDeviceObserver::aSecondDeviceRestartsTheSettleTime()
{
    start(1000);
    auto second = std::make_shared<SimulatedReceiver>();
    plug(receiver);
    QTRY_VERIFY(observer->isReady());
    plug(second);
    QTRY_COMPARE_WITH_TIMEOUT(log->entries, (QStringList{"event no event", "plug"}), 5000);
    // 400 ms more with no further entries: the second device does not bring a second announcement.
    QTest::qWait(400);
    QCOMPARE(log->entries, (QStringList{"event no event", "plug"}));
    QVERIFY(completedWrites(*receiver) == std::vector<Bytes>{ReportModeTwo});
    QCOMPARE(completedWrites(*second).size(), std::size_t(6));
}

void TestScrivetDeviceObserver::commandsReachThePresentReceiverOnly()
{
    start(60000); // stays in its settle time: commands work there too
    observerwire::primeReceiver(*receiver);
    const auto id = plug(receiver);
    QTRY_VERIFY(observer->isReady());
    // Clears the opening writes so that the comparison sees only the commands.
    receiver->clearWireLog();
    observerwire::sendCommands(*observer);
    // sendCommands checks with QVERIFY, and a failure there returns only from that helper, so the
    // test stops here.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(completedWrites(*receiver) == observerwire::Commands);

    // With reads failing, getBatteryStatus returns an empty string and leaves its state argument
    // as it was.
    receiver->setReadsFail(true);
    auto state = ProtocolHandler::BATTERY_FULL;
    QCOMPARE(observer->getBatteryStatus(state), QString());
    QCOMPARE(state, ProtocolHandler::BATTERY_FULL);

    hid->unplug(id);
    QTRY_COMPARE(log->entries, QStringList{"unplug"});
    // After the unplug every command below fails without touching the wire, so the wire log stays
    // empty.
    receiver->clearWireLog();
    QVERIFY(!observer->setRtc(QDateTime::currentDateTime()));
    QVERIFY(!observer->setPressureThreshold(1));
    unsigned short threshold = 0;
    QVERIFY(!observer->getPressureThreshold(&threshold));
    std::string version;
    QVERIFY(!observer->getFirmwareVersion(version));
    QVERIFY(!observer->restorePressureThresholdFactory());
    QCOMPARE(observer->getBatteryStatus(state), QString());
    QVERIFY(receiver->wireLog().empty());
}

void TestScrivetDeviceObserver::unplugInsideACommandWaitsForIt()
{
    start(60000);
    const auto id = plug(receiver);
    QTRY_VERIFY(observer->isReady());
    // The hook runs inside the transfer: it unplugs the receiver while the command is using it, so
    // the removal is pending until the command ends.
    receiver->setTransferHook([&] {
        hid->unplug(id);
        std::this_thread::sleep_for(
            std::chrono::milliseconds(20)); // the device thread tries to remove it now
    });
    unsigned short threshold = 0;
    // The interrupted command reports failure and the unplug is logged after it; a second call
    // then finds no receiver.
    QVERIFY(!observer->getPressureThreshold(&threshold));
    QTRY_COMPARE(log->entries, QStringList{"unplug"});
    QVERIFY(!observer->getPressureThreshold(&threshold));
}

void TestScrivetDeviceObserver::plugStormWhileCommandsRun()
{
    // A settle time of 1 ms lets plugs be announced within the storm.
    start(1);
    QTRY_COMPARE(hid->activeWatchCount(), 2); // armed before the storm
    std::atomic<bool> done{false};
    // Forty plug and unplug rounds, 0 to 3 ms apart (round % 4), run on their own thread while
    // this thread keeps sending commands and processing events.
    std::thread storm([&] {
        for (int round = 0; round < 40; ++round) {
            const auto id = hid->plug(receiver, Vendor, Product);
            std::this_thread::sleep_for(std::chrono::milliseconds(round % 4));
            hid->unplug(id);
        }
        done = true;
    });
    std::string version;
    unsigned short threshold = 0;
    auto state = ProtocolHandler::ChargerState(0);
    while (!done) {
        observer->getFirmwareVersion(version);
        observer->getPressureThreshold(&threshold);
        observer->getBatteryStatus(state);
        QCoreApplication::processEvents();
    }
    storm.join();
    // Every unplug is logged; there may be fewer plugs, since a receiver removed before its
    // announcement is not announced, and the log must end on an unplug.
    QTRY_COMPARE(log->entries.count("unplug"), 40);
    QTest::qWait(20);
    QVERIFY(!observer->isReady());
    QVERIFY(log->entries.count("plug") <= 40);
    QCOMPARE(log->entries.last(), QString("unplug"));
}

void TestScrivetDeviceObserver::volumeSignalsCarryTheUtf8PathOfTheLastMount()
{
    start(60000);
    // An unmount before any mount logs "unmounted " with an empty path.
    observer->handleDiscUnmounted(); // no mount yet in this run
    const auto id = volumes->appear(
        Platform::VolumeDescription{std::string("NIVOK"), std::string("receiver"),
                                    std::string("/media/Ärger"), std::string("Ärger")});
    // Two entries: the early unmount and the mount.
    QTRY_COMPARE(log->entries.size(), 2);
    volumes->disappear(id);
    // The path arrives decoded as UTF-8, with the Ä kept, and the unmount repeats the last mount's
    // path.
    QTRY_COMPARE(log->entries, (QStringList{"unmounted ", QString::fromUtf8("mounted /media/Ärger"),
                                            QString::fromUtf8("unmounted /media/Ärger")}));
}

void TestScrivetDeviceObserver::eventTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const char* const texts[] = {"no event",
                                 "Not enough space",
                                 "Space filled during work",
                                 "Shut down on time IR out",
                                 "battery exhausted",
                                 "too many files",
                                 "failed to startup - battery low",
                                 "MAX_NUMBER_OF_PELM_EVENTS"};
    // Codes 0 to 7 map to the texts in order; 8 and 255 fall outside that range and give the
    // invalid text.
    for (int code = 0; code < 8; ++code)
        QTest::addRow("%d", code) << code << QString(texts[code]);
    QTest::newRow("8") << 8 << QString("invalid event type");
    QTest::newRow("255") << 255 << QString("invalid event type");
}

void TestScrivetDeviceObserver::eventTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(ScrivetDeviceObserver::eventEnum2Str(ProtocolHandler::ePELM_EVENTS_ENUM(code)), text);
}

void TestScrivetDeviceObserver::chargerStateTexts_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    const QString tooHot =
        "Warning! Your Scrivet receiver is not charging. Receiver temperature is too high";
    // States 6 and 7 share the too-hot warning; 0, 9 and 255 all give the invalid text.
    QTest::newRow("0") << 0 << QString("Invalid battery state");
    QTest::newRow("1") << 1 << QString("Battery not operational");
    QTest::newRow("2") << 2 << QString("Battery is critically low");
    QTest::newRow("3") << 3 << QString("Battery charging");
    QTest::newRow("4") << 4 << QString("Battery full");
    QTest::newRow("5") << 5 << QString("Not charging low current");
    QTest::newRow("6") << 6 << tooHot;
    QTest::newRow("7") << 7 << tooHot;
    QTest::newRow("8")
        << 8
        << QString(
               "Warning! Your Scrivet receiver is not charging. Receiver temperature is too low");
    QTest::newRow("9") << 9 << QString("Invalid battery state");
    QTest::newRow("255") << 255 << QString("Invalid battery state");
}

void TestScrivetDeviceObserver::chargerStateTexts()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QCOMPARE(ScrivetDeviceObserver::ChargerStateToString(ProtocolHandler::ChargerState(state)),
             text);
}

// Runs on a QCoreApplication, with no GUI; the observer and the log need only its event loop.
QTEST_GUILESS_MAIN(TestScrivetDeviceObserver)
#include "tst_ScrivetDeviceObserver.moc"
