/*
 * Adapts the ink library's file replacement to QIODevice, so Qt writers can stream into a file
 * that is replaced only at commit(). Small writes gather in a 64 KiB buffer, and larger ones go
 * straight to the replacement after the buffer is flushed. commit() flushes the buffer, closes the
 * device and then commits the replacement.
 */
#include "FileReplacementDevice.h"

#include <QFile>

namespace {

// Bytes gathered before they go to the file.
constexpr std::size_t kBufferBytes = 64 * 1024;

} // namespace

FileReplacementDevice::FileReplacementDevice(const QString& path)
    : m_replacement(QFile::encodeName(path).toStdString())
{
}

bool FileReplacementDevice::open(OpenMode mode)
{
    // Only WriteOnly is accepted, and the open fails when the replacement did not open at
    // construction.
    if (mode != WriteOnly || !m_replacement.isOpen())
        return false;
    m_buffer.reserve(kBufferBytes);
    return QIODevice::open(mode);
}

bool FileReplacementDevice::commit()
{
    // pos() counts the bytes accepted so far, so a device that got nothing fails here. It is
    // closed before the replacement commits.
    const bool written = isOpen() && pos() > 0 && writeBuffered();
    close();
    return written && m_replacement.commit();
}

bool FileReplacementDevice::seek(qint64 pos)
{
    // Only a seek to the current position succeeds, which keeps writers from going back.
    return pos == this->pos() && QIODevice::seek(pos);
}

// Reads always fail on this write-only device.
qint64 FileReplacementDevice::readData(char*, qint64) { return -1; }

qint64 FileReplacementDevice::writeData(const char* data, qint64 size)
{
    // The buffer is flushed when the new bytes would overflow it. For example, with 60 KiB
    // buffered an 8 KiB write flushes the 60 KiB first and then buffers the 8 KiB.
    if (m_buffer.size() + static_cast<std::size_t>(size) > kBufferBytes && !writeBuffered())
        return -1;
    // Writes of 64 KiB or more skip the buffer once it is flushed.
    if (static_cast<std::size_t>(size) >= kBufferBytes)
        return m_replacement.write(data, static_cast<std::size_t>(size)) ? size : -1;
    m_buffer.append(data, static_cast<std::size_t>(size));
    return size;
}

bool FileReplacementDevice::writeBuffered()
{
    const bool written = m_replacement.write(m_buffer.data(), m_buffer.size());
    // The buffer is cleared even after a failed write.
    m_buffer.clear();
    return written;
}
