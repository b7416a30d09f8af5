/*
 * Tracks the receiver from DeviceManager events and exposes receiver commands to the GUI.
 * Insertion and removal arrive on the device thread and update m_device, m_ready and the insertion
 * count under m_lock. They then post the start or cancel of the settle wait to the GUI thread.
 * When the wait ticks, initDeviceAfterTimeout reads and reports the receiver's last error and
 * resets it. It then unlocks online mode and emits the plug signal. Every command goes through
 * withDevice, which holds the lock for the whole exchange, so a removal cannot clear m_device in
 * the middle of a command.
 */
#include "ScrivetDeviceObserver.h"

#include "Device.h"

#include <QDebug>
#include <QMetaObject>

namespace {

using Guard = std::lock_guard<std::mutex>;

} // namespace

ScrivetDeviceObserver::ScrivetDeviceObserver(QObject* parent, int settleIntervalMs)
    : QObject(parent), m_settleIntervalMs(settleIntervalMs)
{
}

void ScrivetDeviceObserver::handleDeviceInserted(Device* device)
{
    const Guard guard(m_lock);
    // The start is posted to the GUI thread, so the timer begins only after this handler has
    // returned.
    startSettleTimer();
    m_ready = true;
    m_device = device;
    // The count lets initDeviceAfterTimeout tell whether the receiver it began with is still the
    // current one.
    ++m_insertions;
}

void ScrivetDeviceObserver::handleDeviceRemoved(Device*)
{
    {
        const Guard guard(m_lock);
        m_ready = false;
        m_device = nullptr;
        // The cancel is also posted; a tick that is already queued still runs, and timerTick then
        // finds m_ready false and returns.
        stopSettleTimer();
    }
    // This is emitted after the lock is released, because handlers may issue commands that take
    // the lock.
    emit HIDDeviceUnplugSgnl(QStringLiteral("ScrivetDeviceObserver::handleDeviceRemoved"));
}

void ScrivetDeviceObserver::handleDeviceInputReady(Pelm::Point) {}

void ScrivetDeviceObserver::handleDiscMounted(const char* path)
{
    // The path is kept so that the unmount signal can name the volume; before any mount it is
    // empty.
    m_mountPath = QString::fromUtf8(path);
    emit DiscVolumeMountedSgnl(m_mountPath);
}

void ScrivetDeviceObserver::handleDiscUnmounted() { emit DiscVolumeUnMountedSgnl(m_mountPath); }

bool ScrivetDeviceObserver::setRtc(QDateTime dateTime)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    // Each field is narrowed to the protocol's width: the year to 16 bits and the rest to 8 bits.
    // For example, 13:04:09 becomes hour 13, minute 4 and second 9.
    const ProtocolHandler::DateTime clock{
        static_cast<std::uint16_t>(date.year()),  static_cast<std::uint8_t>(date.month()),
        static_cast<std::uint8_t>(date.day()),    static_cast<std::uint8_t>(time.hour()),
        static_cast<std::uint8_t>(time.minute()), static_cast<std::uint8_t>(time.second())};
    return withDevice([&](ProtocolHandler& protocol) { return protocol.setDateTime(clock); });
}

bool ScrivetDeviceObserver::setPressureThreshold(unsigned short threshold)
{
    return withDevice(
        [&](ProtocolHandler& protocol) { return protocol.setPressureThreshold(threshold); });
}

bool ScrivetDeviceObserver::getPressureThreshold(unsigned short* threshold)
{
    // A null pointer fails at once, without locking or touching the receiver.
    return threshold && withDevice([&](ProtocolHandler& protocol) {
               return protocol.getPressureThreshold(*threshold);
           });
}

bool ScrivetDeviceObserver::restorePressureThresholdFactory()
{
    return withDevice([](ProtocolHandler& protocol) { return protocol.Restore2FactorySettigns(); });
}

bool ScrivetDeviceObserver::getFirmwareVersion(std::string& version)
{
    return withDevice([&](ProtocolHandler& protocol) { return protocol.getFirmwareVersion(version); });
}

QString ScrivetDeviceObserver::getBatteryStatus(ProtocolHandler::ChargerState& state)
{
    ProtocolHandler::ChargerState read{};
    const bool done =
        withDevice([&](ProtocolHandler& protocol) { return protocol.getBatteryState(read); });
    // The cached text is replaced on every call and becomes empty when the read fails.
    m_statusText = done ? ChargerStateToString(read) : QString();
    if (done)
        state = read;
    return m_statusText;
}

bool ScrivetDeviceObserver::isReady() const
{
    const Guard guard(m_lock);
    return m_ready;
}

