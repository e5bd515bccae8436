#pragma once

#include <QPointF>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/map_layout.h"
#include "analysis/windows/followed_pane.h"
#include "analysis/world_map.h"
#include "core/windows/workbench_pane.h"
#include "database/record_marks.h"

namespace fw::qt {

// The world map (MapView), drawn natively: rooms on the compass grid with their numbers and
// labels, the start room marked, unreachable rooms grey, one-way exits dashed, exits to missing
// locations red. Only what is in view is drawn, and from far away rooms become dots, so a
// frame costs the same on ten rooms and on 65500. Drag or the arrow keys pan, the wheel or +
// and - zoom, Home goes to the start; a click selects a room, a double-click or Enter opens
// its connections.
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

 private:
  QPointF ToWidget(GridCell cell, QSize size) const;
  QPointF ToMap(QPointF widget, QSize size) const;
  // The room under a widget point, if any.
  std::optional<Id> RoomAt(QPointF widget) const;
  // The room in the cell at the middle of the view, if any.
  std::optional<Id> RoomInMiddle() const;
  void OpenConnections(Id room) const;
  void DrawDots(QPainter& painter, QSize size, const std::vector<std::uint32_t>& nodes) const;
  void DrawExits(QPainter& painter, QSize size, const std::vector<std::uint32_t>& nodes) const;
  void DrawBoxes(QPainter& painter, QSize size, const std::vector<std::uint32_t>& nodes) const;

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
};

}  // namespace fw::qt
