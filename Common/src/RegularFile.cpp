#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Pelm {

RegularFile::RegularFile(const char* path)
{
    if (!path) {
        error = ENOENT;
        return;
    }
    const int opened = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened < 0) {
        error = errno;
        return;
    }
    struct stat status;
    if (::fstat(opened, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) {
        error = FileError::notRegularFile;
        ::close(opened);
        return;
    }
    const int flags = ::fcntl(opened, F_GETFL);
    if (flags < 0 || ::fcntl(opened, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error = errno;
        ::close(opened);
        return;
    }
    fd = opened;
    bytes = static_cast<std::uint64_t>(status.st_size);
}

RegularFile::~RegularFile()
{
    if (fd >= 0)
        ::close(fd);
}

namespace {

// Fills size bytes of data from the descriptor's position on, fewer at the
// end of the file; filled tells how many. False when a read fails.
bool fill(int fd, char* data, std::size_t size, std::size_t& filled)
{
    filled = 0;
    while (filled < size) {
        const ssize_t n = ::read(fd, data + filled, size - filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    return true;
}

// The same for the whole of buffer, which ends shorter at the end of the file.
bool fill(int fd, std::string& buffer)
{
    std::size_t filled = 0;
    const bool read = fill(fd, buffer.data(), buffer.size(), filled);
    buffer.resize(filled);
    return read;
}

} // namespace

bool RegularFile::readAll(std::string& content, std::uint64_t maxBytes) const
{
    if (fd < 0 || bytes > maxBytes)
        return false;
    content.resize(static_cast<std::size_t>(bytes));
    return fill(fd, content);
}

bool RegularFile::readAll(char* buffer, std::size_t capacity, std::size_t& size) const
{
    size = 0;
    return fd >= 0 && bytes <= capacity && fill(fd, buffer, static_cast<std::size_t>(bytes), size);
}

bool RegularFile::readChunk(std::string& chunk, std::size_t bytes) const
{
    chunk.clear();
    if (fd < 0)
        return false;
    chunk.resize(bytes);
    return fill(fd, chunk);
}

} // namespace Pelm
