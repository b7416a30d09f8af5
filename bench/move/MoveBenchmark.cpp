// Moving 300 sketches off a receiver that reads slowly (a folder served
// through FUSE at a few MB/s), as the tree's menu starts it: the longest
// gap between the turns of a GUI-thread timer from the start of the move
// to its summary, against the same move run on the GUI thread itself in the
// same run (which is as long as the window would stand still if the move
// held it).
//
// Target: no gap over 100 ms.

#include "GuiGapMeter.h"
#include "OffscreenBenchmarkMain.h"
#include "ServedFolder.h"
#include "SketchMove.h"
#include "SketchMover.h"
#include "SketchTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

constexpr double kGapTargetMs = 100.0;
constexpr int kSketches = 300;
constexpr int kSketchBytes = 32 * 1024;
constexpr long long kReceiverBytesPerSecond = 8 * 1024 * 1024;
constexpr int kMoveWaitMs = 120000;

double milliseconds(const QElapsedTimer& clock) { return clock.nsecsElapsed() / 1e6; }

// The receiver with its sketches, and an empty destination for each move.
class SlowReceiver {
public:
    SlowReceiver() : m_served(m_environment.home.path() / "receiver")
    {
        if (!m_served.usable())
            throw std::runtime_error("no FUSE mount here (needs /dev/fuse and the right to mount)");
        m_served.readAtBytesPerSecond(kReceiverBytesPerSecond);
    }

    // Puts the sketches back on the receiver and empties the destination.
    void refill()
    {
        std::filesystem::remove_all(destinationPath());
        std::filesystem::create_directories(destinationPath());
        for (int i = 0; i < kSketches; ++i) {
            QFile file(QString::fromStdString((m_served.backing() / ("sketch_" + std::to_string(i) + ".wpi")).string()));
            if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(kSketchBytes, char('a' + i % 26))) != kSketchBytes)
                throw std::runtime_error("cannot write a sketch");
        }
    }

    QString receiver() const { return QString::fromStdString(m_served.path().string()); }
    QString destination() const { return QString::fromStdString(destinationPath().string()); }

private:
    std::filesystem::path destinationPath() const { return m_environment.home.path() / "Backups"; }

    sketchtest::SketchEnvironment m_environment;
    testsupport::ServedFolder m_served;
};

// The move as the window runs it; the longest GUI-thread gap, in ms.
double moveInTheBackground(SlowReceiver& receiver, QWidget& window, double* moveMs)
{
    SketchMover mover(&window);
    QEventLoop loop;
    QObject::connect(&mover, &SketchMover::moved, &loop, &QEventLoop::quit);
    QTimer::singleShot(kMoveWaitMs, &loop, [&loop] { loop.exit(1); });
    GuiGapMeter meter;
    QElapsedTimer clock;
    clock.start();
    if (!mover.start(QDir(receiver.receiver()), receiver.destination()) || loop.exec() != 0)
        throw std::runtime_error("the move did not end");
    *moveMs = milliseconds(clock);
    return meter.longestMs();
}

// The same move on the GUI thread.
double moveOnTheGuiThread(SlowReceiver& receiver)
{
    SketchMoveControl control;
    const SketchMoveRequest request{QFile::encodeName(receiver.receiver()),
                                    QFile::encodeName(receiver.destination() + "/held"), {QStringLiteral("*.wpi")}};
    QElapsedTimer clock;
    clock.start();
    const SketchMoveReport report = moveSketchFiles(request, control);
    if (report.moved != kSketches)
        throw std::runtime_error("the move on the GUI thread failed");
    return milliseconds(clock);
}

void BM_MoveFromASlowReceiver(benchmark::State& state)
{
    SlowReceiver receiver;
    QWidget window;
    window.resize(1600, 1000);
    window.show();
    double gapMs = 0.0;
    double moveMs = 0.0;
    double heldMs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        receiver.refill();
        state.ResumeTiming();
        double ms = 0.0;
        gapMs = std::max(gapMs, moveInTheBackground(receiver, window, &ms));
        moveMs += ms;
        state.PauseTiming();
        receiver.refill();
        heldMs += moveOnTheGuiThread(receiver);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["gap_ms"] = gapMs;
    state.counters["move_ms"] = moveMs / n;
    state.counters["held_gui_ms"] = heldMs / n;
    state.counters["gap_ratio"] = gapMs / (heldMs / n);
    state.counters["gap_within_target"] = gapMs <= kGapTargetMs;
}

BENCHMARK(BM_MoveFromASlowReceiver)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return offscreenBenchmarkMain<QApplication>(argc, argv); }
