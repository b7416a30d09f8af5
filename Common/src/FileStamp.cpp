/*
 * Identifies a regular file by device, inode, size and modification time to the nanosecond. Two
 * stamps compare equal only when all five fields match, so a rewrite that keeps the size still
 * shows as a change.
 */
#include "FileStamp.h"

#include <sys/stat.h>

namespace Pelm {

bool FileStamp::operator==(const FileStamp& other) const
{
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedSeconds == other.modifiedSeconds && modifiedNanoseconds == other.modifiedNanoseconds;
}

std::optional<FileStamp> FileStamp::of(const std::string& path)
{
    struct stat status;
    // A failed stat and a path that is not a regular file, such as a directory, both give no
    // stamp.
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileStamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec,
                     status.st_mtim.tv_nsec};
}

} // namespace Pelm
