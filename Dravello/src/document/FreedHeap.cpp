#include "FreedHeap.h"

#include "UserPrompt.h"

#include <QThreadPool>

#include <atomic>
#include <malloc.h>

namespace {

std::atomic<bool> runPending{false};

void trimHeap() { malloc_trim(0); }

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
