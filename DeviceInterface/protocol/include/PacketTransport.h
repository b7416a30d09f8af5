#ifndef DEVICEINTERFACE_PACKETTRANSPORT_H
#define DEVICEINTERFACE_PACKETTRANSPORT_H

class Packet;

// The two report transfers that the receiver's commands travel by.
class PacketTransport {
public:
    virtual ~PacketTransport() = default;

    // One 33-byte report out to the receiver.
    virtual bool writePacket(Packet& packet) = 0;
    // One 33-byte report in from the receiver.
    virtual bool readPacket(Packet& packet) = 0;

protected:
    PacketTransport() = default;
    PacketTransport(const PacketTransport&) = default;
    PacketTransport& operator=(const PacketTransport&) = default;
};

#endif
