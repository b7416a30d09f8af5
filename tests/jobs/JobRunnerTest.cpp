/*
 * Tests JobRunner, which runs work on its own threads and then hands the work's result to a
 * finished step on the caller's thread through the Qt event loop; for that reason each test first
 * builds the single QCoreApplication. Jobs started on one runner work and finish in the order they
 * started. Cancelling sets the JobStop that looping work polls, and destroying the context drops
 * the finished step. Shutdown cancels every job, queued ones included, and waits for their work. A
 * runner's priority changes only its own threads' niceness, and a death test checks that a
 * shutdown stuck past the exit deadline ends the process and names the runner.
 */
#include "ExitDeadline.h"
#include "JobRunner.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The finished steps need an event loop on this thread.
void needApplication()
{
    // These are static because QCoreApplication keeps references to argc and argv, so they must
    // outlive it; the static application is built once, on the first call, and lives until the
    // process ends.
    static int argc = 1;
    static char name[] = "test_jobs";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

bool waitFor(const std::function<bool()>& condition)
{
    // qWaitFor processes events while it polls, which is what lets queued finished steps run on
    // this thread; it returns false if the condition still fails after 10000 ms.
    return QTest::qWaitFor(condition, 10000);
}

// Work that runs until it is asked to stop.
int untilStopped(const JobStop& stop)
{
    while (!stop.requested())
        std::this_thread::sleep_for(1ms);
    // The cancel test expects this 7 to reach the finished step once the stop is requested.
    return 7;
}

int nicenessOfThisThread()
{
    // With PRIO_PROCESS and a thread id, Linux reads the nice value of that one thread, so a
    // worker's lowered priority does not show up in the caller's reading.
    return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
}

} // namespace

TEST(JobRunner, WorkRunsOffTheCallersThreadAndItsResultReachesTheFinishedStepOnIt)
{
    needApplication();
    JobRunner runner("test runner");
    QObject context;
    QThread* workThread = nullptr;
    QThread* finishedThread = nullptr;
    std::unique_ptr<int> result;
    const Job job = runner.run(
        &context,
        [&workThread](const JobStop&) {
            workThread = QThread::currentThread();
            return std::make_unique<int>(42);
        },
        [&](std::unique_ptr<int> value) {
            finishedThread = QThread::currentThread();
            result = std::move(value);
        });
    // The finished step is delivered only while events are processed, so the test has to wait here
    // rather than check at once.
    ASSERT_TRUE(waitFor([&] { return result != nullptr; }));
    EXPECT_EQ(*result, 42);
    EXPECT_NE(workThread, QThread::currentThread());
    EXPECT_EQ(finishedThread, QThread::currentThread());
    EXPECT_FALSE(job.isRunning());
}

TEST(JobRunner, OneThreadRunsTheJobsAndTheirFinishedStepsInTheOrderTheyStarted)
{
    needApplication();
    JobRunner runner("test runner");
    QObject context;
    std::mutex lock;
    std::vector<int> worked;
    std::vector<int> finished;
    constexpr int kJobs = 20;
    for (int index = 0; index < kJobs; ++index) {
        runner.run(
            &context,
            [&, index](const JobStop&) {
                // The work may run on a runner thread while this thread reads the vector, so the
                // lock guards it; the finished steps run on this thread and need no lock.
                const std::lock_guard<std::mutex> guard(lock);
                worked.push_back(index);
            },
            [&finished, index] { finished.push_back(index); });
    }
    ASSERT_TRUE(waitFor([&] { return finished.size() == kJobs; }));
    std::vector<int> inOrder;
    for (int index = 0; index < kJobs; ++index)
        inOrder.push_back(index);
    EXPECT_EQ(finished, inOrder);
    const std::lock_guard<std::mutex> guard(lock);
    EXPECT_EQ(worked, inOrder);
}

TEST(JobRunner, ACancelledJobStopsAndStillEndsThroughItsFinishedStep)
{
    needApplication();
    JobRunner runner("test runner");
    QObject context;
    int result = 0;
    Job job = runner.run(&context, untilStopped, [&result](int value) { result = value; });
    // The 20 ms give the work time to start; a result still at 0 shows that the finished step did
    // not run early.
    QTest::qWait(20);
    EXPECT_TRUE(job.isRunning());
    EXPECT_EQ(result, 0);
    job.cancel();
    ASSERT_TRUE(waitFor([&] { return !job.isRunning(); }));
    EXPECT_EQ(result, 7);
}

TEST(JobRunner, TheContextsEndDropsTheFinishedStep)
{
    needApplication();
    JobRunner runner("test runner");
    auto context = std::make_unique<QObject>();
    bool finished = false;
    Job job = runner.run(context.get(), untilStopped, [&finished](int) { finished = true; });
    // The context goes while the work still loops. Cancel and shutdown then let the work end, and
    // processEvents would deliver any queued finished step, so a false flag shows that the step
    // was dropped.
    context.reset();
    EXPECT_FALSE(job.isRunning());
    job.cancel();
    runner.shutdown();
    QCoreApplication::processEvents();
    EXPECT_FALSE(finished);
}

TEST(JobRunner, ShutdownCancelsEveryJobAndWaitsForTheirWork)
{
    needApplication();
    JobRunner runner("test runner", 2);
    std::atomic<int> ended{0};
    std::vector<Job> jobs;
    // More jobs than threads: some are still queued when the runner shuts down.
    for (int index = 0; index < 5; ++index) {
        jobs.push_back(runner.run([&ended](const JobStop& stop) {
            untilStopped(stop);
            ++ended;
        }));
    }
    // Shutdown returns only once all five loops have seen their stop, including the jobs still
    // queued behind the two threads.
    runner.shutdown();
    EXPECT_EQ(ended.load(), 5);
    for (const Job& job : jobs)
        EXPECT_FALSE(job.isRunning());
}

TEST(JobRunner, ARunnerBelowTheGuiLowersThePriorityOfItsThreadsOnly)
{
    needApplication();
    const int callers = nicenessOfThisThread();
    for (const JobRunner::Priority priority : {JobRunner::Priority::normal, JobRunner::Priority::belowGui}) {
        JobRunner runner("test runner", 1, priority);
        std::atomic<int> workers{0};
        runner.run([&workers](const JobStop&) { workers = nicenessOfThisThread(); });
        runner.shutdown();
        if (priority == JobRunner::Priority::normal)
            EXPECT_EQ(workers.load(), callers);
        else
            EXPECT_GT(workers.load(), callers);
    }
    EXPECT_EQ(nicenessOfThisThread(), callers);
}

TEST(JobRunnerDeathTest, AShutdownThatWaitsForAStuckJobIsNamedByTheExitDeadline)
{
    // The threadsafe style re-runs the test binary for the child, so the child does not fork while
    // runner threads are alive.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            JobRunner runner("the stuck runner");
            runner.run([](const JobStop&) {
                // This work never checks its stop, so shutdown blocks until the 100 ms deadline
                // ends the process with code 7.
                for (;;)
                    std::this_thread::sleep_for(1s);
            });
            Platform::endProcessWithin(100ms, 7);
            runner.shutdown();
        },
        ::testing::ExitedWithCode(7), "ended without waiting longer for its threads: the stuck runner\n");
}
