// The play window: one turn from the release of Enter in the input line to the window repainted,
// on the sample game and on a turn that prints 1000 rows (also traced, with the debug window). Runs
// on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <memory>
#include <string>

#include "bench_game.h"
#include "core/str.h"
#include "core/trace_sink.h"
#include "database/condacts.h"
#include "database/project.h"
#include "interpreter/screen_rows.h"
#include "interpreter/windows/state_view.h"
#include "interpreter/windows/test_unit.h"
#include "max_project.h"
#include "project_loader.h"
#include "shell/trace_log.h"
#include "shell/windows/debug_window.h"

namespace fw {
namespace {

// Answers every message box at once with its escape button, as a player who wants to go on.
class AnswerEveryBox final : public QObject {
 public:
  AnswerEveryBox() { qApp->installEventFilter(this); }
  ~AnswerEveryBox() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show) {
      QTimer::singleShot(0, box, [box] { box->escapeButton()->click(); });
    }
    return false;
  }
};

// Enter released in the input line, then the window painted before the call returns.
void PlayTurn(qt::TTestUnit& window, const QString& line) {
  window.Edit1().setText(line);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&window.Edit1(), &release);
  window.repaint();
}

void BM_SampleTurn(benchmark::State& state) {
  play::StderrPrompter prompter(stderr);
  const std::unique_ptr<Project> project = play::LoadForPlay(FW_SAMPLE_DIR, prompter);
  NullTrace trace;
  SeededRandom random(1);
  AnswerEveryBox answers;
  qt::TTestUnit window(*project, trace);
  window.UseRandom(random);
  window.Open();
  int turns = 0;
  for (auto _ : state) {
    // The storm ends the game after some turns; a fresh one opens out of the timing.
    if (++turns % 40 == 0) {
      state.PauseTiming();
      window.close();
      window.Open();
      state.ResumeTiming();
    }
    // Between the beach and the keeper's room: each turn describes a place and what lies there.
    PlayTurn(window, turns % 2 == 0 ? QStringLiteral("NORTH") : QStringLiteral("SOUTH"));
  }
  window.close();
}
BENCHMARK(BM_SampleTurn)->Unit(benchmark::kMillisecond);

std::unique_ptr<Project> ThousandRowsProject() {
  auto project = bench::ProjectWithDefaultMessages();
  project->vocabulary.Append(MGameVocab{"FLOOD", kVerb, 5});
  project->locations.Append(MGameLocation{1, "You are in a small room.", {}});
  project->settings.StartLocation = 1;
  // 500 lines, each wrapping into two rows of the screen, with the echo and the prompt after.
  std::string text;
  for (int n = 1; n <= 500; ++n) {
    if (n > 1) text += "\r\n";
    text += Str("Line ", n, " of the flood: the water climbs the stair and runs along the hall, ",
                "past the kitchen door and out under the garden gate into the lane beyond.");
  }
  project->messages.Append(MGameMessage{1, text});
  MGameTable table{{}, 3};
  table.Table.push_back(MGameTableEntry{{{CodeOf("MESSAGE"), 1, 0}, {CodeOf("DONE"), 0, 0}}, 5, 0});
  project->tables.AddTable(std::move(table));
  return project;
}

void BM_ThousandRowTurn(benchmark::State& state) {
  const std::unique_ptr<Project> project = ThousandRowsProject();
  NullTrace trace;
  qt::TTestUnit window(*project, trace);
  window.Open();
  // The rows the message makes on this screen, to show the turn prints what it says.
  std::size_t rows = 0;
  ForEachLine(project->messages.At(0).text,
              [&](std::string_view line) { rows += window.Wrap().Rows(line).size(); });
  for (auto _ : state) PlayTurn(window, QStringLiteral("FLOOD"));
  state.counters["rows"] = static_cast<double>(rows);
  window.close();
}
BENCHMARK(BM_ThousandRowTurn)->Unit(benchmark::kMillisecond);

// The same turn traced, with the debug window following the trace beside the play window: both
// views take in their new lines.
void BM_ThousandRowTurnTraced(benchmark::State& state) {
  const std::unique_ptr<Project> project = ThousandRowsProject();
  qt::TDebugWindow* debug = nullptr;
  TraceLog trace([&debug] { return debug ? debug->VisibleLines() : 0; });
  qt::TDebugWindow debug_window(trace);
  debug = &debug_window;
  debug_window.show();
  qt::TTestUnit window(*project, trace);
  window.Open();
  for (auto _ : state) {
    PlayTurn(window, QStringLiteral("FLOOD"));
    QApplication::processEvents();  // the debug window follows once the event loop runs
    debug_window.repaint();
  }
  window.close();
}
BENCHMARK(BM_ThousandRowTurnTraced)->Unit(benchmark::kMillisecond);

// The state view shown beside the play window on a maximal project: after each turn it reads the
// game again and lists 65500 objects' places.
void BM_StateViewTurn(benchmark::State& state) {
  auto project = std::make_unique<Project>(".", Access::kReadOnly);
  bench::FillMaximalProject(*project);
  NullTrace trace;
  AnswerEveryBox answers;
  qt::TTestUnit window(*project, trace);
  window.Open();
  qt::StateView view(window);
  view.show();
  for (auto _ : state) {
    PlayTurn(window, QStringLiteral("LOOK"));
    view.repaint();
  }
  state.counters["rows"] = static_cast<double>(view.Tree().topLevelItemCount());
  window.close();
}
BENCHMARK(BM_StateViewTurn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fw
