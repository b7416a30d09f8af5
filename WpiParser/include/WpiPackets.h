#ifndef PELM_WPIPACKETS_H
#define PELM_WPIPACKETS_H

#include "PacketStream.h"
#include "Property.h"

#include <array>
#include <cstdint>

namespace Pelm {

enum WpiTag : unsigned char {
    FileDescriptorTag = 0x01,
    PhysicalParamsTag = 0x11,
    FileDateTimeTag = 0x31,
    CoordinateTag = 0x61,
    PressureTag = 0x64,
    TiltTag = 0x65,
    TimestampTag = 0xC2,
    StatusTag = 0xF1,
};

// A WPI packet: tag, length code, then length - 2 body bytes; multi-byte
// numbers are big-endian. Each kind has a fixed tag and length.
class BasePacket {
public:
    BasePacket() : length(0), tag(0) {}
    BasePacket(unsigned char tag_, unsigned char length_) : length(length_), tag(tag_) {}

    // Reads the packet's length code and body (the file descriptor reads its
    // tag too); false when the packet is not taken.
    virtual bool readFromStream(PacketStream& stream) = 0;

    // The packet length a length code stands for: the low six bits times
    // 6 to the power of the top two bits.
    static unsigned long calculateLength(unsigned char code) { return lengths[code]; }

    // Reads the length code; true when it gives this kind's length.
    bool processLength(PacketStream& stream)
    {
        unsigned char code = 0;
        return stream.good() && stream.get(code) && calculateLength(code) == length.Get();
    }

    Property<unsigned char> length;
    Property<unsigned char> tag;

protected:
    ~BasePacket() = default;

    // calculateLength of every code, looked up rather than worked out for
    // each of the millions of packets of a sketch.
    static constexpr std::array<unsigned short, 256> lengths = [] {
        std::array<unsigned short, 256> table{};
        const unsigned short multipliers[4] = {1, 6, 36, 216};
        for (unsigned code = 0; code < table.size(); ++code)
            table[code] = static_cast<unsigned short>((code & 0x3Fu) * multipliers[code >> 6]);
        return table;
    }();

    // The length code, then exactly count body bytes.
    bool readBody(PacketStream& stream, unsigned char* out, std::size_t count)
    {
        return processLength(stream) && stream.read(out, count);
    }
};

class FileDescriptor : public BasePacket {
public:
    FileDescriptor();
    bool readFromStream(PacketStream& stream) override;

    std::array<unsigned char, 4> body;
};

// Seven bytes kept as read; nothing interprets them.
class RawBodyPacket : public BasePacket {
public:
    explicit RawBodyPacket(unsigned char tag_);
    bool readFromStream(PacketStream& stream) override;

    std::array<unsigned char, 7> body;
};

class PhysicalParams : public RawBodyPacket {
public:
    PhysicalParams();
};

class FileDateTime : public RawBodyPacket {
public:
    FileDateTime();
};

// The packets below come with every pen sample: they are read inline.

// Position in tenths of a millimetre.
class CoordinatePoint : public BasePacket {
public:
    CoordinatePoint() : BasePacket(CoordinateTag, 6), x(0.0), y(0.0) {}
    bool readFromStream(PacketStream& stream) override
    {
        unsigned char b[4];
        if (!readBody(stream, b, sizeof b))
            return false;
        x.Set((signed16(b[0], b[1]) + 5.0) / 10.0);
        y.Set((signed16(b[2], b[3]) + 2.5) / 5.0);
        return true;
    }

    Property<double> x;
    Property<double> y;

private:
    static int signed16(unsigned char high, unsigned char low)
    {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>((high << 8) | low));
    }
};

class PressureData : public BasePacket {
public:
    PressureData() : BasePacket(PressureTag, 6), pressure(0) {}
    // The raw value of type 6 is kept whole (0..65535): cut to a signed
    // 16-bit number, the upper half would turn into pressures near 2^32 once
    // stored in a point's unsigned field.
    bool readFromStream(PacketStream& stream) override
    {
        unsigned char b[4];
        if (!readBody(stream, b, sizeof b))
            return false;
        const int raw = (b[2] << 8) | b[3];
        switch (b[0]) {
        case 1:
        case 5:
            pressure.Set(raw / 4);
            return true;
        case 6:
            pressure.Set(raw);
            return true;
        default:
            logInvalidType();
            return false;
        }
    }
    void reset() { pressure.Set(0); }

    Property<int> pressure;

private:
    static void logInvalidType();
};

class TiltData : public BasePacket {
public:
    TiltData() : BasePacket(TiltTag, 6), tiltX(0), tiltY(0) {}
    bool readFromStream(PacketStream& stream) override
    {
        unsigned char b[4];
        if (!readBody(stream, b, sizeof b))
            return false;
        tiltX.Set(static_cast<std::int8_t>(b[0]));
        tiltY.Set(static_cast<std::int8_t>(b[1]));
        return true;
    }
    void reset()
    {
        tiltX.Set(0);
        tiltY.Set(0);
    }

    Property<int> tiltX;
    Property<int> tiltY;
};

class TimestampData : public BasePacket {
public:
    TimestampData() : BasePacket(TimestampTag, 6), timestamp(0ul) {}
    bool readFromStream(PacketStream& stream) override
    {
        timestamp.Set(0ul);
        unsigned char b[4];
        if (!readBody(stream, b, sizeof b))
            return false;
        if (b[0] == 0x11)
            timestamp.Set((static_cast<unsigned long>(b[1]) << 16) | (b[2] << 8) | b[3]);
        return true;
    }

    Property<unsigned long> timestamp;
};

// Pen state: bit 7 starts a new layer, bit 0 means the pen is down.
class Status : public BasePacket {
public:
    Status() : BasePacket(StatusTag, 3), flags(0) {}
    bool readFromStream(PacketStream& stream) override
    {
        unsigned char b = 0;
        if (!readBody(stream, &b, 1))
            return false;
        flags.Set(b);
        return true;
    }

    Property<unsigned char> flags;
};

} // namespace Pelm

#endif
