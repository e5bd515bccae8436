/*
 * Stages the workbench pane by pane and saves a picture of the whole workbench each time, through
 * one helper. The first function puts a made-up finding in the problems pane and gives the real
 * reporter back at the end; the second makes real edits to the project so that the history has
 * something to list. Once their pictures are taken, both turn back to the first pane.
 */
#include "workbench_screenshots.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <functional>
#include <utility>
#include <vector>

#include "analysis/problem_list.h"
#include "analysis/windows/counts_pane.h"
#include "analysis/windows/index_pane.h"
#include "analysis/windows/map_view.h"
#include "analysis/windows/problems_pane.h"
#include "core/str.h"
#include "history/windows/history_view.h"

namespace fw::qt {
namespace {

constexpr QSize kPictureSize(640, 480);

// Events run once after the pane is turned to, so that `stage` works on a pane already laid out,
// and again after it so that its changes are in the picture.
bool Picture(TWorkbench& workbench, int pane, const char* name, const QString& dir,
             const std::function<void()>& stage = {}) {
  workbench.Panes().setCurrentIndex(pane);
  QApplication::processEvents();
  if (stage) {
    stage();
    QApplication::processEvents();
  }
  return workbench.grab().save(QDir(dir).filePath(QStringLiteral("TWorkbench-%1.png").arg(name)),
                               "PNG");
}

}  // namespace

bool SaveWorkbenchScreenshots(TWorkbench& workbench, const QString& dir) {
  workbench.resize(kPictureSize);
  // A failed entry compile, as the actions editor reports it, so the problems pane has an entry.
  ProblemsPane& problems = workbench.Problems();
  // The reporter must be swapped before Refresh, and the old one is held for the end of the
  // function.
  auto reported = std::exchange(problems.reported, [] {
    return std::vector<Finding>{EntryCompileFinding(3, "AT 6 NOTWEARNG 3 MESSAGE 3 DONE", 3)};
  });
  workbench.Refresh();
  workbench.Index().Filter().setText(QStringLiteral("lamp"));
  bool saved = Picture(workbench, 0, "Index", dir);
  saved &= Picture(workbench, 1, "Problems", dir);
  // The whole map, with the keeper's room chosen as a walk along the exits would choose it.
  saved &= Picture(workbench, 2, "Map", dir, [&] {
    workbench.Map().FitAll();
    workbench.Map().Select(2);
  });
  if (auto* counts = workbench.findChild<CountsPane*>()) {
    saved &= Picture(workbench, workbench.Panes().indexOf(counts), "Counts", dir);
  }
  workbench.Index().Filter().clear();
  workbench.Panes().setCurrentIndex(0);
  problems.reported = std::move(reported);
  return saved;
}

bool SaveHistoryScreenshot(TWorkbench& workbench, EditHistory& history, Project& project,
                           const QString& dir) {
  auto* pane = workbench.findChild<HistoryView*>();
  // A workbench without a history pane has no picture to take, which is not a failure.
  if (pane == nullptr) return true;
  workbench.resize(kPictureSize);
  // At(1) is the second location, so the project needs at least two. Each edit is made first and
  // then named to the history by EditDone.
  project.locations.At(1).text = "You are in the keeper's room. A stove ticks as it cools.";
  history.EditDone("Change the text of location 2");
  project.messages.Append({project.messages.NextFreeMessageNumber(), "The fog lifts a little."});
  history.EditDone(Str("Add message ", project.messages.All().back().number));
  project.vocabulary.Append({"LADDER", kNoun, 40});
  history.EditDone("Add word LADDER (Noun 40)");
  // The last edit is undone before the picture, so that it shows an undone edit beside those still
  // in force.
  history.Undo();
  const bool saved = Picture(workbench, workbench.Panes().indexOf(pane), "History", dir);
  history.UndoTo(history.Count() - 1);
  workbench.Panes().setCurrentIndex(0);
  return saved;
}

}  // namespace fw::qt
