/*
 * Checks Platform::endProcessWithin in gtest death tests: each case runs in a child process that
 * arms the deadline and then either blocks forever joining a thread or exits by itself, and the
 * test checks the exit code and the text written to stderr. AwaitedThread objects that are alive
 * when the deadline comes are expected in the note in the order they were made; one already
 * destroyed is left out.
 */
#include "ExitDeadline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {

// A thread that never ends, joined as a clean-up would join it.
[[noreturn]] void waitForAStuckThread()
{
    static std::mutex mutex;
    static std::condition_variable never;
    std::thread stuck([] {
        std::unique_lock<std::mutex> lock(mutex);
        never.wait(lock, [] { return false; });
    });
    stuck.join();
    // Only reached if join returned, which the predicate that is never true prevents.
    std::abort();
}

} // namespace

TEST(ExitDeadline, TheProcessEndsWithItsStatusThoughAThreadNeverEnds)
{
    EXPECT_EXIT(
        {
            Platform::endProcessWithin(100ms, 7);
            waitForAStuckThread();
        },
        ::testing::ExitedWithCode(7), "ended without waiting");
}

TEST(ExitDeadline, TheNoteNamesTheThreadsStillAwaited)
{
    EXPECT_EXIT(
        {
            { const Platform::AwaitedThread joined("a thread that ended"); }
            const Platform::AwaitedThread reader("the reader");
            Platform::endProcessWithin(100ms, 7);
            const Platform::AwaitedThread stuck("the stuck thread");
            waitForAStuckThread();
        },
        ::testing::ExitedWithCode(7),
        "ended without waiting longer for its threads: the reader, the stuck thread\n");
}

TEST(ExitDeadline, AProcessThatEndsInTimeEndsAsItChose)
{
    EXPECT_EXIT(
        {
            Platform::endProcessWithin(10s, 7);
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}
