/*
 * Makes overlapping reads of the same sketch file, matched by its stamp, run only once. The first
 * caller registers a Running entry, reads without holding the lock, then publishes the result
 * through finish. Later callers wait on the condition variable until that entry is done or their
 * stopWaiting returns true. wakeWaiters lets outside code have waiters check stopWaiting again.
 */
#include "SharedSketchReads.h"

#include <algorithm>
#include <utility>

struct SharedSketchReads::Running {
    Pelm::FileStamp file;
    bool done = false;
    // Kept for the waiters until the last of them has taken it.
    Read result;
};

SharedSketchReads& SharedSketchReads::instance()
{
    static SharedSketchReads reads;
    return reads;
}

SharedSketchReads::Read SharedSketchReads::read(const Pelm::FileStamp& file,
                                                const std::function<Read()>& read,
                                                const std::function<bool()>& stopWaiting)
{
    std::unique_lock<std::mutex> lock(m_lock);
    // A linear search by stamp; only reads still in progress are listed.
    const auto found = std::find_if(m_running.begin(), m_running.end(),
                                    [&file](const std::shared_ptr<Running>& running) { return running->file == file; });
    if (found != m_running.end()) {
        const std::shared_ptr<Running> running = *found;
        // The shared_ptr copy keeps the entry alive after finish erases it from m_running.
        m_changed.wait(lock, [&] { return running->done || stopWaiting(); });
        return running->done ? running->result : Read();
    }
    auto running = std::make_shared<Running>();
    running->file = file;
    m_running.push_back(running);
    // Released so that the read runs unlocked and other callers can join it meanwhile.
    lock.unlock();
    Read result;
    try {
        result = read();
    } catch (...) {
        // A throwing read still finishes with an empty result, so waiters are not left blocked,
        // and then the exception goes on to this caller.
        finish(*running, Read());
        throw;
    }
    finish(*running, result);
    return result;
}

void SharedSketchReads::finish(Running& running, const Read& result)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        running.result = result;
        running.done = true;
        // Erased here, so a request made later for the same stamp starts a fresh read.
        m_running.erase(std::find_if(m_running.begin(), m_running.end(),
                                     [&running](const std::shared_ptr<Running>& r) { return r.get() == &running; }));
    }
    m_changed.notify_all();
}

void SharedSketchReads::wakeWaiters()
{
    {
        // Taking the lock once means no waiter is between its predicate check and blocking when
        // the notify is sent, so a stopWaiting change made before this call is seen.
        std::lock_guard<std::mutex> lock(m_lock);
    }
    m_changed.notify_all();
}
