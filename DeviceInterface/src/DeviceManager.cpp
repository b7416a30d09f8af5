/*
 * Watches for the receiver in two ways. HID watches on a device thread open a MacDevice and report
 * it inserted or removed. Volume callbacks on init()'s thread report its disk mounted or
 * unmounted, giving a disk that appears unmounted 3 s, measured by m_now, to be mounted. init()
 * listens for volumes, creates the run loop, then starts the thread that arms the watches and runs
 * that loop. finish() posts internalFinish to the loop, joins, then drops the loop and the volume
 * session.
 */
#include "DeviceManager.h"

#include "DeviceObserverInterface.h"
#include "DiskIdentity.h"
#include "HidBackend.h"
#include "Logger.h"
#include "MacDevice.h"
#include "RunLoop.h"
#include "VolumeBackend.h"

#include <algorithm>

namespace {

// How long a volume that appeared without a mount point has to be mounted.
constexpr std::chrono::seconds MountWait{3};

} // namespace

// The single instance lives for the whole process; its destructor calls finish() at exit.
DeviceManager DeviceManager::m_instance;

// The thread's loop and stop request are bound to this object: Start runs processDeviceEvents, and
// Stop calls postFinish.
DeviceManager::DeviceManager()
    : m_hidBackend(&Platform::defaultHidBackend()),
      m_volumeBackend(&Platform::defaultVolumeBackend()), m_now(std::chrono::steady_clock::now),
      m_thread(
          "the device thread", [this] { processDeviceEvents(); }, [this] { postFinish(); })
{
}

DeviceManager::~DeviceManager() { finish(); }

DeviceManager* DeviceManager::instance() { return &m_instance; }

void DeviceManager::setIdentifierList(IdentifierList identifiers)
{
    m_identifiers = std::move(identifiers);
}

void DeviceManager::setVendorName(std::string name) { m_vendorName = std::move(name); }

void DeviceManager::setModelName(std::string name) { m_modelName = std::move(name); }

void DeviceManager::setBackends(Platform::HidBackend& hid, Platform::VolumeBackend& volumes)
{
    m_hidBackend = &hid;
    m_volumeBackend = &volumes;
}

void DeviceManager::setClock(Clock now) { m_now = std::move(now); }

DeviceObserverInterface* DeviceManager::registerObserver(DeviceObserverInterface* observer)
{
    // An atomic store. Every callback loads the observer once into a local, so a concurrent
    // replacement is seen whole.
    m_observer = observer;
    return observer;
}

bool DeviceManager::init()
{
    // m_runLoop serves as the started flag, so a repeated init() leaves the running thread alone.
    if (m_runLoop) // started and not yet finished
        return true;
    startListeningForVolumes();
    // The loop exists before Start, so internalInit on the new thread finds it. If Start fails it
    // is dropped, so a later init() tries again.
    m_runLoop = std::make_unique<Platform::ThreadRunLoop>();
    if (!m_thread.Start())
        m_runLoop.reset();
    return true;
}

bool DeviceManager::finish()
{
    // Stop has the loop run internalFinish and joins. Only then is the run loop released, because
    // the device thread uses it until it ends.
    m_thread.Stop();
    m_runLoop.reset();
    stopListeningForVolumes();
    return true;
}

void DeviceManager::processDeviceEvents()
{
    // When a watch request is refused, the loop never runs; internalFinish still drops the watches
    // that were armed.
    if (!internalInit())
        internalFinish();
}

bool DeviceManager::internalInit()
{
    for (const Identifier& identifier : m_identifiers) {
        // Removals are watched first, so that a receiver pulled out while the
        // present ones are being opened is not missed.
        DeviceMonitorData monitor;
        monitor.terminate = m_hidBackend->watchTerminate(
            identifier.first, identifier.second, *m_runLoop,
            [this](Platform::HidService& service) { onHIDDeviceRemoved(service); });
        if (!monitor.terminate)
            return false;
        monitor.firstMatch = m_hidBackend->watchFirstMatch(
            identifier.first, identifier.second, *m_runLoop,
            [this](Platform::HidService& service) { onHIDDeviceAdded(service); });
        if (!monitor.firstMatch)
            return false;
        m_monitors.push_back(std::move(monitor));
    }
    // Blocks the device thread until internalFinish stops the loop.
    m_runLoop->run();
    return true;
}

bool DeviceManager::internalFinish()
{
    // Destroying the watches ends their notifications before the loop stops.
    m_monitors.clear();
    m_runLoop->stop();
    return true;
}

void DeviceManager::postFinish()
{
    // Posts rather than calls, so the watches are cleared on the device thread that owns them.
    m_runLoop->post([this] { internalFinish(); });
}

bool DeviceManager::isNivokDevice(Platform::HidService& service) const
{
    std::int32_t vendor = 0;
    std::int32_t product = 0;
    if (!service.getVendorAndProduct(vendor, product))
        return false;
    // The service must match one of the configured vendor and product pairs exactly. A service
    // whose ids can't be read never matches.
    return std::find(m_identifiers.begin(), m_identifiers.end(), Identifier(vendor, product)) !=
           m_identifiers.end();
}

