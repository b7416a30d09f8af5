/*
 * A single worker thread runs each call that run() hands over, while run() waits on the shared
 * condition variable for at most its timeout. mutex guards pending, busy, result and stopping.
 * busy stays true from hand-over until the call returns, so after a timeout every later run()
 * fails at once until that call finishes.
 */
#include "BoundedCallThread.h"

#include "ExitDeadline.h"

#include <utility>

namespace Platform {

BoundedCallThread::BoundedCallThread(const char* threadName)
    : name(threadName), thread([this] { serve(); }) {}

BoundedCallThread::~BoundedCallThread()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    const AwaitedThread awaited(name);
    thread.join();
}

std::optional<int> BoundedCallThread::run(std::function<int()> call,
                                          std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(mutex);
    if (busy)
        return std::nullopt;
    pending = std::move(call);
    busy = true;
    changed.notify_all();
    if (!changed.wait_for(lock, timeout, [this] { return !busy; }))
        return std::nullopt;
    return result;
}

void BoundedCallThread::serve()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        // Exits only once stopping is set and nothing is pending, so a call handed over before
        // destruction still runs.
        changed.wait(lock, [this] { return pending || stopping; });
        if (!pending)
            return;
        const std::function<int()> call = std::move(pending);
        pending = nullptr;
        lock.unlock();
        const int returned = call();
        lock.lock();
        result = returned;
        busy = false;
        changed.notify_all();
    }
}

} // namespace Platform
