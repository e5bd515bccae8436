// The connections and objects editors' walks on a maximal project (65500 locations, objects and
// words): from the click to the first dialog drawn, and from one record's OK to the next one
// drawn, on Qt's offscreen platform.
//
// Run by hand (Release build): build-*/bin/fw_bench_connection_object_windows [benchmark flags].

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>

#include "core/str.h"
#include "core/trace_sink.h"
#include "core/windows/form_dialog.h"
#include "core/windows/message_box_prompter.h"
#include "database/project.h"
#include "editors/windows/editor_windows.h"
#include "generated_texts.h"
#include "max_project.h"

namespace fw {
namespace {

using Clock = std::chrono::steady_clock;
using bench::Text;
using bench::WordText;

// Words of five letters, twelve to a line, as descriptions are written.
std::string Prose(std::size_t length) {
  std::string text;
  for (std::size_t word = 1; text.size() < length; ++word) {
    text += word % 12 == 0 ? "words\r\n" : "words ";
  }
  text.resize(length);
  return text;
}

void FillMaximal(Project& p) {
  for (std::size_t n = 1; n <= kMaxRecords; ++n) {
    const Id id = static_cast<Id>(n);
    p.locations.Append(bench::MaximalLocation(n));
    GameObject o;
    o.Number = id;
    o.ShortName = Str("a thing ", n);
    o.Present = Str("A thing numbered ", n, " lies here.");
    o.StartLoc = id;
    o.Noun = static_cast<Id>(n % 500 + 15);
    o.Adjective = static_cast<Id>(n % 300 + 1);
    o.Container = n % 2 == 0;
    // The first object has the longest description a field holds.
    o.Description = n == 1 ? Prose(kMaxDescription) : Prose(300);
    p.objects.AddObject(std::move(o));
    // Nouns 1 to 14 label the rows; the rest of the words come after them.
    const WordType type = n <= 14 ? kNoun : static_cast<WordType>(n % 7 + 1);
    p.vocabulary.Append({WordText(n), type, static_cast<Id>(n <= 14 ? n : n % 600 + 1)});
  }
}

struct Editors {
  Editors() { FillMaximal(project); }
  Project project{"."};  // never loaded or saved here
  QtPrompter prompter;
  NullTrace trace;
  qt::EditorWindows windows{project, prompter, trace};
};

Editors& Maximal() {
  static Editors* editors = new Editors;
  return *editors;
}

// Runs `handler`; each time one of its dialogs has been shown and drawn, `at_dialog` gets it and
// the time since the last mark, and answers it (OK to go on, Cancel to end).
void Drive(const std::function<void()>& handler,
           const std::function<void(qt::FormDialog*, double)>& at_dialog) {
  Clock::time_point mark = Clock::now();
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<qt::FormDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    dialog->repaint();  // drawn now, whatever the platform would wait for
    const double seconds = std::chrono::duration<double>(Clock::now() - mark).count();
    at_dialog(dialog, seconds);  // which closes it
    mark = Clock::now();
  });
  timer.start(0);
  handler();
}

void Answer(qt::FormDialog* dialog, fw::Answer answer) { dialog->Button(answer)->click(); }

using Click = void (*)(EditorSet&);
constexpr int kSteps = 200;

// From the click to the first record of the walk drawn.
void WalkFirst(benchmark::State& state, Click click) {
  Editors& e = Maximal();
  for (auto _ : state) {
    Drive([&] { click(e.windows.Editors()); },
          [&](qt::FormDialog* d, double seconds) {
            state.SetIterationTime(seconds);
            Answer(d, fw::Answer::kCancel);
          });
  }
}

// From one record's OK to the next one drawn, over the first steps of the walk.
void WalkNext(benchmark::State& state, Click click) {
  Editors& e = Maximal();
  for (auto _ : state) {
    int shown = 0;
    double total = 0;
    Drive([&] { click(e.windows.Editors()); },
          [&](qt::FormDialog* d, double seconds) {
            if (shown++ > 0) total += seconds;
            Answer(d, shown <= kSteps ? fw::Answer::kOk : fw::Answer::kCancel);
          });
    state.SetIterationTime(total / kSteps);
  }
}

// From the click to the dialog of class `last` drawn, through the number dialog asking for the
// last record.
void Through(benchmark::State& state, Click click, const char* last) {
  Editors& e = Maximal();
  for (auto _ : state) {
    e.windows.Editors().shared.number.number.SetValue(kMaxRecords);
    double total = 0;
    Drive([&] { click(e.windows.Editors()); },
          [&](qt::FormDialog* d, double seconds) {
            total += seconds;
            Answer(d, d->objectName() == last ? fw::Answer::kCancel : fw::Answer::kOk);
          });
    state.SetIterationTime(total);
  }
}

void ViewConnections(EditorSet& e) { e.connections.ViewCnctClick(); }
void ModifyConnections(EditorSet& e) { e.connections.ChngCnctClick(); }
void ViewObjects(EditorSet& e) { e.objects.ViewObjsClick(); }
void ModifyObject(EditorSet& e) { e.objects.ChngObjectClick(); }

BENCHMARK_CAPTURE(WalkFirst, ViewConnections, ViewConnections)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WalkNext, ViewConnections, ViewConnections)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Through, ModifyConnections, ModifyConnections, "TChngCnctDlg")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The first object's description is the longest a field holds.
BENCHMARK_CAPTURE(WalkFirst, ViewObjects, ViewObjects)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WalkNext, ViewObjects, ViewObjects)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Through, ModifyObject, ModifyObject, "TNewObjDlg")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fw

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  fw::Maximal();  // the project is made before anything is timed
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
