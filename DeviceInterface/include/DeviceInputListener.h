#ifndef DEVICEINTERFACE_DEVICEINPUTLISTENER_H
#define DEVICEINTERFACE_DEVICEINPUTLISTENER_H

#include "Point.h"

// Takes the pen samples that a device collects.
class DeviceInputListener {
public:
    virtual ~DeviceInputListener() = default;

    virtual void handleDeviceInputReady(Pelm::Point point) = 0;
};

#endif
