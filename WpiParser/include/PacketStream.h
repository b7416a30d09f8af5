#ifndef PELM_PACKETSTREAM_H
#define PELM_PACKETSTREAM_H

#include <cstddef>
#include <cstring>

namespace Pelm {

// Read cursor over the bytes of a WPI file held in memory. A read that would
// run past the last byte takes nothing and puts the cursor at its end state
// (atEnd() true), so no byte beyond the buffer is ever decoded.
class PacketStream {
public:
    PacketStream(const unsigned char* data, std::size_t size)
        : position(data), limit(data + size), pastEnd(false)
    {
    }

    // True until a read has run past the last byte.
    bool good() const { return !pastEnd; }
    bool atEnd() const { return pastEnd; }

    // One byte as it is.
    bool get(unsigned char& byte)
    {
        if (position == limit)
            return fail();
        byte = *position++;
        return true;
    }

    // One byte after any blanks (0x09 to 0x0D and 0x20), as a text-mode
    // character extraction takes it.
    bool getSkippingBlanks(unsigned char& byte)
    {
        while (position != limit) {
            const unsigned char next = *position++;
            if (!isBlank(next)) {
                byte = next;
                return true;
            }
        }
        return fail();
    }

    // Exactly count bytes, or none.
    bool read(unsigned char* out, std::size_t count)
    {
        if (remaining() < count)
            return fail();
        std::memcpy(out, position, count);
        position += count;
        return true;
    }

    // Moves past count bytes; past the last byte it stops at the end state.
    void skip(std::size_t count)
    {
        if (remaining() < count) {
            position = limit;
            fail();
            return;
        }
        position += count;
    }

    // The next byte to read, and the end of the bytes.
    const unsigned char* cursor() const { return position; }
    const unsigned char* end() const { return limit; }

    static bool isBlank(unsigned char byte)
    {
        constexpr unsigned long long blanks = (1ull << 0x20) | (0x1Full << 0x09);
        return byte <= 0x20 && ((blanks >> byte) & 1u) != 0;
    }

private:

    std::size_t remaining() const { return static_cast<std::size_t>(limit - position); }

    bool fail()
    {
        pastEnd = true;
        return false;
    }

    const unsigned char* position;
    const unsigned char* limit;
    bool pastEnd;
};

} // namespace Pelm

#endif
