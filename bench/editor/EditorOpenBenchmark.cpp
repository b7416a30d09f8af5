// Opening a sketch in the editor of the real main window, shown offscreen at
// the testers' 1600 x 1000, by a double click on its thumbnail:
// - a 52k-point WPI sketch and an InkML file at the reader's caps (600,000
//   traces, about 45 MB): the time until the editor view has painted the
//   whole sketch and the longest gap between the turns of a GUI-thread
//   timer meanwhile, against reading the file's bytes in the same run;
// - a 63 MB WPI file, as dense in points as the receiver's packets allow,
//   and the InkML file at the caps: the process's peak memory while it
//   opens, while it opens again after going back to the browser, and what
//   stays resident after going back, against the memory of its ink
//   document alone.
// - an InkML sketch of 600,000 two-point strokes (some 57 MB), opened from
//   the browser by a double click and handed over as a file from the
//   command line is (its folder not yet shown): the idle program before,
//   the peak over the open and the way back, what the program holds once
//   the open has settled, the idle program once the browser shows its page
//   again, and how many times the bytes of the file were read per open.
//
// - WPI sketches of 1,000 and 10,000 layers of one short stroke each (the
//   reader's cap): the time until the editor view has painted them, per
//   thousand layers, and the longest gap between the turns of a GUI-thread
//   timer meanwhile. Best run on their own (--benchmark_filter=ManyLayers):
//   after the rows of large sketches the program may still be deleting
//   their scenes a slice at a time.
//
// Targets: gaps of at most 100 ms (52k points) and 250 ms (600k traces and
// 10,000 layers); a peak of at most 1.5 GB for either file and no higher
// when it opens again; going back gives the editor's share back; 10,000
// layers open within a second, in no more time per layer than 1,000 do.

#include "DocumentGraphicModel.h"
#include "DocumentSerializer.h"
#include "GuiGapMeter.h"
#include "InkMLDefinitions.h"
#include "LargeSketches.h"
#include "LoaderTestSupport.h"
#include "OffscreenBenchmarkMain.h"
#include "PaintWatchingApplication.h"
#include "ProcessMemory.h"
#include "ProcessReads.h"
#include "WindowTestSupport.h"
#include "ZoomingGraphicsView.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QEventLoop>
#include <QGraphicsView>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using benchsupport::ProcessMemory;
using windowtest::WindowRig;

