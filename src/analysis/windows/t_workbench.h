#pragma once

#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "analysis/pane_views.h"
#include "core/windows/workbench_pane.h"
#include "database/open_target.h"
#include "database/project.h"

namespace fw::qt {

class FollowedPane;
class IndexPane;
class MapView;
class ProblemsPane;
class ViewsWorker;

// The whole game at a glance beside the editors: the index of every record with its filter,
// the problems the check finds, and the world map, each entry opening its editor at the record,
// and the panes other layers add (workbench_pane.h). It decides nothing about editing:
// `on_open` gets what a pane asks to open, and whoever opened an editor calls Refresh once it
// has closed, or Refresh with what an edit changed after each edit, undo and redo.
//
// The index, problems and map follow change sets off the GUI thread (ViewsWorker): the worker
// applies each to a replica of the project, makes again what it touched and hands the views back,
// which the panes then only swap in. An answer older than the last edit is never shown.
class TWorkbench final : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "Workbench";

  explicit TWorkbench(const Project& project, QWidget* parent = nullptr);
  ~TWorkbench() override;

  // Reads the project again: the shown pane and those read while hidden now, the others once
  // they come into view (the index, problems and map from the worker, as soon as it has them).
  void Refresh();
  // Applies what one edit changed, to the same panes; the others read the project once shown.
  // The index, problems and map follow when the worker has brought them up to date.
  void Refresh(const ChangeSet& changed);
  // Whether the index, problems and map show the project as of the last refresh (once shown,
  // for a pane out of view).
  bool Current() const { return shown_serial_ == serial_; }
  // A pane in a tab of its own after those added before; the workbench takes its widget as a
  // child and sets its on_open.
  void AddPane(WorkbenchPane& pane);
  // Next to `beside` (to its right, within its screen) and clear of `avoid` where there is room.
  // Placed again once, when `beside`'s frame comes: a window manager adds it a moment after the
  // window is shown, and until then the room the frames take is not known.
  void PlaceBeside(const QWidget& beside, const QWidget* avoid);
  // A line below the panes, such as why a record has not opened yet; empty hides it.
  void ShowNote(const QString& text);
  QLabel& Note() { return *note_; }
  // The shown pane's first control takes the focus: the filter, the problem list or the map.
  void FocusShownPane();

  QTabWidget& Panes() { return *tabs_; }
  IndexPane& Index() { return *index_; }
  ProblemsPane& Problems() { return *problems_; }
  MapView& Map() { return *map_; }

  std::function<void(const OpenTarget&)> on_open;
  // Publish... was pressed: the game is to be written as a web page.
  std::function<void()> on_publish;
  // Save was pressed: the project's files are to be written now.
  std::function<void()> on_save;

 Q_SIGNALS:
  // The index, problems and map have caught up with the last refresh.
  void ViewsCurrent();

 private:
  struct Pane {
    WorkbenchPane* pane;
    bool stale = true;
    FollowedPane* followed = nullptr;  // made by the worker
  };

  void Open(const OpenTarget& target);
  // Views the worker made as of the refresh `serial`.
  void TakeViews(std::uint64_t serial, const PaneViews& views);
  // Whether the pane shows what it would show once in view.
  bool ShowsNow(std::size_t tab) const;
  ProblemInputs Reported() const;
  // The pane that has come into view reads the project if it is stale, or as its Reading says.
  void ReadShownPane();
  bool IsShown(std::size_t tab) const;
  void Read(std::size_t tab);
  // "Title (Badge)", or the title alone while the badge is empty.
  void ShowTitle(std::size_t tab);
  void PlaceAt(const QWidget& beside, const QWidget* avoid);
  void PlaceAgainWhenFramed();

  const Project& project_;
  QTabWidget* tabs_;
  QLabel* note_;
  std::vector<Pane> panes_;  // by tab
  IndexPane* index_;
  ProblemsPane* problems_;
  MapView* map_;
  QPointer<const QWidget> beside_;
  QPointer<const QWidget> avoid_;
  QTimer frame_wait_;
  int frame_waits_ = 0;
  std::uint64_t serial_ = 0;             // of the last refresh
  std::uint64_t shown_serial_ = 0;       // of the views last taken
  PaneViews latest_;                     // as of shown_serial_
  std::unique_ptr<ViewsWorker> worker_;  // last: stopped before the panes go
};

}  // namespace fw::qt
