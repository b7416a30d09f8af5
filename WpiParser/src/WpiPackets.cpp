/*
 * Reads the packets whose bodies are decoded here: the file descriptor checks its own tag, reads
 * four body bytes and refuses any coordinate format but 2, while physical parameters and file
 * date/time keep seven bytes as read. PressureData reports an unknown algorithm type through the
 * shared logger.
 */
#include "WpiPackets.h"

#include "Logger.h"

#include <cstdint>

namespace Pelm {

namespace {

const char* const readMethod = "readFromStream";

} // namespace

FileDescriptor::FileDescriptor() : BasePacket(FileDescriptorTag, 6), body{} {}

bool FileDescriptor::readFromStream(PacketStream& stream)
{
    if (!stream.good())
        return false;
    // A failed get leaves first at 0, which fails the tag check, so a stream ending here is
    // refused there.
    unsigned char first = 0;
    stream.get(first);
    if (first != FileDescriptorTag) {
        Logger::WriteLog("FileDescriptor", readMethod,
                         "bad packet tag: 1 expected for file descriptor", Logger::SEVERE);
        return false;
    }
    std::array<unsigned char, 4> read{};
    if (!readBody(stream, read.data(), read.size()))
        return false;
    // The first two bytes are kept even when the format check below refuses the packet.
    body[0] = read[0];
    body[1] = read[1];
    if (read[1] != 2) {
        Logger::WriteLog("FileDescriptor", readMethod,
                         "Invalid coordinate format - currently only cooridnates are supported",
                         Logger::SEVERE);
        return false;
    }
    body[2] = read[2];
    body[3] = read[3];
    return true;
}

// Length 9: tag, length code and the seven body bytes.
RawBodyPacket::RawBodyPacket(unsigned char tag_) : BasePacket(tag_, 9), body{} {}

bool RawBodyPacket::readFromStream(PacketStream& stream)
{
    return readBody(stream, body.data(), body.size());
}

PhysicalParams::PhysicalParams() : RawBodyPacket(PhysicalParamsTag) {}

FileDateTime::FileDateTime() : RawBodyPacket(FileDateTimeTag) {}

void PressureData::logInvalidType()
{
    Logger::WriteLog("PressureData", readMethod, "invalid pressure algorithm type", Logger::WARNING);
}

} // namespace Pelm
