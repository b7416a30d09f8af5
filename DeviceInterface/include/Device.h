#ifndef DEVICEINTERFACE_DEVICE_H
#define DEVICEINTERFACE_DEVICE_H

#include "PacketTransport.h"
#include "ProtocolHandler.h"

#include <string>

class DeviceInputListener;

namespace Pelm {
class Point;
}

// A receiver the program can send commands to: the report transfers, and
// the device's own set-up.
class Device : public PacketTransport {
public:
    Device() = default;
    virtual ~Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    virtual std::string getMassStoragePath() = 0;
    virtual void goOnline(DeviceInputListener* listener) = 0;
    virtual void goOffline() = 0;
    virtual void setupMassStoragePath() = 0;
    virtual void resetMassStoragePath() = 0;
    virtual void collectPoint(Pelm::Point& point) = 0;

    // Sends the device's report mode.
    virtual bool setReportMode();

protected:
    OSInputCaps m_reportMode = OSInputCapsDefault;
};

#endif
