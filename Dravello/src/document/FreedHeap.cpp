#include "FreedHeap.h"

#include "UserPrompt.h"

#include <QThreadPool>

#include <atomic>
#include <malloc.h>

namespace {

// The allocator raises these on its own after large blocks come and go (up
// to 32 MB and 64 MB), after which each thread's heap keeps that much free
// memory for good and large blocks stay in the heaps; fixed, at most this
// much is kept, and larger blocks go back to the system when freed.
constexpr int kLargestKeptBytes = 1 << 20;

const bool thresholdsFixed = mallopt(M_MMAP_THRESHOLD, kLargestKeptBytes) == 1
    && mallopt(M_TRIM_THRESHOLD, kLargestKeptBytes) == 1;

// Free heap below this is left alone: giving it back holds every heap's
// lock meanwhile, and a thread that allocates then waits.
constexpr std::size_t kWorthGivingBack = std::size_t(32) << 20;

std::atomic<bool> runPending{false};

void trimHeap()
{
    if (mallinfo2().fordblks >= kWorthGivingBack)
        malloc_trim(0);
}

} // namespace

void giveBackFreedHeap()
{
    if (!onGuiThread()) {
        trimHeap();
        return;
    }
    if (runPending.exchange(true))
        return;
    QThreadPool::globalInstance()->start([] {
        // Cleared first: what is freed from here on may be missed by this run.
        runPending = false;
        trimHeap();
    });
}