// Values outside the enumerators fall through to the text after the switch. These texts are not
// translated, unlike the charger texts.
QString ScrivetDeviceObserver::eventEnum2Str(ProtocolHandler::ePELM_EVENTS_ENUM event)
{
    switch (event) {
    case ProtocolHandler::NO_EVENT: return QStringLiteral("no event");
    case ProtocolHandler::NOT_ENOUGH_SPACE: return QStringLiteral("Not enough space");
    case ProtocolHandler::SPACE_FILLED_DURING_WORK:
        return QStringLiteral("Space filled during work");
    case ProtocolHandler::SHUT_DOWN_ON_TIME_IR_OUT:
        return QStringLiteral("Shut down on time IR out");
    case ProtocolHandler::BATTERY_EXHAUSTED: return QStringLiteral("battery exhausted");
    case ProtocolHandler::TOO_MANY_FILES: return QStringLiteral("too many files");
    case ProtocolHandler::FAILED_TO_STARTUP_BATTERY_LOW:
        return QStringLiteral("failed to startup - battery low");
    case ProtocolHandler::MAX_NUMBER_OF_PELM_EVENTS:
        return QStringLiteral("MAX_NUMBER_OF_PELM_EVENTS");
    }
    return QStringLiteral("invalid event type");
}

QString ScrivetDeviceObserver::ChargerStateToString(ProtocolHandler::ChargerState state)
{
    switch (state) {
    case ProtocolHandler::BATTERY_NOT_OPERATIONAL: return tr("Battery not operational");
    case ProtocolHandler::BATTERY_CRITICALLY_LOW: return tr("Battery is critically low");
    case ProtocolHandler::BATTERY_CHARGING: return tr("Battery charging");
    case ProtocolHandler::BATTERY_FULL: return tr("Battery full");
    case ProtocolHandler::NOT_CHARGING_LOW_CURRENT: return tr("Not charging low current");
    case ProtocolHandler::NOT_CHARGING_TOO_HOT:
    // Both too-hot states give the same warning.
    case ProtocolHandler::NOT_CHARGING_TOO_HOT_ALSO:
        return tr(
            "Warning! Your Scrivet receiver is not charging. Receiver temperature is too high");
    case ProtocolHandler::NOT_CHARGING_TOO_COLD:
        return tr(
            "Warning! Your Scrivet receiver is not charging. Receiver temperature is too low");
    }
    return tr("Invalid battery state");
}

// Runs in two locked phases separated by the error signal, which is emitted without the lock.
// m_ready true implies a non-null m_device, because insertion sets both and removal clears both.
void ScrivetDeviceObserver::initDeviceAfterTimeout()
{
    unsigned insertion = 0;
    bool lastErrorRead = false;
    ProtocolHandler::ePELM_EVENTS_ENUM event{};
    {
        const Guard guard(m_lock);
        if (!m_ready)
            return;
        insertion = m_insertions;
        m_device->setReportMode();
        // The insertion number is captured so that the second phase can detect a change. For
        // example, if an unplug and a replug during the signal raise the count from 1 to 2, the
        // second phase returns, and the newer receiver's own settle wait sets it up.
        lastErrorRead = ProtocolHandler(m_device).getLastError(event);
    }
    if (lastErrorRead)
        emit sendLastErrorMsgSgnl(eventEnum2Str(event));
    {
        // The handlers may have run an event loop, in which the receiver
        // went (its unplug already told) or another came.
        const Guard guard(m_lock);
        // The error is reset only after it has been reported, and only for the same receiver.
        if (!m_ready || m_insertions != insertion)
            return;
        ProtocolHandler protocol(m_device);
        protocol.resetLastError();
        protocol.unlockOnlineMode();
    }
    emit HIDDevicePlugSgnl(QStringLiteral("ScrivetDeviceObserver::handleDeviceInsertedSlot()"));
}

void ScrivetDeviceObserver::timerTick()
{
    if (!isReady())
        return;
    qDebug() << "ScrivetDeviceObserver :: timerTick";
    // The wait is cancelled before set-up, so it is no longer pending while set-up runs its
    // signals.
    m_settleWait.cancel();
    initDeviceAfterTimeout();
}

template <class Command> bool ScrivetDeviceObserver::withDevice(Command command)
{
    // The lock is held while the command runs, so the device thread's removal waits until the
    // command finishes.
    const Guard guard(m_lock);
    if (!m_device)
        return false;
    ProtocolHandler protocol(m_device);
    return command(protocol);
}

void ScrivetDeviceObserver::startSettleTimer()
{
    // A queued call runs the lambda on this object's thread, the GUI thread, which is the only
    // thread allowed to touch m_settleWait.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_settleWait.start(std::chrono::milliseconds(m_settleIntervalMs), [this] { timerTick(); });
        },
        Qt::QueuedConnection);
}

void ScrivetDeviceObserver::stopSettleTimer()
{
    QMetaObject::invokeMethod(
        this, [this] { m_settleWait.cancel(); }, Qt::QueuedConnection);
}
