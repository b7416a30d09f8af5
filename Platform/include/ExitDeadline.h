#ifndef PLATFORM_EXITDEADLINE_H
#define PLATFORM_EXITDEADLINE_H

// The way out of the program once its event loop has ended. The clean-up
// that follows waits for worker threads, and some may not end soon: a
// transfer the receiver never answers, a reader deep in a huge or hostile
// file. Nothing the user asked to keep is being written by then, so the
// process does not wait for them past a deadline.

#include <atomic>
#include <chrono>

namespace Platform {

// Ends the process with `status` once `limit` has passed, unless it has
// ended by itself before; the note it leaves on the standard error names the
// threads still awaited then. Returns at once; callable once per process.
void endProcessWithin(std::chrono::milliseconds limit, int status);

// Names, while it lives, a thread that is being waited for to end.
class AwaitedThread {
public:
    // name: text that lasts until the process ends, such as a literal.
    explicit AwaitedThread(const char* name);
    ~AwaitedThread();
    AwaitedThread(const AwaitedThread&) = delete;
    AwaitedThread& operator=(const AwaitedThread&) = delete;

private:
    std::atomic<const char*>* m_entry; // null when too many are awaited at once
};

} // namespace Platform

#endif
