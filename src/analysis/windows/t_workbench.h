#pragma once

#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "analysis/finding.h"
#include "analysis/open_target.h"
#include "database/project.h"

namespace fw::qt {

class IndexPane;
class MapView;
class ProblemsPane;

// The whole game at a glance beside the editors: the index of every record with its filter,
// the problems the check finds, and the world map, each entry opening its editor at the record.
// It decides nothing about editing: `on_open` gets what to open, and whoever opened an editor
// calls Refresh once it has closed.
class TWorkbench final : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "Workbench";

  explicit TWorkbench(const Project& project, QWidget* parent = nullptr);

  // Reads the project again: index, problems (with those the editors reported) and map.
  void Refresh(const std::vector<Finding>& reported = {});
  // A pane of another layer's, after the workbench's own (the transcripts of the test games).
  void AddPane(QWidget* pane, const QString& title);
  // Next to `beside` (to its right, within its screen) and clear of `avoid` where there is room.
  // Placed again once, when `beside`'s frame comes: a window manager adds it a moment after the
  // window is shown, and until then the room the frames take is not known.
  void PlaceBeside(const QWidget& beside, const QWidget* avoid);
  // The shown pane's first control takes the focus: the filter, the problem list or the map.
  void FocusShownPane();

  QTabWidget& Panes() { return *panes_; }
  IndexPane& Index() { return *index_; }
  ProblemsPane& Problems() { return *problems_; }
  MapView& Map() { return *map_; }

  std::function<void(const OpenTarget&)> on_open;
  // Publish... was pressed: the game is to be written as a web page.
  std::function<void()> on_publish;

 private:
  void Open(const OpenTarget& target);
  // The index and the map are read when they come into view, the problems (whose counts the
  // tab shows) at every refresh.
  void RefreshShownPane();
  void PlaceAt(const QWidget& beside, const QWidget* avoid);
  void PlaceAgainWhenFramed();

  const Project& project_;
  QTabWidget* panes_;
  IndexPane* index_;
  ProblemsPane* problems_;
  MapView* map_;
  bool index_stale_ = true;
  bool map_stale_ = true;
  QPointer<const QWidget> beside_;
  QPointer<const QWidget> avoid_;
  QTimer frame_wait_;
  int frame_waits_ = 0;
};

}  // namespace fw::qt
