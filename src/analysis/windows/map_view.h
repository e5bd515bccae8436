#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/map_direction.h"
#include "analysis/map_layout.h"
#include "analysis/map_routes.h"
#include "analysis/windows/followed_pane.h"
#include "analysis/world_map.h"
#include "core/windows/workbench_pane.h"
#include "database/record_marks.h"

namespace fw::qt {

// The world map (MapView), drawn natively: rooms on the compass grid with their numbers and
// labels, the start room marked, unreachable rooms grey, one-way exits dashed with an arrowhead,
// exits to missing locations red, each line's words at its ends while they can be read. Only
// what is in view is drawn, and from far away rooms become dots, so a frame costs the same on
// ten rooms and on 65500. Drag or Ctrl and the arrow keys pan, the wheel or + and - zoom, F
// fits the whole map, Home goes to the start. The arrow keys walk the selection along the
// exits (Page Up and Page Down up and down, I and O in and out, 7 9 1 3 the diagonals, the
// context menu every exit), Tab goes through the rooms by number, and each room chosen is told
// to a screen reader; a double-click or Enter opens its connections. A room's hover text is its
// whole text, what starts there and its exits; the Fit and Save as... buttons stand in the top
// right corner.
class MapView final : public QWidget, public WorkbenchPane, public FollowedPane {
  Q_OBJECT

 public:
  explicit MapView(QWidget* parent = nullptr);
  ~MapView() override;

  QWidget& Widget() override { return *this; }
  QString Title() const override { return tr("&Map"); }
  // Shows the project's map as SetMap does.
  void Refresh(const Project& project) override;
  using WorkbenchPane::Refresh;
  // A map laid out elsewhere, shown as SetMap shows one.
  void Show(const PaneViews& views) override;
  void Give(PaneViews& views) const override { views.map = laid_; }

  // Shows this map; the view stays where it was, or goes to the start room the first time.
  void SetMap(WorldMap map);
  void SetMap(std::shared_ptr<const LaidOutMap> map);
  const WorldMap& Map() const { return *map_; }
  // Rooms drawn with a mark in their corner (those no test game visited); none by default.
  void SetMarks(RecordMarks marks);
  const RecordMarks& Marks() const { return marks_; }

  // Pixels per grid column, over the column's width at the closest zoom.
  double Zoom() const { return zoom_; }
  // Zooms by this factor, keeping the map point under `anchor` (widget pixels) in place.
  void ZoomBy(double factor, QPointF anchor);
  void PanBy(QPointF pixels);
  void CentreOn(Id room);
  // The middle of a room's box in widget pixels, when it has one.
  std::optional<QPointF> RoomPoint(Id room) const;
  std::optional<Id> SelectedRoom() const { return selected_; }
  // Selects a room, brings it into view and tells a screen reader; none clears the selection.
  void Select(std::optional<Id> room);
  // Follows the selected room's first exit that way, if it has one.
  void Walk(MapDirection direction);
  // The whole map in the view.
  void FitAll();
  // Writes the whole map as a picture, SVG or else PNG by the file's ending; the error's text
  // on failure.
  std::optional<QString> SaveTo(const QString& path) const;
  // "Save as SVG or PNG": asks for a file and saves there. The standard save dialog unless a
  // test answers instead; an empty answer saves nothing.
  void SaveAs();
  void SetSaveFileChooser(std::function<QString()> choose) { choose_file_ = std::move(choose); }
  // The menu of the selected room's exits, each going that way, and the map's commands.
  void ShowGoMenu(QPoint at);
  // Draws what is in a view of this size; paintEvent's work, apart for measuring.
  void Render(QPainter& painter, QSize size) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QPointF ToWidget(GridCell cell, QSize size) const;
  QPointF ToWidget(MapPoint point, QSize size) const;
  QPointF ToMap(QPointF widget, QSize size) const;
  // The room under a widget point, if any.
  std::optional<Id> RoomAt(QPointF widget) const;
  // The room in the cell at the middle of the view, if any.
  std::optional<Id> RoomInMiddle() const;
  void OpenConnections(Id room) const;
  void DrawDots(QPainter& painter, QSize size, const std::vector<std::uint32_t>& nodes) const;
  void DrawExits(QPainter& painter, QSize size, const std::vector<std::uint32_t>& nodes) const;
  void DrawBoxes(QPainter& painter, QSize size, const std::vector<std::uint32_t>& nodes) const;
  // Where the selected room is in the map's list of rooms.
  std::optional<std::size_t> SelectedPlace() const;
  // Tab and Shift+Tab: the next room by number, or, past the last, the next control.
  bool StepByNumber(bool forward);

  std::shared_ptr<const LaidOutMap> laid_;
  const WorldMap* map_;  // laid_'s
  const MapLayout* layout_;
  QPointF centre_;  // the map point in the middle of the view, in grid columns and rows
  double zoom_ = 1.0;
  bool placed_ = false;
  std::optional<Id> selected_;
  QPointF press_;
  bool dragging_ = false;
  mutable std::vector<std::uint8_t> in_view_;  // by node, while a frame is drawn
  RecordMarks marks_;
  std::function<QString()> choose_file_;
  QWidget* buttons_ = nullptr;
};

}  // namespace fw::qt