namespace {

constexpr double kSketchGapTargetMs = 100.0;
constexpr double kCapsGapTargetMs = 250.0;
constexpr double kPeakTargetMB = 1500.0;
constexpr double kManyLayersOpenTargetMs = 1000.0;
constexpr int kWindowWidth = 1600;
constexpr int kWindowHeight = 1000;
constexpr int kLoadWaitMs = 120000;
constexpr double kHeldTargetMB = 600.0;
constexpr double kOpenPeakTargetMB = 800.0;
constexpr double kIdleTargetMB = 150.0;
constexpr double kBackGrowthTarget = 1.3;
// Reads of the file per open, above which it was read more than once.
constexpr double kReadsTarget = 1.5;

enum class SketchKind { Points52k = 0, Traces600k = 1, Wpi63MB = 2, Layers1k = 3, Layers10k = 4, Strokes600k = 5 };
// Where the sketch lies: in the folder the window shows when it starts, or
// in another one.
enum class Placement { ShownFolder, OtherFolder };

int layersOf(SketchKind kind) { return kind == SketchKind::Layers10k ? 10000 : 1000; }

double milliseconds(const QElapsedTimer& clock) { return clock.nsecsElapsed() / 1e6; }

PaintWatchingApplication& application() { return PaintWatchingApplication::get(); }

// Rows of 90-point strokes in three layers.
void write52kPointSketch(const std::string& path)
{
    sketchtest::wpiSketch(loadertest::sketchOf(52000 / 90, 90, 3)).writeTo(path);
}

// 600,000 one-point traces in one layer over an A4 page: about 45 MB.
void write600kTraceSketch(const std::string& path)
{
    sketchtest::SketchSpec sketch(1);
    sketch[0].reserve(600000);
    for (int t = 0; t < 600000; ++t)
        sketch[0].push_back({{100.0 + t % 1900, 100.0 + (t / 1900) % 2700, 500u}});
    Pelm::DefaultInkMLDefinitions definitions;
    if (!Pelm::DocumentWriter::writeToFile(path.c_str(), sketchtest::makeDocument(sketch), definitions))
        throw std::runtime_error("cannot write " + path);
}

// 600,000 two-point strokes in ten layers: about 57 MB.
void write600kStrokeSketch(const std::string& path)
{
    Pelm::DefaultInkMLDefinitions definitions;
    if (!Pelm::DocumentWriter::writeToFile(path.c_str(), benchsupport::manyStrokeSketch(), definitions))
        throw std::runtime_error("cannot write " + path);
}

// 63 MB of WPI as dense in points as the receiver's packets allow.
void write63MBSketch(const std::string& path) { benchsupport::largeWpiSketch().writeTo(path); }

// One two-point stroke in each layer: 10,000 layers take some 330 kB.
void writeManyLayerSketch(const std::string& path, int layers)
{
    sketchtest::wpiSketch(loadertest::sketchOf(layers, 2, layers)).writeTo(path);
}

// A started window showing its documents folder, which holds the one
// sketch, or (placed in another folder) a sketch of one short stroke.
class SketchWindow {
public:
    explicit SketchWindow(SketchKind kind, Placement placement = Placement::ShownFolder)
        : m_rig(QStringList{})
    {
        const char* name = kind == SketchKind::Traces600k    ? "caps.inkml"
                           : kind == SketchKind::Strokes600k ? "strokes.inkml"
                           : kind == SketchKind::Wpi63MB     ? "large.wpi"
                                                             : "sketch.wpi";
        QString folder = m_rig.documents();
        if (placement == Placement::OtherFolder) {
            writeManyLayerSketch(m_rig.sketch(QStringLiteral("small.wpi")).toStdString(), 1);
            folder += QStringLiteral("/elsewhere");
            QDir().mkpath(folder);
        }
        m_path = folder + QLatin1Char('/') + QString::fromLatin1(name);
        const std::string file = m_path.toStdString();
        if (kind == SketchKind::Points52k)
            write52kPointSketch(file);
        else if (kind == SketchKind::Traces600k)
            write600kTraceSketch(file);
        else if (kind == SketchKind::Strokes600k)
            write600kStrokeSketch(file);
        else if (kind == SketchKind::Wpi63MB)
            write63MBSketch(file);
        else
            writeManyLayerSketch(file, layersOf(kind));
        // What writing it took is not the program's.
        ProcessMemory::giveBackFreedHeap();
        m_rig.shownSketches = 1;
        if (!m_rig.start(kLoadWaitMs))
            throw std::runtime_error("the sketch's thumbnail did not come");
        m_rig.window->resize(kWindowWidth, kWindowHeight);
        settle();
    }

    const QString& path() const { return m_path; }
    WindowRig& rig() { return m_rig; }

    // Double-clicks the thumbnail and waits until the editor view has
    // painted the sketch; the longest GUI-thread gap meanwhile, in ms.
    double open(double* openMs = nullptr)
    {
        PreviewThumbnailList* list = m_rig.thumbnails();
        list->setCurrentRow(0);
        const QPoint centre = list->visualItemRect(list->item(0)).center();
        return showInEditor([&] { QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre); }, openMs);
    }

    // Hands the sketch over as another copy of the program started with
    // its path does, and waits as open() does.
    double handOver()
    {
        return showInEditor([this] {
            m_rig.window->handleSentMessageFromAnotherCopyOfApp(QStringLiteral("Get the instance_") + m_path);
        });
    }

    void back()
    {
        m_rig.editor()->m_back2preview_btn->click();
        settle();
    }

    static void settle(int ms = 500)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

private:
    double showInEditor(const std::function<void()>& ask, double* openMs = nullptr)
    {
        QGraphicsView* view = m_rig.editor()->m_layers_graphics_view;
        QEventLoop loop;
        application().watched = view->viewport();
        application().onPainted = [&] {
            if (shown())
                loop.quit();
        };
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, &loop, [&] { loop.exit(1); });
        giveUp.start(kLoadWaitMs);
        GuiGapMeter meter;
        QElapsedTimer clock;
        clock.start();
        ask();
        const bool timedOut = !shown() && loop.exec() != 0;
        const double gap = meter.longestMs();
        if (openMs)
            *openMs = milliseconds(clock);
        application().onPainted = nullptr;
        application().watched = nullptr;
        if (timedOut)
            throw std::runtime_error("the sketch did not open");
        return gap;
    }

    // The editor page shows the sketch with its scene, wholly drawn.
    bool shown() const
    {
        const MetadataPtr record = m_rig.editor()->getCurrentMetaDataPtr();
        auto* view = static_cast<ZoomingGraphicsView*>(m_rig.editor()->m_layers_graphics_view);
        return m_rig.window->currentPage() == 1 && record.GetData() && record->m_filePath == m_path
            && record->m_graphicModel.GetData()
            && view->scene() == static_cast<QGraphicsScene*>(record->m_graphicModel.GetData())
            && (!view->paintsInSlices() || view->pictureIsCurrent());
    }

    WindowRig m_rig;
    QString m_path;
};

