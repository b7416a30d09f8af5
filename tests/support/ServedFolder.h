#ifndef DRAVELLO_TESTS_SERVEDFOLDER_H
#define DRAVELLO_TESTS_SERVEDFOLDER_H

// A folder that this process serves through FUSE over a backing folder, so
// that a test can give it the faults of a real disk, for root too (tests
// run as root in CI, and root ignores permission bits and may write any
// file): files without read permission cannot be opened, the whole folder
// can be mounted read-only, reads can be slowed down or held until they
// are let go (a receiver that stops answering), and written bytes can be
// changed on their way to the disk. Every file is served past the page
// cache, so what is read back comes from the backing folder. Unusable where
// FUSE is missing or the process may not mount.

#define FUSE_USE_VERSION 31

#include <fuse.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

struct ServedFolderOptions {
    bool readOnly = false; // mounted read-only: nothing can be written or removed
};

class ServedFolder {
public:
    using Options = ServedFolderOptions;

    // Serves root/backing at root/mount.
    explicit ServedFolder(const std::filesystem::path& root, Options options = {})
        : ServedFolder(root / "backing", root / "mount", options)
    {
    }

    // Serves backing at mountPoint (both made when missing).
    ServedFolder(const std::filesystem::path& backing, const std::filesystem::path& mountPoint_, Options options)
        : backingFolder(backing), mountPoint(mountPoint_)
    {
        std::filesystem::create_directories(backingFolder);
        std::filesystem::create_directories(mountPoint);
        static const fuse_operations operations = makeOperations();
        // The signal that tells a handling thread its request was
        // interrupted (the reading process was killed).
        struct sigaction interrupted {};
        interrupted.sa_handler = [](int) {};
        sigaction(SIGUSR1, &interrupted, nullptr);
        char name[] = "served";
        char optionFlag[] = "-o";
        char readOnlyOption[] = "ro";
        char* argv[] = {name, optionFlag, readOnlyOption, nullptr};
        fuse_args args = FUSE_ARGS_INIT(options.readOnly ? 3 : 1, argv);
        fuse = fuse_new(&args, &operations, sizeof operations, this);
        fuse_opt_free_args(&args);
        if (!fuse || fuse_mount(fuse, mountPoint.c_str()) != 0)
            return;
        mounted = true;
        loop = std::thread([this] { fuse_loop_mt(fuse, 0); });
    }

    ~ServedFolder()
    {
        releaseReads();
        if (mounted) {
            fuse_exit(fuse);
            // Unmounted first, the session ends in the kernel and every
            // thread of the loop returns from its read of the session's
            // device before that is closed.
            ::umount2(mountPoint.c_str(), MNT_DETACH);
            loop.join();
            fuse_unmount(fuse);
        }
        if (fuse)
            fuse_destroy(fuse);
    }

    ServedFolder(const ServedFolder&) = delete;
    ServedFolder& operator=(const ServedFolder&) = delete;

    bool usable() const { return mounted; }
    // Where the folder is served; the tests' files go to backing().
    const std::filesystem::path& path() const { return mountPoint; }
    const std::filesystem::path& backing() const { return backingFolder; }

    // Every write that starts at the beginning of a file has its first byte
    // changed: a disk that corrupts what it stores.
    void changeWrittenBytes(bool on) { corruptWrites = on; }

    // Each read takes as long as reading its bytes at this pace takes (0:
    // no longer than it takes).
    void readAtBytesPerSecond(double pace) { readPace = pace; }

    // Reads wait from now on until releaseReads() (or until the reading
    // thread is interrupted, as a killed process's are).
    void holdReads()
    {
        std::lock_guard<std::mutex> lock(mutex);
        readsHeld = true;
    }
    void releaseReads()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            readsHeld = false;
        }
        changed.notify_all();
    }
    // Reads waiting now.
    int readsWaiting() const { return waiting; }