void DeviceManager::addNewDevice(Platform::HidService& service)
{
    auto device = std::make_unique<MacDevice>(service);
    // A receiver that failed to open is dropped, and the current device stays.
    if (!device->isValid())
        return;
    // The observer lets go of the previous device before it is destroyed.
    const std::unique_ptr<MacDevice> previous = std::move(m_currentDevice);
    m_currentDevice = std::move(device);
    // The observer hears of the new device first. previous is destroyed only when this function
    // returns.
    if (DeviceObserverInterface* observer = m_observer)
        observer->handleDeviceInserted(m_currentDevice.get());
}

void DeviceManager::removeDevice(Platform::HidService& service)
{
    // Another matching device may go while the current one stays.
    if (!m_currentDevice || m_currentDevice->path() != service.path())
        return;
    // The observer is told while the device still exists; it is destroyed right after.
    if (DeviceObserverInterface* observer = m_observer)
        observer->handleDeviceRemoved(m_currentDevice.get());
    m_currentDevice.reset();
}

void DeviceManager::onHIDDeviceAdded(Platform::HidService& service)
{
    if (isNivokDevice(service))
        addNewDevice(service);
}

void DeviceManager::onHIDDeviceRemoved(Platform::HidService& service)
{
    if (isNivokDevice(service))
        removeDevice(service);
}

void DeviceManager::startListeningForVolumes()
{
    // Volumes can only be watched on a thread that has a run loop. Without one, init() still
    // starts the device thread.
    Platform::RunLoop* loop = Platform::RunLoop::current();
    if (!loop) {
        Pelm::Logger::WriteLog("DeviceManager", "startListeningForVolumes",
                               "no run loop on this thread: volumes are not watched",
                               Pelm::Logger::WARNING);
        return;
    }
    // Each of the three callbacks forwards to its handler: appeared, mounted and removed.
    m_volumeSession = m_volumeBackend->listen(
        *loop, {[this](const Platform::VolumeDescription& disk) { DiskAppeared(disk); },
                [this](const Platform::VolumeDescription& disk) { DiskMounted(disk); },
                [this](const Platform::VolumeDescription& disk) { DiskRemoved(disk); }});
}

void DeviceManager::stopListeningForVolumes()
{
    // Ending the session stops the callbacks; pending mounts are forgotten.
    m_volumeSession.reset();
    m_mountDeadlines.clear();
}

void DeviceManager::DiskAppeared(const Platform::VolumeDescription& description)
{
    if (!isNivokDisk(description, m_vendorName, m_modelName))
        return;
    // A disk that already has a path is reported now. One with only a device node waits for its
    // mount, and one with neither is ignored. For example, a disk appearing at 10 s has a deadline
    // of 13 s.
    if (description.volumePath)
        reportMounted(*description.volumePath);
    else if (description.deviceNode)
        m_mountDeadlines[*description.deviceNode] = m_now() + MountWait;
}

void DeviceManager::DiskMounted(const Platform::VolumeDescription& description)
{
    if (!description.deviceNode || !description.volumePath ||
        !isNivokDisk(description, m_vendorName, m_modelName))
        return;
    // Mounts of disks not waiting, such as ones reported when they appeared, are ignored.
    const auto waiting = m_mountDeadlines.find(*description.deviceNode);
    if (waiting == m_mountDeadlines.end())
        return;
    // The deadline is inclusive: a mount at 13 s is reported, and one at 13.2 s is only logged.
    // The entry goes either way, so a second mount event reports nothing.
    const bool inTime = m_now() <= waiting->second;
    m_mountDeadlines.erase(waiting);
    if (inTime)
        reportMounted(*description.volumePath);
    else
        Pelm::Logger::WriteLog("DeviceManager", "DiskMounted",
                               "the receiver's volume was mounted more than 3 s after it "
                               "appeared and is not shown",
                               Pelm::Logger::WARNING);
}

void DeviceManager::DiskRemoved(const Platform::VolumeDescription& description)
{
    // Removal cancels a pending mount whatever the disk is; erasing an unknown node does nothing.
    if (description.deviceNode)
        m_mountDeadlines.erase(*description.deviceNode);
    DeviceObserverInterface* observer = m_observer;
    // Unmounted is reported for any receiver disk that goes, even one never reported as mounted.
    if (observer && isNivokDisk(description, m_vendorName, m_modelName))
        observer->handleDiscUnmounted();
}

void DeviceManager::reportMounted(const std::string& path)
{
    DeviceObserverInterface* observer = m_observer;
    // Paths that isUsableVolumePath rejects are dropped without a log. The text passed is valid
    // only during the call.
    if (observer && isUsableVolumePath(path))
        observer->handleDiscMounted(path.c_str());
}