double plainReadMs(const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    benchmark::DoNotOptimize(bytes.data());
    return milliseconds(clock);
}

struct Openings {
    double meanMs = 0.0;
    double longestGapMs = 0.0;
};

// The sketch opened at every iteration, from the double click to the
// painted sketch, and the browser shown again between them (untimed);
// readMs adds up the plain reads of the file, when asked for.
Openings openAtEveryIteration(benchmark::State& state, SketchWindow& window, double* readMs = nullptr)
{
    Openings openings;
    double openMs = 0.0;
    for (auto _ : state) {
        double ms = 0.0;
        openings.longestGapMs = std::max(openings.longestGapMs, window.open(&ms));
        state.SetIterationTime(ms / 1e3);
        openMs += ms;
        if (readMs)
            *readMs += plainReadMs(window.path());
        window.back();
    }
    openings.meanMs = openMs / static_cast<double>(state.iterations());
    return openings;
}

void BM_OpenInEditor(benchmark::State& state)
{
    const auto kind = static_cast<SketchKind>(state.range(0));
    SketchWindow window(kind);
    double readMs = 0.0;
    const Openings openings = openAtEveryIteration(state, window, &readMs);
    const double n = static_cast<double>(state.iterations());
    const double target = kind == SketchKind::Points52k ? kSketchGapTargetMs : kCapsGapTargetMs;
    state.counters["open_ms"] = openings.meanMs;
    state.counters["open_ratio"] = openings.meanMs * n / readMs;
    state.counters["gap_ms"] = openings.longestGapMs;
    state.counters["gap_ratio"] = openings.longestGapMs / (readMs / n);
    state.counters["read_ms"] = readMs / n;
    state.counters["gap_within_target"] = openings.longestGapMs <= target;
}

// Per thousand layers; the row of 10,000 layers also gives its time per
// layer against that of the row of 1,000 before it in the same run.
void BM_OpenManyLayers(benchmark::State& state)
{
    static double msPerThousandOf1k = 0.0;
    const auto kind = static_cast<SketchKind>(state.range(0));
    SketchWindow window(kind);
    const Openings openings = openAtEveryIteration(state, window);
    const double meanMs = openings.meanMs;
    const double msPerThousand = meanMs / (layersOf(kind) / 1000.0);
    state.counters["open_ms"] = meanMs;
    state.counters["ms_per_1000_layers"] = msPerThousand;
    state.counters["gap_ms"] = openings.longestGapMs;
    state.counters["gap_within_target"] = openings.longestGapMs <= kCapsGapTargetMs;
    if (kind == SketchKind::Layers1k) {
        msPerThousandOf1k = msPerThousand;
        return;
    }
    state.counters["open_within_target"] = meanMs <= kManyLayersOpenTargetMs;
    if (msPerThousandOf1k > 0.0) {
        state.counters["per_layer_to_1k"] = msPerThousand / msPerThousandOf1k;
        state.counters["growth_within_target"] = msPerThousand <= msPerThousandOf1k;
    }
}

// The resident memory the sketch's ink document takes alone, in MB.
double documentMB(const QString& path)
{
    SketchWindow::settle();
    const double before = ProcessMemory::residentMB();
    DocumentMetaData record(path);
    if (!record.loadDocumentFromFile())
        throw std::runtime_error("the sketch did not load");
    return ProcessMemory::residentMB() - before;
}

