#ifndef DRAVELLO_TESTS_GUIGAPMETER_H
#define DRAVELLO_TESTS_GUIGAPMETER_H

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <cinttypes>
#include <cstdio>

// The longest gap between the turns of a timer on the thread that makes the
// meter (the GUI thread), from construction (or the last restart) on. Time
// in which the thread was ready to run but waited for a CPU (other programs
// on a loaded machine) is not counted: that is the machine's load, not the
// program's work or waits. The kernel's scheduler statistics tell it; where
// they are missing, every gap counts whole.
class GuiGapMeter {
public:
    explicit GuiGapMeter(int intervalMs = 1)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longestMs = std::max(m_longestMs, sinceLastTurnMs());
            markTurn();
        });
        restart();
        m_timer.start();
    }

    void restart()
    {
        m_longestMs = 0.0;
        markTurn();
    }

    void stop() { m_timer.stop(); }

    double longestMs() const { return m_timer.isActive() ? std::max(m_longestMs, sinceLastTurnMs()) : m_longestMs; }

private:
    // Nanoseconds this thread has waited on a run queue so far.
    static std::int64_t runQueueWaitNs()
    {
        std::FILE* stats = std::fopen("/proc/thread-self/schedstat", "r");
        if (!stats)
            return 0;
        std::int64_t running = 0, waiting = 0;
        const bool read = std::fscanf(stats, "%" SCNd64 " %" SCNd64, &running, &waiting) == 2;
        std::fclose(stats);
        return read ? waiting : 0;
    }

    void markTurn()
    {
        m_sinceLastTurn.start();
        m_waitedAtLastTurnNs = runQueueWaitNs();
    }

    double sinceLastTurnMs() const
    {
        const std::int64_t waited = runQueueWaitNs() - m_waitedAtLastTurnNs;
        return std::max<std::int64_t>(0, m_sinceLastTurn.nsecsElapsed() - waited) / 1e6;
    }

    QTimer m_timer;
    QElapsedTimer m_sinceLastTurn;
    std::int64_t m_waitedAtLastTurnNs = 0;
    double m_longestMs = 0.0;
};

#endif
