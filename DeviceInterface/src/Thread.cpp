/*
 * Runs Run on a std::thread: Start launches it once, Join waits for it, and the destructor joins,
 * so destruction blocks until Run returns.
 */
#include "Thread.h"

#include "ExitDeadline.h"

#include <system_error>

Thread::~Thread() { Join(); }

bool Thread::Start()
{
    if (isStarted())
        return false;
    try {
        // Thread creation can throw system_error; Start then reports false.
        m_handle = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

bool Thread::Join()
{
    if (!m_handle.joinable())
        return false;
    const Platform::AwaitedThread awaited(m_name);
    m_handle.join();
    return true;
}

bool EventProcessingThread::Stop()
{
    if (!isStarted())
        return false;
    // The stop request must make m_eventLoop return, or Join waits forever.
    m_requestStop();
    return Join();
}

void EventProcessingThread::Run() { m_eventLoop(); }
