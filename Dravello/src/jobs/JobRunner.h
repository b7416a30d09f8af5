#ifndef DRAVELLO_JOBS_JOBRUNNER_H
#define DRAVELLO_JOBS_JOBRUNNER_H

// Work off the GUI thread. A JobRunner owns a pool of threads of its own (a
// QThreadPool) and the jobs queued on it: a job's work runs on one of the
// pool's threads, and its finished step afterwards on the thread of a
// context object (the GUI thread, through a QFutureWatcher), with the work's
// result. With one thread the jobs run one after another, in the order they
// were started.
//
// Cancelling asks a job to stop: its work reads the request through the
// JobStop it is given and decides what to return. A cancelled job still
// ends through its finished step, so that what it made is let go of where
// its owner says; only the context's end drops the finished step (and the
// result with it).
//
// shutdown() (the destructor too) cancels every job and waits for the pool;
// while it waits, the runner's name is among the threads the exit deadline
// names (Platform::AwaitedThread). The runner's methods and the Job handles
// belong to the thread that made the runner.

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// What a job's work reads to learn that it is no longer wanted. Any thread.
class JobStop {
public:
    bool requested() const { return m_requested.load(std::memory_order_relaxed); }

private:
    friend class Job;
    friend class JobRunner;
    std::atomic<bool> m_requested{false};
};

// One started job; an empty handle (default-made) is no job.
class Job {
public:
    Job() = default;

    // Asks the work to stop; nothing happens for a job that ended.
    void cancel();
    // From the start until the finished step runs or is dropped with its
    // context (for a job without a finished step: until its work ends).
    bool isRunning() const;

private:
    friend class JobRunner;
    struct State;
    explicit Job(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::shared_ptr<State> m_state;
};

class JobRunner {
public:
    enum class Priority {
        normal,
        // The pool's threads run below the GUI thread, which gets the
        // processor first, so the window stays live under heavy work.
        belowGui,
    };

    // name: how the exit deadline names the runner's threads; text that
    // lasts until the process ends, such as a literal.
    explicit JobRunner(const char* name, int threads = 1, Priority priority = Priority::normal);
    ~JobRunner();
    JobRunner(const JobRunner&) = delete;
    JobRunner& operator=(const JobRunner&) = delete;

    // Runs work(const JobStop&) on the pool, then finished(result) on the
    // context's thread; for work that returns nothing, finished().
    template <typename Work, typename Finished>
    Job run(QObject* context, Work work, Finished finished);
    // Runs work(const JobStop&) on the pool, with no finished step.
    template <typename Work>
    Job run(Work work);

    // Cancels every job and waits until the pool's work has ended. No job
    // may be started afterwards.
    void shutdown();

private:
    Job start(QObject* context, std::function<void(const JobStop&)> work, std::function<void()> finished);

    const char* m_name;
    Priority m_priority;
    bool m_shutDown = false;
    std::vector<std::weak_ptr<Job::State>> m_jobs;
    QThreadPool m_pool;
};

template <typename Work, typename Finished>
Job JobRunner::run(QObject* context, Work work, Finished finished)
{
    using Result = std::invoke_result_t<Work&, const JobStop&>;
    // Held by pointer, so that functors that can only be moved fit.
    auto body = std::make_shared<Work>(std::move(work));
    auto then = std::make_shared<Finished>(std::move(finished));
    if constexpr (std::is_void_v<Result>) {
        return start(
            context, [body](const JobStop& stop) { (*body)(stop); }, [then] { (*then)(); });
    } else {
        // Written by the work, read by the finished step; the job's
        // hand-over lock orders the two.
        auto result = std::make_shared<std::optional<Result>>();
        return start(
            context, [body, result](const JobStop& stop) { result->emplace((*body)(stop)); },
            [then, result] { (*then)(std::move(**result)); });
    }
}

template <typename Work>
Job JobRunner::run(Work work)
{
    auto body = std::make_shared<Work>(std::move(work));
    return start(
        nullptr, [body](const JobStop& stop) { (*body)(stop); }, nullptr);
}

#endif
