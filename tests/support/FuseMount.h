#ifndef DRAVELLO_TESTS_FUSEMOUNT_H
#define DRAVELLO_TESTS_FUSEMOUNT_H

// A file system served by the test (FUSE, high-level interface): the
// operations, with `self` as their private data, mounted at a folder and
// served on threads of their own until the object goes. Link with fuse3.

#ifndef FUSE_USE_VERSION
#define FUSE_USE_VERSION 31
#endif

#include <fuse.h>

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <thread>

namespace testsupport {

class FuseMount {
public:
    FuseMount(const fuse_operations& operations, void* self, const std::filesystem::path& mountPoint_,
              const char* name)
        : mountPoint(mountPoint_)
    {
        char program[64] = {};
        std::snprintf(program, sizeof program, "%s", name);
        char* argv[] = {program, nullptr};
        fuse_args args = FUSE_ARGS_INIT(1, argv);
        fuse = fuse_new(&args, &operations, sizeof operations, self);
        fuse_opt_free_args(&args);
        if (!fuse || fuse_mount(fuse, mountPoint.c_str()) != 0)
            return;
        mounted = true;
        loop = std::thread([this] { fuse_loop_mt(fuse, 0); });
    }

    // The loop ends before the connection closes, so that no thread of it
    // still reads from the connection then. A request wakes the loop, which
    // sees the exit and ends its threads; should the loop have ended before
    // it came, the request is dropped when the connection closes.
    ~FuseMount()
    {
        if (mounted) {
            fuse_exit(fuse);
            std::thread waker([this] {
                struct stat ignored;
                ::stat((mountPoint / ".end-of-the-loop").c_str(), &ignored);
            });
            loop.join();
            fuse_unmount(fuse);
            waker.join();
        }
        if (fuse)
            fuse_destroy(fuse);
    }

    FuseMount(const FuseMount&) = delete;
    FuseMount& operator=(const FuseMount&) = delete;

    bool mounted = false;

private:
    const std::filesystem::path mountPoint;
    struct fuse* fuse = nullptr;
    std::thread loop;
};

} // namespace testsupport

#endif
