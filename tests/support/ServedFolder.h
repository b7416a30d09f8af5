#ifndef DRAVELLO_TESTS_SERVEDFOLDER_H
#define DRAVELLO_TESTS_SERVEDFOLDER_H

// A folder served through FUSE over a backing folder, so that a test can
// give it the faults of a real disk, for root too (tests run as root in CI,
// and root ignores permission bits and may write any file): files without
// read permission cannot be opened, the whole folder can be mounted
// read-only, reads can be slowed down or held until they are let go (a
// receiver that stops answering), and written bytes can be changed on
// their way to the disk. Every file is served past the page cache, so what
// is read back comes from the backing folder.
//
// The server is a process of its own (ServedFolderServer.cpp), started
// without the test's preload libraries: a test that dies while it reads
// from the folder cannot wait forever for an answer from itself, and the
// server ends with it. Unusable where FUSE is missing or the server may not
// mount.

#include <sys/mman.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testsupport {

// What the test and the server share, in memory both map.
struct ServedFolderControls {
    enum State { starting, serving, failed };
    std::atomic<int> state{starting};
    std::atomic<int> corruptWrites{0};
    std::atomic<long long> readBytesPerSecond{0};
    std::atomic<int> readsHeld{0};
    std::atomic<int> readsWaiting{0};
};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<long long>::is_always_lock_free,
              "shared between processes");

struct ServedFolderOptions {
    bool readOnly = false; // mounted read-only: nothing can be written or removed
};

#ifdef DRAVELLO_SERVED_FOLDER_SERVER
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
        sharedFile = ::memfd_create("served-folder-controls", 0);
        if (sharedFile < 0 || ::ftruncate(sharedFile, sizeof(ServedFolderControls)) != 0)
            return;
        void* shared = ::mmap(nullptr, sizeof(ServedFolderControls), PROT_READ | PROT_WRITE, MAP_SHARED, sharedFile, 0);
        if (shared == MAP_FAILED)
            return;
        controls = new (shared) ServedFolderControls;
        if (start(options) && waitUntilServing())
            serving = true;
    }

    ~ServedFolder()
    {
        if (server > 0) {
            releaseReads();
            ::kill(server, SIGTERM);
            int status = 0;
            ::waitpid(server, &status, 0);
        }
        if (controls)
            ::munmap(controls, sizeof(ServedFolderControls));
        if (sharedFile >= 0)
            ::close(sharedFile);
    }

    ServedFolder(const ServedFolder&) = delete;
    ServedFolder& operator=(const ServedFolder&) = delete;

    bool usable() const { return serving; }
    // Where the folder is served; the tests' files go to backing().
    const std::filesystem::path& path() const { return mountPoint; }
    const std::filesystem::path& backing() const { return backingFolder; }

    // Every write that starts at the beginning of a file has its first byte
    // changed: a disk that corrupts what it stores.
    void changeWrittenBytes(bool on) { controls->corruptWrites = on; }

    // Each read takes as long as reading its bytes at this pace takes (0:
    // no longer than it takes).
    void readAtBytesPerSecond(long long pace) { controls->readBytesPerSecond = pace; }

    // Reads wait from now on until releaseReads() (or until the reading
    // thread is interrupted, as a killed process's are).
    void holdReads() { controls->readsHeld = 1; }
    void releaseReads() { controls->readsHeld = 0; }
    // Reads waiting now.
    int readsWaiting() const { return controls->readsWaiting; }

private:
    static constexpr std::chrono::seconds kMountWait{10};

    bool start(const Options& options)
    {
        const std::string descriptor = std::to_string(sharedFile);
        std::vector<std::string> arguments{DRAVELLO_SERVED_FOLDER_SERVER, backingFolder.string(), mountPoint.string(),
                                           descriptor};
        if (options.readOnly)
            arguments.emplace_back("ro");
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        // Without the preload libraries of the test (umockdev's, say).
        std::vector<char*> environment;
        for (char** variable = environ; *variable; ++variable)
            if (std::strncmp(*variable, "LD_PRELOAD=", 11) != 0)
                environment.push_back(*variable);
        environment.push_back(nullptr);
        return ::posix_spawn(&server, argv[0], nullptr, nullptr, argv.data(), environment.data()) == 0;
    }

    bool waitUntilServing()
    {
        const auto deadline = std::chrono::steady_clock::now() + kMountWait;
        while (controls->state == ServedFolderControls::starting && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(server, &status, WNOHANG) == server) {
                server = 0;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return controls->state == ServedFolderControls::serving;
    }

    const std::filesystem::path backingFolder;
    const std::filesystem::path mountPoint;
    int sharedFile = -1;
    ServedFolderControls* controls = nullptr;
    pid_t server = 0;
    bool serving = false;
};
#endif

} // namespace testsupport

#endif
