// The desktop program's start: from nothing to the main window on screen, on the sample game and
// on a project with 65500 of every record, with the windows' event loop running offscreen.
// Run by hand (Release build): build-*/bin/fw_bench_desktop_start [benchmark flags], or
// fw_bench_desktop_start --once FOLDER for one start and shutdown;
// bench/desktop_start_bench.sh adds the whole program's time and peak memory.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <filesystem>
#include <memory>
#include <string_view>

#include "max_project.h"
#include "program.h"

namespace fw {
namespace {

std::filesystem::path g_max_dir;

void CopySample(const std::filesystem::path& to) {
  for (const auto& entry : std::filesystem::directory_iterator(FW_SAMPLE_DIR)) {
    std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
}

void StartUntilShown(benchmark::State& state, const std::filesystem::path& dir) {
  for (auto _ : state) {
    auto program = std::make_unique<desktop::DesktopProgram>(dir);
    program->Start();
    QWindow* window = program->main_window()->windowHandle();
    while (!window->isExposed()) QApplication::processEvents(QEventLoop::AllEvents, 5);
    state.PauseTiming();
    program.reset();  // the shutdown writes the same bytes back
    state.ResumeTiming();
  }
}

void BM_StartSample(benchmark::State& state) {
  QTemporaryDir dir;
  CopySample(dir.path().toStdString());
  StartUntilShown(state, dir.path().toStdString());
}
BENCHMARK(BM_StartSample)->Unit(benchmark::kMillisecond);

void BM_StartMaximal(benchmark::State& state) { StartUntilShown(state, g_max_dir); }
BENCHMARK(BM_StartMaximal)->Unit(benchmark::kMillisecond);

// A turn's worth of trace lines reaching the debug window, which shows the newest that fit.
void BM_DebugWindowThousandLines(benchmark::State& state) {
  QTemporaryDir dir;
  CopySample(dir.path().toStdString());
  desktop::DesktopProgram program(dir.path().toStdString());
  program.Start();
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) program.trace().AddText("    Verb : 5");
    QApplication::processEvents();  // the window catches up
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DebugWindowThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fw

// --once FOLDER: one start on FOLDER and the shutdown after it, as the program runs them, for
// timing and measuring the whole process from outside.
int StartOnce(const char* dir) {
  fw::desktop::DesktopProgram program(dir);
  program.Start();
  QWindow* window = program.main_window()->windowHandle();
  while (!window->isExposed()) QApplication::processEvents(QEventLoop::AllEvents, 5);
  return 0;
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc == 3 && std::string_view(argv[1]) == "--once") return StartOnce(argv[2]);
  QTemporaryDir max_dir;
  fw::g_max_dir = max_dir.path().toStdString();
  if (const fw::Status s = fw::bench::WriteMaximalProject(fw::g_max_dir); !s) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
