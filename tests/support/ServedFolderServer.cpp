// The server of a ServedFolder (ServedFolder.h): serves a backing folder
// through FUSE at a mount point, with the faults the test sets in the
// shared controls, until it is ended with SIGTERM (or its parent ends).
//   served_folder_server BACKING MOUNT_POINT CONTROLS_FD [ro]

#define FUSE_USE_VERSION 31

#include "ServedFolder.h"

#include <fuse.h>

#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using testsupport::ServedFolderControls;

// Holds the backing folder and the controls shared with the test. fuse_new receives a pointer to
// it as private data, so the operation lambdas, which capture nothing, reach it through self() and
// keep no state of their own.
class Server {
public:
    Server(std::string backing_, ServedFolderControls* controls_) : backing(std::move(backing_)), controls(controls_) {}

    // The context's private_data is the &server that main passes to fuse_new. init returns that
    // same pointer, so it stays the private data of every later request.
    static Server& self() { return *static_cast<Server*>(fuse_get_context()->private_data); }
    // FUSE paths start with "/", so plain concatenation joins them to the backing folder: backing
    // "/tmp/b" and path "/x.wpi" give "/tmp/b/x.wpi".
    static std::string backed(const char* path) { return self().backing + path; }
    // FUSE expects a negative errno. The call must follow the failed system call directly, before
    // anything else can change errno.
    static int failure() { return -errno; }

    // Judges readability by the mode bits alone, whoever asks. A read bit for owner, group or
    // other is enough: 0600 & 0444 is nonzero, so the file is readable, while 0200 & 0444 is 0, so
    // it is not. This is what lets root be refused.
    static bool readable(const std::string& file)
    {
        struct stat status;
        return ::stat(file.c_str(), &status) == 0 && (status.st_mode & 0444) != 0;
    }

    static fuse_operations makeOperations()
    {
        fuse_operations ops{};
        // The zero timeouts make the kernel ask again for every lookup and attribute, so changes
        // to the backing folder show at once. direct_io sends every read to the read operation
        // below, so holds and pacing apply to each one.
        ops.init = [](fuse_conn_info*, fuse_config* config) -> void* {
            config->intr = 1; // a killed reader's request is interrupted
            config->entry_timeout = 0;
            config->attr_timeout = 0;
            config->negative_timeout = 0;
            config->direct_io = 1;
            config->hard_remove = 1;
            return fuse_get_context()->private_data;
        };
        // lstat reports a symbolic link as itself rather than as its target.
        ops.getattr = [](const char* path, struct stat* status, fuse_file_info*) {
            return ::lstat(backed(path).c_str(), status) == 0 ? 0 : failure();
        };
        // A missing file reports its own errno first. Only read permission is judged, by mode
        // bits; write and execute requests pass.
        ops.access = [](const char* path, int mode) {
            const std::string file = backed(path);
            if (::access(file.c_str(), F_OK) != 0)
                return failure();
            return (mode & R_OK) && !readable(file) ? -EACCES : 0;
        };
        // The offset is ignored and 0 is given to fill, so the whole listing, "." and ".."
        // included, goes out in one call. Null attributes leave them to getattr.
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
        // Write-only opens skip the read check. The descriptor stored in fh is what read, write,
        // fsync and release use.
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
        // Creating makes no readability check; the file gets the caller's flags and mode.
        ops.create = [](const char* path, mode_t mode, fuse_file_info* file) {
            const int fd = ::open(backed(path).c_str(), file->flags, mode);
            if (fd < 0)
                return failure();
            file->fh = static_cast<uint64_t>(fd);
            return 0;
        };
        // A read first waits out any hold, then reads, then sleeps for the bytes it actually got.
        // A read that was interrupted while held ends with EINTR.
        ops.read = [](const char*, char* buffer, size_t size, off_t offset, fuse_file_info* file) {
            if (!self().waitWhileReadsAreHeld())
                return -EINTR;
            const ssize_t n = ::pread(static_cast<int>(file->fh), buffer, size, offset);
            if (n < 0)
                return failure();
            self().takeTheTimeToRead(static_cast<size_t>(n));
            return static_cast<int>(n);
        };
        // The copy is needed because the kernel's buffer is const. XOR with 0x5a always changes
        // the byte: 'A' (0x41) becomes 0x1b. Only writes at offset 0 are changed, so a file
        // written from its start gets exactly one byte changed.
        ops.write = [](const char*, const char* buffer, size_t size, off_t offset, fuse_file_info* file) {
            std::string bytes(buffer, size);
            if (self().controls->corruptWrites && offset == 0 && size > 0)
                bytes[0] = static_cast<char>(bytes[0] ^ 0x5a);
            const ssize_t n = ::pwrite(static_cast<int>(file->fh), bytes.data(), size, offset);
            return n < 0 ? failure() : static_cast<int>(n);
        };
        ops.fsync = [](const char*, int, fuse_file_info* file) {
            return ::fsync(static_cast<int>(file->fh)) == 0 ? 0 : failure();
        };
        // Closes the descriptor that open or create stored; the close's result is not reported.
        ops.release = [](const char*, fuse_file_info* file) {
            ::close(static_cast<int>(file->fh));
            return 0;
        };
        ops.unlink = [](const char* path) { return ::unlink(backed(path).c_str()) == 0 ? 0 : failure(); };
        ops.mkdir = [](const char* path, mode_t mode) {
            return ::mkdir(backed(path).c_str(), mode) == 0 ? 0 : failure();
        };
        ops.rmdir = [](const char* path) { return ::rmdir(backed(path).c_str()) == 0 ? 0 : failure(); };
        // Nonzero flags, such as a no-replace or exchange request, cannot be honoured by plain
        // rename, so they are refused.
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
        // AT_SYMLINK_NOFOLLOW sets the times of a link itself, matching getattr's lstat.
        ops.utimens = [](const char* path, const struct timespec times[2], fuse_file_info*) {
            return ::utimensat(AT_FDCWD, backed(path).c_str(), times, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : failure();
        };
        // Reports the backing folder's file system whatever path is asked.
        ops.statfs = [](const char*, struct statvfs* status) {
            return ::statvfs(self().backing.c_str(), status) == 0 ? 0 : failure();
        };
        return ops;
    }

    // False when the read was interrupted while it was held.
    bool waitWhileReadsAreHeld()
    {
        // Nothing is counted when reads are not held, so readsWaiting shows only reads that are
        // stuck.
        if (!controls->readsHeld)
            return true;
        ++controls->readsWaiting;
        // Polls every 10 ms. fuse_interrupted turns true once the kernel interrupts this request,
        // as it does when the reading process is killed.
        while (controls->readsHeld && !fuse_interrupted())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        --controls->readsWaiting;
        // True only when the test released the hold; false means the loop ended through an
        // interrupt.
        return !controls->readsHeld;
    }

    void takeTheTimeToRead(size_t bytes) const
    {
        // 1000 bytes at 500 bytes per second sleep 2 s. A pace of 0 or less adds no delay.
        const long long pace = controls->readBytesPerSecond;
        if (pace > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(static_cast<double>(bytes) / pace));
    }

    const std::string backing;
    ServedFolderControls* const controls;
};

} // namespace

