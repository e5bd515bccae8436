/*
 * Plays the sample game to get pictures of the panes that show recorded games. Three walks are
 * replayed and kept in the project's folder, then one kept file is altered so that its replay no
 * longer agrees. A live game feeds the state view, and the transcripts view runs the kept walks;
 * the coverage from that run marks the index and the map. The walks must be on disk before the
 * run, and the run must come before the coverage pictures.
 */
#include "transcripts_screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "analysis/windows/index_pane.h"
#include "analysis/windows/map_view.h"
#include "core/file_io.h"
#include "core/trace_sink.h"
#include "interpreter/transcript_keep.h"
#include "interpreter/transcript_replay.h"
#include "interpreter/windows/coverage_pane.h"
#include "interpreter/windows/state_view.h"
#include "interpreter/windows/test_unit.h"
#include "interpreter/windows/transcripts_view.h"

namespace fw::qt {
namespace {

// Closes every message box the game opens on the way with its escape button (OK, or No).
class BoxCloser final : public QObject {
 public:
  BoxCloser() { qApp->installEventFilter(this); }
  ~BoxCloser() override { qApp->removeEventFilter(this); }

 protected:
  // The click waits for a zero timer because the show event comes before the box is running its
  // own loop. The box is the timer's context, so if it is destroyed first the click is dropped.
  // Returning false lets the event go on to the box.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show) {
      QTimer::singleShot(0, box, [box] {
        if (QAbstractButton* escape = box->escapeButton()) escape->click();
      });
    }
    return false;
  }
};

// Only the release of Return is sent, so the line edit's returnPressed signal, which belongs to
// the press, is not raised. sendEvent delivers the key before it returns, which keeps the moves in
// order.
void TypeAndEnter(QLineEdit& edit, const std::string& line) {
  edit.setText(QString::fromStdString(line));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&edit, &release);
}

// Three ways through the sample's first rooms; the first answers the title page's key box.
bool KeepSampleTranscripts(Project& project) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> walks = {
      {"coat", {"", "north", "get coat", "wear coat", "south"}},
      {"logbook", {"", "north", "read logbook"}},
      {"boathouse", {"", "east", "get lantern"}},
  };
  for (const auto& [name, commands] : walks) {
    Transcript typed;
    typed.inputs = commands;
    // Only the inputs are given here; the transcript that is kept is the one the replay returns.
    if (!KeepTranscript(project.Dir(), name, {}, ReplayTranscript(project, typed, {}))) {
      return false;
    }
  }
  // As if the game had changed since the logbook was kept: one of its lines reads otherwise.
  const std::filesystem::path logbook = project.Dir() / "Transcripts/logbook.transcript";
  auto text = ReadWholeFile(logbook);
  if (!text || !text->has_value()) return false;
  std::string& bytes = **text;
  const std::size_t read = bytes.find("> read logbook\n");
  // The searched text is 15 characters long, so read + 15 is the first character of the reply and
  // the newline found from there ends the reply's first line. The addition goes in just before
  // that newline. A failed first search is passed on as npos and caught by the one check below.
  const std::size_t line = read == std::string::npos ? read : bytes.find('\n', read + 15);
  if (line == std::string::npos) return false;
  bytes.insert(line, " (kept before the last change)");
  return bool(WriteFileAtomic(logbook, bytes));
}

// What Run all measured: the coverage pane, and the index and the map with their marks.
bool SaveCoverageScreenshots(const Project& project, const std::optional<CoverageReport>& report,
                             const QString& dir) {
  if (!report) return false;
  const RecordMarks marks = NeverReachedMarks(*report);
  CoveragePane coverage;
  coverage.SetReport(report);
  coverage.resize(720, 480);
  coverage.show();
  IndexPane index;
  index.Refresh(project);
  index.SetMarks(marks);
  index.Filter().setText(QStringLiteral("kindle"));
  index.resize(640, 300);
  index.show();
  MapView map;
  map.Refresh(project);
  map.SetMarks(marks);
  map.resize(640, 480);
  map.show();
  QApplication::processEvents();
  const QDir out(dir);
  // The save stands left of && here and below, so a failed picture does not keep the next from
  // being tried.
  bool ok = coverage.grab().save(out.filePath(QStringLiteral("CoveragePane.png")));
  ok = index.grab().save(out.filePath(QStringLiteral("IndexPane-Coverage.png"))) && ok;
  return map.grab().save(out.filePath(QStringLiteral("MapView-Coverage.png"))) && ok;
}

}  // namespace

bool SaveTranscriptsScreenshots(Project& project, const QString& dir) {
  if (!KeepSampleTranscripts(project)) return false;
  NullTrace trace;
  BoxCloser closer;
  TTestUnit window(project, trace);
  window.UseSeed(1);
  TranscriptsView view(project);
  window.OnGameRecorded([&view](RecordedGame game) { view.AddUnsaved(std::move(game)); });
  view.SetProjectFolder(project.Dir());

  window.Open();
  StateView state(window);
  state.SetWatched({40});
  state.show();
  for (const char* move : {"north", "get coat", "wear coat"}) TypeAndEnter(window.Edit1(), move);
  state.move(window.frameGeometry().topRight());
  bool ok = state.grab().save(QDir(dir).filePath(QStringLiteral("StateView.png")));
  window.close();

  view.resize(720, 560);
  view.show();
  view.RunAll();
  // Selects only the first turn that differs. If none does, the picture is still taken and this
  // does not count as a failure.
  for (std::size_t n = 0; n < view.Tree().Nodes().size(); ++n) {
    if (view.Tree().Nodes()[n].status == TurnStatus::kDiffers) {
      view.SelectNode(n);
      break;
    }
  }
  QApplication::processEvents();
  ok = view.grab().save(QDir(dir).filePath(QStringLiteral("TranscriptsView.png"))) && ok;
  ok = SaveCoverageScreenshots(project, view.Coverage(), dir) && ok;
  // The why-model of a phrase that several entries fit, with the long sections folded.
  window.Open();
  for (const char* move : {"east", "get lantern", "kindle lamp"}) {
    TypeAndEnter(window.Edit1(), move);
  }
  // The sections are matched by the text they show, so one that is renamed in the state view would
  // be folded here with the rest.
  QTreeWidget& tree = state.Tree();
  for (int i = 0; i < tree.topLevelItemCount(); ++i) {
    QTreeWidgetItem* top = tree.topLevelItem(i);
    top->setExpanded(top->text(0) == QStringLiteral("Why") ||
                     top->text(0) == QStringLiteral("Last phrase"));
  }
  state.resize(820, 360);
  QApplication::processEvents();
  ok = state.grab().save(QDir(dir).filePath(QStringLiteral("StateView-Why.png"))) && ok;
  window.close();
  return ok;
}

}  // namespace fw::qt
