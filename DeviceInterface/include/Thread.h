#ifndef DEVICEINTERFACE_THREAD_H
#define DEVICEINTERFACE_THREAD_H

#include <functional>
#include <thread>
#include <utility>

// A thread running Run() once.
class Thread {
public:
    // name: what the thread is called while it is joined (ExitDeadline.h);
    // text that lasts until the process ends.
    explicit Thread(const char* name) : m_name(name) {}
    // Joins a thread that was started; stop it before.
    virtual ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts Run() on a new thread; false when one was started and not yet
    // joined, or the thread can't be made.
    bool Start();
    // Ends the thread; the base has nothing to stop.
    virtual bool Stop() { return false; }
    virtual void Run() = 0;

protected:
    // Start() succeeded and the thread was not joined yet.
    bool isStarted() const { return m_handle.joinable(); }
    // Waits for a started thread to end; false when none was started.
    bool Join();

private:
    const char* const m_name;
    std::thread m_handle;
};

// A thread that processes events until it is told to stop: it runs the
// event loop it is given, and stopping asks that loop to return.
class EventProcessingThread : public Thread {
public:
    EventProcessingThread(const char* name, std::function<void()> eventLoop,
                          std::function<void()> requestStop)
        : Thread(name), m_eventLoop(std::move(eventLoop)), m_requestStop(std::move(requestStop))
    {
    }

    // Asks the loop to return and joins; false when the thread was not started.
    bool Stop() override;
    void Run() override;

private:
    const std::function<void()> m_eventLoop;
    const std::function<void()> m_requestStop;
};

#endif
