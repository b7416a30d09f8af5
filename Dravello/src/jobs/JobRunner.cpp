#include "JobRunner.h"

#include "ExitDeadline.h"

#include <QFutureInterface>
#include <QFutureWatcher>

#include <algorithm>
#include <mutex>

#include <sys/resource.h>
#include <unistd.h>

// A job is handed to the pool as a plain function and reports its end
// through a QFutureInterface, whose watcher runs the finished step. (The
// tasks of QtConcurrent::run run code of Qt's headers on the pool's thread
// before the job could order itself after its start, which the thread
// sanitizer reports, since Qt's own locks are hidden from it.)

struct Job::State {
    JobStop stop;
    std::atomic<bool> ended{false};
};

namespace {

// How many steps of niceness the threads of a runner below the GUI get.
constexpr int kNicenessBelowGui = 3;

// Lowers the calling thread's scheduling priority only (on this platform a
// thread's niceness is its own), once per thread.
void lowerPriorityOfThisThread()
{
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    const auto thread = static_cast<id_t>(::gettid());
    ::setpriority(PRIO_PROCESS, thread, ::getpriority(PRIO_PROCESS, thread) + kNicenessBelowGui);
}

// Taken around each hand-over: after a job is made and before its work
// runs, after the work and before the finished step. The pool and the
// watcher order them through Qt's own locks, which the thread sanitizer
// cannot see; this lock says the same in a form it follows. It is reached
// without reading anything of the job, so that the work reads the job only
// once the hand-over is ordered.
void passHandOver()
{
    static std::mutex lock;
    const std::lock_guard<std::mutex> passed(lock);
}

} // namespace

void Job::cancel()
{
    if (m_state)
        m_state->stop.m_requested.store(true, std::memory_order_relaxed);
}

bool Job::isRunning() const
{
    return m_state && !m_state->ended.load();
}

JobRunner::JobRunner(const char* name, int threads, Priority priority) : m_name(name), m_priority(priority)
{
    m_pool.setMaxThreadCount(threads);
}

JobRunner::~JobRunner()
{
    shutdown();
}

void JobRunner::shutdown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    for (const std::weak_ptr<Job::State>& job : m_jobs) {
        if (const std::shared_ptr<Job::State> state = job.lock())
            Job(state).cancel();
    }
    m_jobs.clear();
    const Platform::AwaitedThread awaited(m_name);
    m_pool.waitForDone();
}

Job JobRunner::start(QObject* context, std::function<void(const JobStop&)> work, std::function<void()> finished)
{
    Q_ASSERT(!m_shutDown);
    auto state = std::make_shared<Job::State>();
    m_jobs.erase(std::remove_if(m_jobs.begin(), m_jobs.end(),
                                [](const std::weak_ptr<Job::State>& job) { return job.expired(); }),
                 m_jobs.end());
    m_jobs.push_back(state);

    // Without a context the job ends with its work.
    QFutureInterface<void> end(QFutureInterfaceBase::Started);
    if (context) {
        auto* watcher = new QFutureWatcher<void>(context);
        QObject::connect(watcher, &QObject::destroyed, [state] { state->ended.store(true); });
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                         [watcher, state, finished = std::move(finished)] {
                             passHandOver();
                             state->ended.store(true);
                             watcher->deleteLater();
                             finished();
                         });
        watcher->setFuture(end.future());
    }
    const bool belowGui = m_priority == Priority::belowGui;
    const bool endsWithWork = !context;
    std::function<void()> job = [state, end, belowGui, endsWithWork, work = std::move(work)]() mutable {
        passHandOver();
        if (belowGui)
            lowerPriorityOfThisThread();
        work(state->stop);
        if (endsWithWork)
            state->ended.store(true);
        passHandOver();
        end.reportFinished();
    };
    passHandOver();
    m_pool.start(std::move(job));
    return Job(state);
}