int main(int argc, char** argv)
{
    // Backing folder, mount point and descriptor are required.
    if (argc < 4)
        return 2;
    // SIGTERM is taken by sigwait below, in this thread alone.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    // The mask is set before any thread starts, so every thread inherits it and SIGTERM stays
    // pending for sigwait here.
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The descriptor number comes from the parent. memfd_create there had no close-on-exec flag,
    // so it survives the spawn and maps the very memory the test sees.
    void* shared = ::mmap(nullptr, sizeof(ServedFolderControls), PROT_READ | PROT_WRITE, MAP_SHARED,
                          std::atoi(argv[3]), 0);
    if (shared == MAP_FAILED)
        return 2;
    // The parent already constructed the controls with placement new, so a cast is enough here.
    auto* controls = static_cast<ServedFolderControls*>(shared);
    // The signal that tells a handling thread its request was interrupted
    // (the reading process was killed).
    struct sigaction interrupted {};
    // With intr set, libfuse signals the handling thread with SIGUSR1. The empty handler keeps
    // that signal from ending the process and still breaks the thread's sleep.
    interrupted.sa_handler = [](int) {};
    sigaction(SIGUSR1, &interrupted, nullptr);

    // Static, so the table outlives the fuse object that points into it.
    static const fuse_operations operations = Server::makeOperations();
    Server server(argv[1], controls);
    char name[] = "served";
    char optionFlag[] = "-o";
    char readOnlyOption[] = "ro";
    char* fuseArgv[] = {name, optionFlag, readOnlyOption, nullptr};
    const bool readOnly = argc > 4 && std::strcmp(argv[4], "ro") == 0;
    // Three arguments pass "-o ro" for a read-only mount; one passes only the name.
    fuse_args args = FUSE_ARGS_INIT(readOnly ? 3 : 1, fuseArgv);
    struct fuse* fuse = fuse_new(&args, &operations, sizeof operations, &server);
    fuse_opt_free_args(&args);
    if (!fuse || fuse_mount(fuse, argv[2]) != 0) {
        // Failed stops the parent's wait at once instead of at its deadline.
        controls->state = ServedFolderControls::failed;
        return 1;
    }
    std::thread loop([fuse] { fuse_loop_mt(fuse, 0); });
    // Set only after the mount and the loop exist, since the parent starts using the folder as
    // soon as it sees this.
    controls->state = ServedFolderControls::serving;
    int signal = 0;
    // Returns on the parent's SIGTERM, or on the one that PR_SET_PDEATHSIG sends when the parent
    // dies.
    sigwait(&ending, &signal);
    fuse_exit(fuse);
    // Unmounted first, the session ends in the kernel and every thread of
    // the loop returns from its read of the session's device before that
    // is closed.
    ::umount2(argv[2], MNT_DETACH);
    loop.join();
    // The mount is already detached; this and fuse_destroy release the session's own resources
    // after every loop thread is done.
    fuse_unmount(fuse);
    fuse_destroy(fuse);
    return 0;
}