private:
    static ServedFolder& self() { return *static_cast<ServedFolder*>(fuse_get_context()->private_data); }
    static std::string backed(const char* path) { return self().backingFolder.string() + path; }
    static int failure() { return -errno; }

    static bool readable(const std::string& file)
    {
        struct stat status;
        return ::stat(file.c_str(), &status) == 0 && (status.st_mode & 0444) != 0;
    }

    static fuse_operations makeOperations()
    {
        fuse_operations ops{};
        ops.init = [](fuse_conn_info*, fuse_config* config) -> void* {
            config->intr = 1; // a killed reader's request is interrupted
            config->entry_timeout = 0;
            config->attr_timeout = 0;
            config->negative_timeout = 0;
            config->direct_io = 1;
            config->hard_remove = 1;
            return fuse_get_context()->private_data;
        };
        ops.getattr = [](const char* path, struct stat* status, fuse_file_info*) {
            return ::lstat(backed(path).c_str(), status) == 0 ? 0 : failure();
        };
        ops.access = [](const char* path, int mode) {
            const std::string file = backed(path);
            if (::access(file.c_str(), F_OK) != 0)
                return failure();
            return (mode & R_OK) && !readable(file) ? -EACCES : 0;
        };
        ops.readdir = [](const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
                         fuse_readdir_flags) {
            DIR* folder = ::opendir(backed(path).c_str());
            if (!folder)
                return failure();
            while (const dirent* entry = ::readdir(folder))
                fill(buffer, entry->d_name, nullptr, 0, fuse_fill_dir_flags{});
            ::closedir(folder);
            return 0;
        };
        ops.open = [](const char* path, fuse_file_info* file) {
            const std::string name = backed(path);
            if ((file->flags & O_ACCMODE) != O_WRONLY && !readable(name))
                return -EACCES;
            const int fd = ::open(name.c_str(), file->flags & ~O_NONBLOCK);
            if (fd < 0)
                return failure();
            file->fh = static_cast<uint64_t>(fd);
            return 0;
        };
        ops.create = [](const char* path, mode_t mode, fuse_file_info* file) {
            const int fd = ::open(backed(path).c_str(), file->flags, mode);
            if (fd < 0)
                return failure();
            file->fh = static_cast<uint64_t>(fd);
            return 0;
        };
        ops.read = [](const char*, char* buffer, size_t size, off_t offset, fuse_file_info* file) {
            if (!self().waitWhileReadsAreHeld())
                return -EINTR;
            const ssize_t n = ::pread(static_cast<int>(file->fh), buffer, size, offset);
            if (n < 0)
                return failure();
            self().takeTheTimeToRead(static_cast<size_t>(n));
            return static_cast<int>(n);
        };
        ops.write = [](const char*, const char* buffer, size_t size, off_t offset, fuse_file_info* file) {
            std::string bytes(buffer, size);
            if (self().corruptWrites && offset == 0 && size > 0)
                bytes[0] = static_cast<char>(bytes[0] ^ 0x5a);
            const ssize_t n = ::pwrite(static_cast<int>(file->fh), bytes.data(), size, offset);
            return n < 0 ? failure() : static_cast<int>(n);
        };
        ops.fsync = [](const char*, int, fuse_file_info* file) {
            return ::fsync(static_cast<int>(file->fh)) == 0 ? 0 : failure();
        };
        ops.release = [](const char*, fuse_file_info* file) {
            ::close(static_cast<int>(file->fh));
            return 0;
        };
        ops.unlink = [](const char* path) { return ::unlink(backed(path).c_str()) == 0 ? 0 : failure(); };
        ops.mkdir = [](const char* path, mode_t mode) {
            return ::mkdir(backed(path).c_str(), mode) == 0 ? 0 : failure();
        };
        ops.rmdir = [](const char* path) { return ::rmdir(backed(path).c_str()) == 0 ? 0 : failure(); };
        ops.rename = [](const char* from, const char* to, unsigned int flags) {
            if (flags != 0)
                return -EINVAL;
            return ::rename(backed(from).c_str(), backed(to).c_str()) == 0 ? 0 : failure();
        };
        ops.link = [](const char* from, const char* to) {
            return ::link(backed(from).c_str(), backed(to).c_str()) == 0 ? 0 : failure();
        };
        ops.chmod = [](const char* path, mode_t mode, fuse_file_info*) {
            return ::chmod(backed(path).c_str(), mode) == 0 ? 0 : failure();
        };
        ops.truncate = [](const char* path, off_t size, fuse_file_info*) {
            return ::truncate(backed(path).c_str(), size) == 0 ? 0 : failure();
        };
        ops.utimens = [](const char* path, const struct timespec times[2], fuse_file_info*) {
            return ::utimensat(AT_FDCWD, backed(path).c_str(), times, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : failure();
        };
        ops.statfs = [](const char*, struct statvfs* status) {
            return ::statvfs(self().backingFolder.c_str(), status) == 0 ? 0 : failure();
        };
        return ops;
    }

    // False when the read was interrupted while it was held.
    bool waitWhileReadsAreHeld()
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (!readsHeld)
            return true;
        ++waiting;
        while (readsHeld && !fuse_interrupted())
            changed.wait_for(lock, std::chrono::milliseconds(10));
        --waiting;
        return !readsHeld;
    }

    void takeTheTimeToRead(size_t bytes) const
    {
        const double pace = readPace;
        if (pace > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(static_cast<double>(bytes) / pace));
    }

    const std::filesystem::path backingFolder;
    const std::filesystem::path mountPoint;
    struct fuse* fuse = nullptr;
    bool mounted = false;
    std::thread loop;
    std::atomic<bool> corruptWrites{false};
    std::atomic<double> readPace{0.0};
    std::mutex mutex;
    std::condition_variable changed;
    bool readsHeld = false;
    std::atomic<int> waiting{0};
};

} // namespace testsupport

#endif
