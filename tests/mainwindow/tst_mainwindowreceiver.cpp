// The window's side of the receiver, driven through the device manager by
// the simulated receiver and volumes. The observer announces a receiver
// after its settle time, which the window asks to be ten seconds and which
// lasts a thousandth of that here.

#include "DialogTestSupport.h"
#include "DirView.h"
#include "MainWindow.h"
#include "ScrivetDeviceObserver.h"
#include "TimedWait.h"
#include "ui_MainWindow.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// Command bytes whose answers the simulated receiver is given through setValue: the last event it
// reports and its charger state.
constexpr std::uint8_t LastEventCommand = 0x0B;
constexpr std::uint8_t ChargerStateCommand = 0x0E;
// How long plug() waits for the plug signal; the ten-second settle time becomes 10000 / 1000 = 10
// ms under the wait override from init, well inside this.
constexpr int AnnouncedMs = 5000;

// Compared word for word with the prompt's texts, so the two spaces after "shutdown." must stay.
const QString kMemoryFull = "The Scrivet receiver has shutdown.  Please free up receiver memory.";
const QString kCritical = "Battery level is critical, please charge the receiver for at least 30 minutes.";

// The folders the window asked the desktop to show.
class OpenedFolders : public QObject {
    Q_OBJECT

public:
    // Qt then sends every file URL the window asks the desktop to open to open() instead of the
    // desktop; the destructor removes the handler so no later test reaches this object.
    OpenedFolders() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenedFolders() override { QDesktopServices::unsetUrlHandler("file"); }

    QStringList paths;

public slots:
    void open(const QUrl& url) { paths << url.toLocalFile(); }
};

// True only for a pixmap whose every pixel has alpha zero; a label without a pixmap gives false,
// so a pass means the label drew a clear picture rather than dropping it.
bool fullyTransparent(const QLabel& label)
{
    const QImage image = label.pixmap().toImage();
    if (image.isNull())
        return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

// Each test gets a fresh settings environment, simulated backends and window from init, and
// cleanup takes them down again in an order that lets the window stop the device manager before
// its backends are swapped back.
class TestMainWindowReceiver : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void memoryFullBeforeTheMountOpensTheVolumeWhenItMounts();
    void memoryFullAfterTheVolumeWentAwayWaitsForTheNextMount();
    void batteryPollShowsTheStateAndWarnsOncePerConnection();
    void treeFollowsTheVolume();
    void theObserverGoesWithTheWindowAfterTheDeviceThread();

private:
    void plug();
    void unplug();
    void mount();
    void unmount();
    // Calls the battery slot by name instead of waiting for the timer; invokeMethod returns false
    // if the slot is not found, which fails the test.
    void tick() { QVERIFY(QMetaObject::invokeMethod(window.get(), "shootBatteryStatusSlot")); }
    QTimer* batteryTimer() const;
    QLabel* batteryLabel() const;
    QString trayTip() const { return window->findChild<QSystemTrayIcon*>()->toolTip(); }

    std::unique_ptr<dialogtest::SettingsEnvironment> environment;
    std::unique_ptr<Platform::PauseOverride> instantPauses;
    std::unique_ptr<TimedWaitOverride> shortWaits;
    // Every wait the code asked for, before the override shortened it; plug() clears it and checks
    // it.
    std::vector<std::chrono::milliseconds> askedWaits;
    std::unique_ptr<PlatformSim::SimulatedHidBackend> hid;
    std::unique_ptr<PlatformSim::SimulatedVolumeBackend> volumes;
    std::shared_ptr<PlatformSim::SimulatedReceiver> receiver;
    // Set only while plugged or mounted, so cleanup unplugs just a device that is still there.
    std::optional<PlatformSim::SimulatedHidBackend::DeviceId> device;
    std::optional<PlatformSim::SimulatedVolumeBackend::VolumeId> volume;
    std::unique_ptr<OpenedFolders> opened;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QSignalSpy> plugs;
    QString volumePath;
};

void TestMainWindowReceiver::init()
{
    environment = std::make_unique<dialogtest::SettingsEnvironment>();
    QVERIFY(environment->load());
    instantPauses = std::make_unique<Platform::PauseOverride>([](std::chrono::microseconds) {});
    askedWaits.clear();
    shortWaits = std::make_unique<TimedWaitOverride>([this](std::chrono::milliseconds asked) {
        askedWaits.push_back(asked);
        return asked / 1000;
    });
    hid = std::make_unique<PlatformSim::SimulatedHidBackend>();
    volumes = std::make_unique<PlatformSim::SimulatedVolumeBackend>();
    receiver = std::make_shared<PlatformSim::SimulatedReceiver>();
    opened = std::make_unique<OpenedFolders>();
    // The simulated backends are set before the window is built, so it watches them from the
    // start.
    DeviceManager::instance()->setBackends(*hid, *volumes);
    volumePath = QString::fromStdString((environment->system.path() / "Volumes/SCRIVET").string());
    // The receiver's sketch folder exists before any mount, since the tree and the opened folders
    // are expected to point into it.
    QDir().mkpath(volumePath + "/My Sketches");

    window = std::make_unique<MainWindow>();
    QVERIFY(window->init(QString::fromStdString(environment->system.documents().string()),
                         environment->settingsPath));
    // Counts plug announcements; plug() compares against the count before it, so a second plug in
    // one test needs its own announcement.
    plugs = std::make_unique<QSignalSpy>(window.get(), &MainWindow::handleHIDDevicePlugSgnl);
    QCOMPARE(trayTip(), QString("Scrivet Dravello is disconnected"));
}

