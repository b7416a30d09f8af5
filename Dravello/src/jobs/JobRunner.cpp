#include "JobRunner.h"

#include "ExitDeadline.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#include <sys/resource.h>
#include <unistd.h>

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

    QFutureWatcher<void>* watcher = nullptr;
    if (context) {
        watcher = new QFutureWatcher<void>(context);
        QObject::connect(watcher, &QObject::destroyed, [state] { state->ended.store(true); });
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                         [watcher, state, finished = std::move(finished)] {
                             { const std::lock_guard<std::mutex> lock(state->handOver); }
                             state->ended.store(true);
                             watcher->deleteLater();
                             finished();
                         });
    }
    const bool belowGui = m_priority == Priority::belowGui;
    const bool endsWithWork = !context;
    const std::lock_guard<std::mutex> lock(state->handOver);
    const QFuture<void> future =
        QtConcurrent::run(&m_pool, [state, belowGui, endsWithWork, work = std::move(work)] {
            { const std::lock_guard<std::mutex> lock(state->handOver); }
            if (belowGui)
                lowerPriorityOfThisThread();
            work(state->stop);
            const std::lock_guard<std::mutex> lock(state->handOver);
            if (endsWithWork)
                state->ended.store(true);
        });
    if (watcher)
        watcher->setFuture(future);
    return Job(state);
}
