// Writing a sketch's A4 page as a PNG file, as "Save as Different Format"
// does: the time it takes and what it adds to the process's peak memory,
// against only making the same picture in memory (drawing the page into a
// picture of its size), measured in the same run.

#include "CornerMarks.h"
#include "DocumentGraphicModel.h"
#include "ExportFormats.h"
#include "OffscreenBenchmarkMain.h"
#include "ProcessMemory.h"
#include "SceneRendering.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <stdexcept>

using benchsupport::ProcessMemory;
using namespace sketchtest;

namespace {

using Clock = std::chrono::steady_clock;

struct Cost {
    double seconds = 0.0;
    double addedMB = 0.0;
};

// What `work` takes in time and adds to the peak of resident memory.
Cost costOf(const std::function<void()>& work)
{
    ProcessMemory::giveBackFreedHeap();
    ProcessMemory::restartPeak();
    const double before = ProcessMemory::residentMB();
    const Clock::time_point start = Clock::now();
    work();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return {seconds, ProcessMemory::peakMB() - before};
}

void BM_PngExport(benchmark::State& state)
{
    SketchEnvironment environment;
    const MetadataPtr sketch = cornerMarksRecord(environment.path("marks.wpi"));
    DocumentGraphicModel& scene = *sketch->m_graphicModel.GetData();
    scene.showBackground(true, true);
    const QRectF page = scene.pageRectangle();
    const QString path = environment.path("marks.png");

    // The first export also loads the image plug-ins and shows the progress
    // dialog for the first time.
    double firstAddedMB = -1.0;
    Cost exported;
    Cost baseline;
    for (auto _ : state) {
        const Cost written = costOf([&] {
            if (!ExportFormats::SaveAsSuffix(&scene, path, QStringLiteral("PNG"), page))
                throw std::runtime_error("the PNG file was not written");
        });
        exported.seconds += written.seconds;
        if (firstAddedMB < 0)
            firstAddedMB = written.addedMB;
        else
            exported.addedMB = std::max(exported.addedMB, written.addedMB);

        state.PauseTiming();
        const Cost drawn = costOf([&] {
            QPixmap picture(truncatedSize(page.size()));
            picture.fill(Qt::transparent);
            paintScene(picture, &scene, page);
        });
        baseline.seconds += drawn.seconds;
        baseline.addedMB = std::max(baseline.addedMB, drawn.addedMB);
        state.ResumeTiming();
    }
    const QSize size = truncatedSize(page.size());
    const double pictureMB = double(size.width()) * size.height() * 4 / (1024.0 * 1024.0);
    state.counters["ratio"] = exported.seconds / baseline.seconds;
    state.counters["picture_MB"] = pictureMB;
    state.counters["first_export_added_per_picture"] = firstAddedMB / pictureMB;
    state.counters["export_added_MB"] = exported.addedMB;
    state.counters["export_added_per_picture"] = exported.addedMB / pictureMB;
    state.counters["drawing_added_MB"] = baseline.addedMB;
    state.counters["file_KB"] = double(QFileInfo(path).size()) / 1024.0;
}

BENCHMARK(BM_PngExport)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return offscreenBenchmarkMain<QApplication>(argc, argv); }
