/*
 * A FUSE file system that passes each operation on a path under the mount point through to the
 * same path under the backing folder, working on the real file's descriptor once it is open,
 * except that a write at offset 0 has its first byte stored as '#'. The constructor hands
 * FuseMount the static operation table and this object, and every callback finds the object again
 * through the FUSE context. init turns on direct I/O, so every read and write reaches these
 * callbacks instead of a page cache. Each callback reports a failure as a negated errno.
 */
#ifndef DRAVELLO_TESTS_ALTERINGFOLDER_H
#define DRAVELLO_TESTS_ALTERINGFOLDER_H

// A folder served by the test (FUSE) that holds the files of a backing
// folder and alters what is written to them, as a failing disk or a broken
// file system would: the byte written at the start of a file is stored as
// '#'. Everything else passes through unchanged. Link with fuse3.

#include "FuseMount.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace testsupport {

class AlteringFolder {
public:
    // Serves `backing` at `mountPoint` (both existing folders).
    AlteringFolder(std::filesystem::path backing_, const std::filesystem::path& mountPoint)
        : backing(std::move(backing_)), mount(operations(), this, mountPoint, "altering")
    {
    }

    bool mounted() const { return mount.mounted; }

private:
    // Built once on first use by the immediately called lambda; the table starts zeroed, so any
    // operation not set here stays null and FUSE answers it as not supported.
    static const fuse_operations& operations()
    {
        static const fuse_operations served = [] {
            fuse_operations ops{};
            ops.init = &AlteringFolder::init;
            ops.getattr = &AlteringFolder::getattr;
            ops.readlink = &AlteringFolder::readlink;
            ops.readdir = &AlteringFolder::readdir;
            ops.create = &AlteringFolder::create;
            ops.open = &AlteringFolder::open;
            ops.read = &AlteringFolder::read;
            ops.write = &AlteringFolder::write;
            ops.release = &AlteringFolder::release;
            ops.fsync = &AlteringFolder::fsync;
            ops.rename = &AlteringFolder::rename;
            ops.unlink = &AlteringFolder::unlink;
            ops.link = &AlteringFolder::link;
            ops.chmod = &AlteringFolder::chmod;
            ops.truncate = &AlteringFolder::truncate;
            ops.utimens = &AlteringFolder::utimens;
            ops.statfs = &AlteringFolder::statfs;
            ops.flock = &AlteringFolder::flock;
            return ops;
        }();
        return served;
    }

    // private_data is the pointer given to FuseMount in the constructor (and returned by init),
    // and fuse_get_context is only valid inside a callback.
    static AlteringFolder& self() { return *static_cast<AlteringFolder*>(fuse_get_context()->private_data); }
    // FUSE paths always start with '/', so plain concatenation works, e.g. backing /tmp/b and path
    // /a.wpi give /tmp/b/a.wpi; path's operator/ would let the absolute path replace the backing
    // instead.
    static std::string real(const char* path) { return self().backing.string() + path; }
    // Follows the libfuse rule: a call that failed with -1 becomes -errno, and any other result
    // becomes 0.
    static int result(int done) { return done < 0 ? -errno : 0; }

    static void* init(fuse_conn_info*, fuse_config* config)
    {
        // Every read comes here, so that what was stored is what is read.
        config->direct_io = 1;
        // Inode numbers from lstat are passed through rather than made up by FUSE.
        config->use_ino = 1;
        // An open file that is removed goes at once, as on a disk.
        config->hard_remove = 1;
        return fuse_get_context()->private_data;
    }

    static int getattr(const char* path, struct stat* status, fuse_file_info* file)
    {
        // For an open file the descriptor is asked, so a file removed while open (see hard_remove)
        // still has attributes.
        return result(file ? ::fstat(static_cast<int>(file->fh), status) : ::lstat(real(path).c_str(), status));
    }

    static int readlink(const char* path, char* buffer, size_t size)
    {
        // readlink does not terminate its result, so one byte is kept back for the '\0' FUSE
        // expects; a longer target is cut, e.g. size 4 and target "abcdef" give "abc".
        const ssize_t length = ::readlink(real(path).c_str(), buffer, size - 1);
        if (length < 0)
            return -errno;
        buffer[length] = '\0';
        return 0;
    }