void BM_EditorMemory(benchmark::State& state)
{
    SketchWindow window(static_cast<SketchKind>(state.range(0)));
    for (auto _ : state) {
        const double browsing = ProcessMemory::residentMB();
        ProcessMemory::restartPeak();
        window.open();
        const double firstPeak = ProcessMemory::peakMB();
        const double opened = ProcessMemory::residentMB();
        window.back();
        const double afterBack = ProcessMemory::residentMB();
        ProcessMemory::restartPeak();
        window.open();
        const double secondPeak = ProcessMemory::peakMB();
        window.back();
        const double document = documentMB(window.path());

        state.counters["browsing_MB"] = browsing;
        state.counters["open_peak_MB"] = firstPeak;
        state.counters["opened_MB"] = opened;
        state.counters["reopen_peak_MB"] = secondPeak;
        state.counters["held_after_back_MB"] = afterBack - browsing;
        state.counters["document_MB"] = document;
        state.counters["open_growth_ratio"] = (firstPeak - browsing) / document;
        state.counters["peak_within_target"] = firstPeak <= kPeakTargetMB && secondPeak <= kPeakTargetMB;
    }
}

// The resident memory once it and the heap in use have stopped falling
// for a while: what goes after a sketch is dropped goes in slices and on
// other threads, and only then is its heap given back.
double settledResidentMB()
{
    constexpr double kSteadyMB = 2.0;
    constexpr int kSteadySteps = 4;
    constexpr int kMostSteps = 120;
    double resident = ProcessMemory::residentMB();
    double inUse = ProcessMemory::heapInUseMB();
    for (int step = 0, steady = 0; step < kMostSteps && steady < kSteadySteps; ++step) {
        SketchWindow::settle();
        const double residentBefore = std::exchange(resident, ProcessMemory::residentMB());
        const double inUseBefore = std::exchange(inUse, ProcessMemory::heapInUseMB());
        const bool falling = residentBefore - resident >= kSteadyMB || inUseBefore - inUse >= kSteadyMB;
        steady = falling ? 0 : steady + 1;
    }
    return resident;
}

enum class OpenWay { FromBrowser = 0, HandedOver = 1 };

// Opened and left at every iteration: the figures are the largest over the
// iterations, and the last way back against the idle program of the first.
void BM_ManyStrokeSketchMemory(benchmark::State& state)
{
    const auto way = static_cast<OpenWay>(state.range(0));
    SketchWindow window(SketchKind::Strokes600k,
                        way == OpenWay::FromBrowser ? Placement::ShownFolder : Placement::OtherFolder);
    const double fileBytes = static_cast<double>(QFileInfo(window.path()).size());
    const double idle = settledResidentMB();
    double peak = 0.0;
    double held = 0.0;
    double reads = 0.0;
    double back = 0.0;
    for (auto _ : state) {
        ProcessMemory::restartPeak();
        const double readBefore = benchsupport::bytesReadSoFar();
        if (way == OpenWay::FromBrowser)
            window.open();
        else
            window.handOver();
        held = std::max(held, settledResidentMB());
        window.back();
        back = settledResidentMB();
        peak = std::max(peak, ProcessMemory::peakMB());
        reads = std::max(reads, (benchsupport::bytesReadSoFar() - readBefore) / fileBytes);
    }
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["idle_MB"] = idle;
    state.counters["peak_MB"] = peak;
    state.counters["held_MB"] = held;
    state.counters["back_MB"] = back;
    state.counters["back_ratio"] = back / idle;
    state.counters["file_reads"] = reads;
    state.counters["idle_within_target"] = idle <= kIdleTargetMB && back <= kIdleTargetMB;
    state.counters["held_within_target"] = held <= kHeldTargetMB;
    state.counters["peak_within_target"] = peak <= kOpenPeakTargetMB;
    state.counters["back_within_target"] = back / idle <= kBackGrowthTarget;
    state.counters["read_once"] = reads < kReadsTarget;
}

// First, while the process has held nothing bigger; the InkML row comes
// second, so its browsing figure carries what the heap kept of the first.
BENCHMARK(BM_EditorMemory)
    ->ArgNames({"sketch"})
    ->Arg(static_cast<int>(SketchKind::Wpi63MB))
    ->Arg(static_cast<int>(SketchKind::Traces600k))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyStrokeSketchMemory)
    ->ArgNames({"handed_over"})
    ->Arg(static_cast<int>(OpenWay::FromBrowser))
    ->Arg(static_cast<int>(OpenWay::HandedOver))
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenInEditor)
    ->ArgNames({"traces600k"})
    ->Arg(static_cast<int>(SketchKind::Points52k))
    ->Arg(static_cast<int>(SketchKind::Traces600k))
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenManyLayers)
    ->ArgNames({"sketch"})
    ->Arg(static_cast<int>(SketchKind::Layers1k))
    ->Arg(static_cast<int>(SketchKind::Layers10k))
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return offscreenBenchmarkMain<PaintWatchingApplication>(argc, argv); }