void TestMainWindowReceiver::cleanup()
{
    // An unplug here gives the window a chance to see the device go before the window itself goes.
    if (device)
        hid->unplug(*device);
    device.reset();
    volume.reset();
    plugs.reset();
    // Only after this are the observer and backends replaced, so the device thread no longer
    // touches the simulated ones when they are reset below.
    window.reset(); // finishes the device manager
    DeviceManager::instance()->registerObserver(nullptr);
    DeviceManager::instance()->setBackends(Platform::defaultHidBackend(), Platform::defaultVolumeBackend());
    opened.reset();
    volumes.reset();
    hid.reset();
    shortWaits.reset();
    instantPauses.reset();
    environment.reset();
}

void TestMainWindowReceiver::plug()
{
    // Waits for both HID watches to be active, so the plug that follows is seen rather than
    // missed.
    QTRY_COMPARE(hid->activeWatchCount(), 2);
    const int before = plugs->count();
    askedWaits.clear();
    device = hid->plug(receiver, dialogtest::ReceiverRig::Vendor, dialogtest::ReceiverRig::Product);
    QTRY_VERIFY_WITH_TIMEOUT(plugs->count() > before, AnnouncedMs);
    // Exactly one wait was asked between plug and announcement, and it was the ten-second settle
    // time.
    QVERIFY(askedWaits == std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(10000)});
}

void TestMainWindowReceiver::unplug()
{
    QSignalSpy unplugs(window.get(), &MainWindow::handleHIDDeviceUnplugSgnl);
    hid->unplug(*device);
    device.reset();
    QTRY_COMPARE(unplugs.count(), 1);
}

void TestMainWindowReceiver::mount()
{
    volume = volumes->appear({"Scrivet", "Receiver", volumePath.toStdString(), "SCRIVET"});
    QTRY_VERIFY(window->receiverVolumeMounted());
}

void TestMainWindowReceiver::unmount()
{
    volumes->disappear(*volume);
    volume.reset();
    QTRY_VERIFY(!window->receiverVolumeMounted());
}