    static int readdir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
                       fuse_readdir_flags)
    {
        DIR* listing = ::opendir(real(path).c_str());
        if (!listing)
            return -errno;
        // The whole listing, "." and ".." included, goes out in one pass with no attributes and
        // offset 0; getattr supplies the attributes later.
        while (const dirent* entry = ::readdir(listing))
            fill(buffer, entry->d_name, nullptr, 0, fuse_fill_dir_flags{});
        ::closedir(listing);
        return 0;
    }

    static int create(const char* path, mode_t mode, fuse_file_info* file)
    {
        // The caller's open flags are passed as given, and the descriptor kept in fh serves every
        // later call on this open file.
        const int fd = ::open(real(path).c_str(), file->flags, mode);
        if (fd < 0)
            return -errno;
        file->fh = static_cast<uint64_t>(fd);
        return 0;
    }

    // The mode only matters with O_CREAT, so a plain open passes 0.
    static int open(const char* path, fuse_file_info* file) { return create(path, 0, file); }

    static int read(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* file)
    {
        const ssize_t got = ::pread(static_cast<int>(file->fh), buffer, size, offset);
        return got < 0 ? -errno : static_cast<int>(got);
    }

    static int write(const char*, const char* data, size_t size, off_t offset, fuse_file_info* file)
    {
        // The data is const, so it is copied before being altered.
        std::string altered(data, size);
        // Only a write at offset 0 is changed, so a file written in several chunks loses only its
        // first byte, e.g. "<?xml" written at 0 is stored as "#?xml"; any later rewrite at offset
        // 0 is altered again.
        if (offset == 0 && size > 0)
            altered[0] = '#';
        // A short pwrite is reported with its own count, so the writer sees it as a short write.
        const ssize_t put = ::pwrite(static_cast<int>(file->fh), altered.data(), size, offset);
        return put < 0 ? -errno : static_cast<int>(put);
    }

    static int release(const char*, fuse_file_info* file) { return result(::close(static_cast<int>(file->fh))); }

    static int fsync(const char*, int, fuse_file_info* file) { return result(::fsync(static_cast<int>(file->fh))); }

    static int rename(const char* from, const char* to, unsigned int flags)
    {
        // Flags such as RENAME_NOREPLACE or RENAME_EXCHANGE are passed through, which plain rename
        // could not do.
        return result(::renameat2(AT_FDCWD, real(from).c_str(), AT_FDCWD, real(to).c_str(), flags));
    }

    static int unlink(const char* path) { return result(::unlink(real(path).c_str())); }
    static int link(const char* from, const char* to) { return result(::link(real(from).c_str(), real(to).c_str())); }

    static int chmod(const char* path, mode_t mode, fuse_file_info* file)
    {
        return result(file ? ::fchmod(static_cast<int>(file->fh), mode) : ::chmod(real(path).c_str(), mode));
    }

    static int truncate(const char* path, off_t size, fuse_file_info* file)
    {
        return result(file ? ::ftruncate(static_cast<int>(file->fh), size) : ::truncate(real(path).c_str(), size));
    }

    static int utimens(const char* path, const timespec times[2], fuse_file_info*)
    {
        // AT_SYMLINK_NOFOLLOW sets the times of a link itself, in keeping with the lstat in
        // getattr.
        return result(::utimensat(AT_FDCWD, real(path).c_str(), times, AT_SYMLINK_NOFOLLOW));
    }

    static int statfs(const char* path, struct statvfs* status) { return result(::statvfs(real(path).c_str(), status)); }

    static int flock(const char*, fuse_file_info* file, int operation)
    {
        // The lock is taken on the backing descriptor, so a lock held through the mount holds on
        // the backing file too.
        return result(::flock(static_cast<int>(file->fh), operation));
    }

    // Declared before mount, so it is set before the mount starts serving callbacks that call
    // real(), and it is destroyed after the mount.
    std::filesystem::path backing;
    FuseMount mount;
};

} // namespace testsupport

#endif
