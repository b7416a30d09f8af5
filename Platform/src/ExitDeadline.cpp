#include "ExitDeadline.h"

#include <cstdlib>
#include <cstring>
#include <thread>

#include <unistd.h>

namespace Platform {

namespace {

// The names of the threads being waited for; free entries are null. Plain
// atomics without destructors: the deadline reads them while the process
// destroys its static objects.
constexpr int AwaitedCapacity = 16;
std::atomic<const char*> awaited[AwaitedCapacity];

void writeError(const char* text)
{
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, std::strlen(text));
}

} // namespace

void endProcessWithin(std::chrono::milliseconds limit, int status)
{
    // The thread touches nothing but its own copies and the awaited names.
    std::thread([limit, status] {
        std::this_thread::sleep_for(limit);
        writeError("Dravello: ended without waiting longer for its threads");
        const char* separator = ": ";
        for (const std::atomic<const char*>& entry : awaited) {
            if (const char* name = entry.load()) {
                writeError(separator);
                writeError(name);
                separator = ", ";
            }
        }
        writeError("\n");
        std::_Exit(status);
    }).detach();
}

AwaitedThread::AwaitedThread(const char* name) : m_entry(nullptr)
{
    for (std::atomic<const char*>& entry : awaited) {
        const char* free = nullptr;
        if (entry.compare_exchange_strong(free, name)) {
            m_entry = &entry;
            return;
        }
    }
}

AwaitedThread::~AwaitedThread()
{
    if (m_entry)
        m_entry->store(nullptr);
}

} // namespace Platform