QTimer* TestMainWindowReceiver::batteryTimer() const
{
    // The battery timer is told apart from the window's other direct child timers only by its
    // 30000 ms interval; null if none has it.
    for (QTimer* timer : window->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        if (timer->interval() == 30000)
            return timer;
    return nullptr;
}

QLabel* TestMainWindowReceiver::batteryLabel() const
{
    // The battery label is the first status bar label with a 32 by 24 pixmap or any tooltip.
    for (QLabel* label : window->statusBar()->findChildren<QLabel*>())
        if (label->pixmap().size() == QSize(32, 24) || !label->toolTip().isEmpty())
            return label;
    return nullptr;
}

// Memory reported full at plug, before a volume exists: the critical prompt comes at once, but the
// volume's top folder opens only at the first mount, not at a later one.
void TestMainWindowReceiver::memoryFullBeforeTheMountOpensTheVolumeWhenItMounts()
{
    receiver->setValue(LastEventCommand, {ProtocolHandler::NOT_ENOUGH_SPACE});
    plug();
    QCOMPARE(trayTip(), QString("Scrivet Dravello is connected"));
    QCOMPARE(environment->prompt.texts(), QStringList{kMemoryFull});
    QCOMPARE(environment->prompt.requests.first().icon, QMessageBox::Critical);
    QCOMPARE(opened->paths, QStringList());
    QVERIFY(batteryTimer() && batteryTimer()->isActive());

    mount();
    QCOMPARE(opened->paths, QStringList{volumePath});
    // Only once.
    unmount();
    mount();
    QCOMPARE(opened->paths, QStringList{volumePath});

    unplug();
    // Unplugging resets the tray text, stops the battery poll and leaves no folder history to step
    // through.
    QCOMPARE(trayTip(), QString("Scrivet Dravello is disconnected"));
    QVERIFY(!batteryTimer()->isActive());
    QVERIFY(!window->findChild<QAction*>("actionBack")->isEnabled());
    QVERIFY(!window->findChild<QAction*>("actionForward")->isEnabled());
}

void TestMainWindowReceiver::memoryFullAfterTheVolumeWentAwayWaitsForTheNextMount()
{
    mount();
    // With the volume already mounted, this event opens its sketch folder at once, in native
    // separators, and its top folder again at the next mount.
    receiver->setValue(LastEventCommand, {ProtocolHandler::SPACE_FILLED_DURING_WORK});
    plug();
    QCOMPARE(environment->prompt.texts(), QStringList{kMemoryFull});
    QCOMPARE(opened->paths, QStringList{QDir::toNativeSeparators(volumePath + "/My Sketches")});
    opened->paths.clear();
    unmount();
    mount(); // the volume's top folder at the next mount
    QCOMPARE(opened->paths, QStringList{volumePath});
    opened->paths.clear();

    // The volume goes away; its folder must not be opened any more.
    unmount();
    // An error arriving while no volume is mounted prompts again but opens nothing until the next
    // mount.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "handleDeviceLastErrorSlot", Q_ARG(QString, "NOT ENOUGH SPACE")));
    QCOMPARE(environment->prompt.texts().size(), 2);
    QCOMPARE(opened->paths, QStringList());
    mount();
    QCOMPARE(opened->paths, QStringList{volumePath});
}

// The critical warning appears once per connection: later ticks, even after charging and back to
// critical, add no prompt, and only a new plug warns again.
void TestMainWindowReceiver::batteryPollShowsTheStateAndWarnsOncePerConnection()
{
    receiver->setValue(ChargerStateCommand, {ProtocolHandler::BATTERY_CRITICALLY_LOW});
    plug();
    QLabel* label = nullptr;
    tick();
    // The assignment inside QVERIFY keeps the label for later checks; it exists only after the
    // first tick drew a state.
    QVERIFY(label = batteryLabel());
    QCOMPARE(label->toolTip(), QString("Battery is critically low"));
    QVERIFY(!fullyTransparent(*label));
    QCOMPARE(environment->prompt.texts(), QStringList{kCritical});
    QCOMPARE(environment->prompt.requests.first().icon, QMessageBox::Warning);

    tick();
    receiver->setValue(ChargerStateCommand, {ProtocolHandler::BATTERY_CHARGING});
    tick();
    QCOMPARE(label->toolTip(), QString("Battery charging"));
    receiver->setValue(ChargerStateCommand, {ProtocolHandler::BATTERY_CRITICALLY_LOW});
    tick();
    QCOMPARE(environment->prompt.texts(), QStringList{kCritical});

    // A failed read shows no state at all.
    receiver->setReadsFail(true);
    tick();
    QCOMPARE(label->toolTip(), QString());
    QVERIFY(fullyTransparent(*label));
    receiver->setReadsFail(false);

    unplug();
    QVERIFY(fullyTransparent(*label));
    plug();
    tick();
    QCOMPARE(environment->prompt.texts(), (QStringList{kCritical, kCritical}));
}

void TestMainWindowReceiver::treeFollowsTheVolume()
{
    auto* tree = window->findChild<DirView*>("m_dirtree_view");
    const QString documents = QString::fromStdString(environment->system.documents().string());
    QVERIFY(QDir(documents).exists());
    QCOMPARE(tree->getCurrentDir(), QDir(documents));

    mount();
    const QString sketches = QDir::toNativeSeparators(volumePath + "/My Sketches");
    // Mounting moves the tree to the receiver's sketch folder, in native separators, and leaves a
    // back step to the documents folder.
    QCOMPARE(tree->m_receiverFolder, sketches);
    QCOMPARE(tree->getCurrentDir(), QDir(sketches));
    // Back from the receiver's folder, which unmounting forgets.
    QVERIFY(window->findChild<QAction*>("actionBack")->isEnabled());

    unmount();
    // Unmounting returns the tree to the documents folder and clears both directions of history.
    QCOMPARE(tree->getCurrentDir(), QDir(documents));
    QVERIFY(!window->findChild<QAction*>("actionBack")->isEnabled());
    QVERIFY(!window->findChild<QAction*>("actionForward")->isEnabled());
}

void TestMainWindowReceiver::theObserverGoesWithTheWindowAfterTheDeviceThread()
{
    plug();
    mount();
    QPointer<ScrivetDeviceObserver> observer = window->findChild<ScrivetDeviceObserver*>();
    QVERIFY(observer);
    // What the device layer still watches when the observer goes.
    int hidWatches = -1;
    int volumeSessions = -1;
    // Records what the device layer still watches at the moment the observer is destroyed; zero
    // for both means the watches and sessions ended before the observer went.
    connect(observer, &QObject::destroyed, this, [&] {
        hidWatches = hid->activeWatchCount();
        volumeSessions = volumes->activeSessionCount();
    });
    window.reset();
    QVERIFY(observer.isNull());
    QCOMPARE(hidWatches, 0);
    QCOMPARE(volumeSessions, 0);
}

QTEST_MAIN(TestMainWindowReceiver)
#include "tst_mainwindowreceiver.moc"
