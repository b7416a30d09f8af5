/*
 * Carries fixed-size HID report packets between the program and one device opened through a
 * Platform::HidService. The constructor opens the interface and records whether it succeeded; each
 * read and write checks that flag before it touches the interface. Input points are forwarded to
 * the observer, and the mass-storage path is kept as a cached text that is filled on first
 * request.
 */
#include "MacDevice.h"

#include "DeviceInputListener.h"
#include "HidBackend.h"
#include "Packet.h"
#include "Pause.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr std::chrono::milliseconds TransferPause{100};
constexpr std::chrono::milliseconds TransferTimeout{100};

} // namespace

MacDevice::MacDevice(Platform::HidService& service)
    : m_path(service.path()), m_interface(service.open())
{
    // A service that fails to open leaves the object usable but invalid: every transfer then
    // returns false, and setReportMode is skipped.
    m_valid = m_interface != nullptr;
    if (m_valid)
        setReportMode();
}

MacDevice::~MacDevice() = default;

bool MacDevice::writePacket(Packet& packet)
{
    if (!m_valid)
        return false;
    Platform::pause(TransferPause);
    return m_interface->setReport(Platform::HidReportType::Output, Packet::ReportId, packet.data(),
                                  Packet::Size, TransferTimeout);
}

bool MacDevice::readPacket(Packet& packet)
{
    if (!m_valid)
        return false;
    Platform::pause(TransferPause);
    // length goes in as the buffer size and comes back as the number of bytes received, so a reply
    // of n bytes with n below Packet::Size keeps those n and zeroes the rest.
    std::size_t length = Packet::Size;
    if (!m_interface->getReport(Platform::HidReportType::Input, Packet::ReportId, packet.data(),
                                length, TransferTimeout) ||
        length == 0)
        return false;
    // A short reply is taken as far as it came; the rest reads as 0.
    std::fill(packet.data() + length, packet.data() + Packet::Size, 0);
    return true;
}

// An empty cached path triggers setup on each call until a path is stored, and
// resetMassStoragePath empties it again.
std::string MacDevice::getMassStoragePath()
{
    if (m_massStoragePath.empty())
        setupMassStoragePath();
    return m_massStoragePath;
}

void MacDevice::goOnline(DeviceInputListener*) {}

void MacDevice::goOffline() {}

void MacDevice::setupMassStoragePath() {}

void MacDevice::resetMassStoragePath() { m_massStoragePath.clear(); }

// The point goes on only when an observer is set; otherwise it is dropped.
void MacDevice::collectPoint(Pelm::Point& point)
{
    if (m_observer)
        m_observer->handleDeviceInputReady(point);
}

// A null path stores the empty text, so the next getMassStoragePath call asks for setup again.
void MacDevice::setupMassStoragePath(const char* path) { m_massStoragePath = path ? path : ""; }
