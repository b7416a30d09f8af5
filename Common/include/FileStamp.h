#ifndef PELM_FILESTAMP_H
#define PELM_FILESTAMP_H

#include <optional>
#include <string>
#include <sys/types.h>

namespace Pelm {

// What tells one version of a file from another: the file it is (device and
// inode), its size and the time it was last modified. A file replaced by
// another, or written to, gets another stamp.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    time_t modifiedSeconds = 0;
    long modifiedNanoseconds = 0;

    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }

    // The stamp of the file at path, links followed; none when there is no
    // regular file there.
    static std::optional<FileStamp> of(const std::string& path);
};

} // namespace Pelm

#endif
