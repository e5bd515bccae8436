#include "analysis/windows/map_view.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "database/open_target.h"

namespace fw::qt {
namespace {

// A grid cell at the closest zoom, and the box inside it; the gap between boxes carries the
// exits' words.
constexpr double kCellWidth = 190;
constexpr double kCellHeight = 96;
constexpr double kBoxWidth = 150;
constexpr double kBoxHeight = 52;
constexpr double kMostZoom = 2.0;
constexpr double kLeastZoom = 1.0 / kCellWidth;  // a column a pixel wide
// Below this the boxes are too small to read and only their outlines are drawn; below the next
// a room is a dot and the exits are left out.
constexpr double kLabelZoom = 0.55;
constexpr double kDotZoom = 0.06;
// From this on the exits' words are written beside their lines.
constexpr double kExitWordsZoom = 0.9;
constexpr double kWheelStep = 1.25;
constexpr double kKeyPanShare = 0.125;  // of the view's width or height
constexpr double kDragStart = 4;        // pixels the mouse moves before a press becomes a drag

struct BoxLook {
  QColor fill;
  QColor edge;
  QColor text;
};
constexpr QRgb kExitColour = qRgb(0x50, 0x50, 0x50);
constexpr QRgb kMissingColour = qRgb(0xD0, 0x10, 0x10);
constexpr QRgb kStartDotColour = qRgb(0x10, 0x80, 0x10);
constexpr QRgb kMarkColour = qRgb(0xE0, 0x80, 0x00);

// A marked room's corner: a triangle over its top right.
void DrawMark(QPainter& painter, const QRectF& box) {
  const double side = std::min(box.width(), box.height()) / 3;
  const QPointF corner = box.topRight();
  const QPointF points[] = {corner, corner - QPointF(side, 0), corner + QPointF(0, side)};
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(kMarkColour));
  painter.drawPolygon(points, 3);
  painter.restore();
}

BoxLook LookOf(const MapRoom& room, bool selected) {
  if (selected) return {QColor(0xCC, 0xE4, 0xFF), QColor(0x10, 0x50, 0xC0), Qt::black};
  if (!room.reachable) {
    return {QColor(0xE4, 0xE4, 0xE4), QColor(0xA0, 0xA0, 0xA0), QColor(0x70, 0x70, 0x70)};
  }
  return {QColor(0xFF, 0xFC, 0xF0), QColor(0x30, 0x30, 0x30), Qt::black};
}

}  // namespace

MapView::MapView(QWidget* parent)
    : QWidget(parent),
      laid_(std::make_shared<const LaidOutMap>(WorldMap{})),
      map_(&laid_->Map()),
      layout_(&laid_->Layout()) {
  SetNames(this, "MapView");
  setAccessibleName(tr("World map"));
  setToolTip(
      tr("Drag or arrow keys: move; wheel or + and -: zoom; Home: the start; double-click or "
         "Enter: the connections of the room chosen, or else of the room in the middle"));
  setAccessibleDescription(toolTip());
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  setMinimumSize(200, 150);
}

MapView::~MapView() = default;

void MapView::Refresh(const Project& project) { SetMap(BuildWorldMap(project, false)); }

void MapView::Show(const PaneViews& views) {
  if (views.map && views.map != laid_) SetMap(views.map);
}

void MapView::SetMap(WorldMap map) { SetMap(std::make_shared<const LaidOutMap>(std::move(map))); }

void MapView::SetMap(std::shared_ptr<const LaidOutMap> map) {
  laid_ = std::move(map);
  map_ = &laid_->Map();
  layout_ = &laid_->Layout();
  in_view_.assign(layout_->Nodes().size(), 0);
  if (selected_ && layout_->NodeOfRoom(*selected_) < 0) selected_.reset();
  if (!placed_ && !map_->rooms.empty()) {
    const auto start = std::find_if(map_->rooms.begin(), map_->rooms.end(),
                                    [](const MapRoom& r) { return r.start; });
    CentreOn(start != map_->rooms.end() ? start->number : map_->rooms.front().number);
    placed_ = true;
  }
  update();
}

QPointF MapView::ToWidget(GridCell cell, QSize size) const {
  return {(cell.x - centre_.x()) * kCellWidth * zoom_ + size.width() / 2.0,
          (centre_.y() - cell.y) * kCellHeight * zoom_ + size.height() / 2.0};
}

QPointF MapView::ToMap(QPointF widget, QSize size) const {
  return {centre_.x() + (widget.x() - size.width() / 2.0) / (kCellWidth * zoom_),
          centre_.y() - (widget.y() - size.height() / 2.0) / (kCellHeight * zoom_)};
}

void MapView::ZoomBy(double factor, QPointF anchor) {
  const QPointF before = ToMap(anchor, size());
  zoom_ = std::clamp(zoom_ * factor, kLeastZoom, kMostZoom);
  const QPointF after = ToMap(anchor, size());
  centre_ += before - after;
  update();
}

void MapView::PanBy(QPointF pixels) {
  centre_ += QPointF(-pixels.x() / (kCellWidth * zoom_), pixels.y() / (kCellHeight * zoom_));
  update();
}

void MapView::CentreOn(Id room) {
  const int node = layout_->NodeOfRoom(room);
  if (node < 0) return;
  const GridCell cell = layout_->Nodes()[static_cast<std::size_t>(node)].cell;
  centre_ = QPointF(cell.x, cell.y);
  update();
}

std::optional<QPointF> MapView::RoomPoint(Id room) const {
  const int node = layout_->NodeOfRoom(room);
  if (node < 0) return std::nullopt;
  return ToWidget(layout_->Nodes()[static_cast<std::size_t>(node)].cell, size());
}

std::optional<Id> MapView::RoomAt(QPointF widget) const {
  const QPointF at = ToMap(widget, size());
  const GridCell cell{static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y()))};
  const int node = layout_->NodeAt(cell);
  if (node < 0) return std::nullopt;
  const MapNode& n = layout_->Nodes()[static_cast<std::size_t>(node)];
  // Between the boxes is no room; from far away the whole cell counts.
  const QPointF middle = ToWidget(cell, size());
  const double half_w = std::max(kBoxWidth * zoom_ / 2, 3.0);
  const double half_h = std::max(kBoxHeight * zoom_ / 2, 3.0);
  if (std::abs(widget.x() - middle.x()) > half_w || std::abs(widget.y() - middle.y()) > half_h) {
    return std::nullopt;
  }
  if (n.missing) return std::nullopt;
  return map_->rooms[n.room].number;
}

void MapView::Render(QPainter& painter, QSize size) const {
  painter.fillRect(QRect(QPoint(0, 0), size), palette().base());
  if (layout_->Nodes().empty()) return;
  // The cells that a box in view can stand on, one more each side for boxes half in view.
  const QPointF low = ToMap(QPointF(0, size.height()), size);
  const QPointF high = ToMap(QPointF(size.width(), 0), size);
  const GridCell from{static_cast<int>(std::floor(low.x())) - 1,
                      static_cast<int>(std::floor(low.y())) - 1};
  const GridCell to{static_cast<int>(std::ceil(high.x())) + 1,
                    static_cast<int>(std::ceil(high.y())) + 1};
  const std::vector<std::uint32_t> nodes = layout_->NodesIn(from, to);
  if (zoom_ < kDotZoom) {
    DrawDots(painter, size, nodes);
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing, zoom_ >= kLabelZoom);
  DrawExits(painter, size, nodes);
  DrawBoxes(painter, size, nodes);
}

// A pixel or a few per room, written straight into an image: the whole world in a frame.
void MapView::DrawDots(QPainter& painter, QSize size,
                       const std::vector<std::uint32_t>& nodes) const {
  QImage image(size, QImage::Format_RGB32);
  image.fill(palette().base().color());
  const int dot = std::max(1, static_cast<int>(kBoxWidth * zoom_ / 2));
  for (std::uint32_t i : nodes) {
    const MapNode& node = layout_->Nodes()[i];
    QRgb colour = kMissingColour;
    if (!node.missing) {
      const MapRoom& room = map_->rooms[node.room];
      colour = LookOf(room, selected_ == room.number).edge.rgb();
      if (room.start) colour = kStartDotColour;
    }
    const QPointF p = ToWidget(node.cell, size);
    const int x0 = static_cast<int>(p.x()) - dot / 2;
    const int y0 = static_cast<int>(p.y()) - dot / 2;
    for (int y = std::max(0, y0); y < std::min(size.height(), y0 + dot); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = std::max(0, x0); x < std::min(size.width(), x0 + dot); ++x) line[x] = colour;
    }
  }
  painter.drawImage(0, 0, image);
}

void MapView::DrawExits(QPainter& painter, QSize size,
                        const std::vector<std::uint32_t>& nodes) const {
  for (std::uint32_t i : nodes) in_view_[i] = 1;
  QPen two_way(QColor(kExitColour), std::max(1.0, zoom_ * 1.5));
  QPen one_way = two_way;
  one_way.setStyle(Qt::DashLine);
  QPen missing = one_way;
  missing.setColor(QColor(kMissingColour));
  const bool words = zoom_ >= kExitWordsZoom;
  QFont small = font();
  small.setPointSizeF(font().pointSizeF() * 0.85);
  painter.setFont(small);
  for (std::uint32_t i : nodes) {
    for (std::uint32_t e : layout_->ExitsOf(i)) {
      const MapExit& exit = map_->exits[e];
      const std::uint32_t a = layout_->FromNode(exit);
      const std::uint32_t b = layout_->ToNode(exit);
      // Each line once: by its first end in view.
      if (a == b || (a != i && in_view_[a])) continue;
      const QPointF pa = ToWidget(layout_->Nodes()[a].cell, size);
      const QPointF pb = ToWidget(layout_->Nodes()[b].cell, size);
      painter.setPen(exit.to_missing ? missing : exit.back_words.empty() ? one_way : two_way);
      painter.drawLine(pa, pb);
      if (!words) continue;
      // The words stand near the end where the player types them.
      painter.setPen(QColor(kExitColour));
      painter.drawText(pa + (pb - pa) * 0.3 + QPointF(3, -3), FromBytes(exit.words));
      if (!exit.back_words.empty()) {
        painter.drawText(pb + (pa - pb) * 0.3 + QPointF(3, -3), FromBytes(exit.back_words));
      }
    }
  }
  for (std::uint32_t i : nodes) in_view_[i] = 0;
}

void MapView::DrawBoxes(QPainter& painter, QSize size,
                        const std::vector<std::uint32_t>& nodes) const {
  const bool labels = zoom_ >= kLabelZoom;
  painter.setFont(font());
  const QFontMetrics metrics(font());
  const QSizeF box(kBoxWidth * zoom_, kBoxHeight * zoom_);
  for (std::uint32_t i : nodes) {
    const MapNode& node = layout_->Nodes()[i];
    const QPointF middle = ToWidget(node.cell, size);
    const QRectF rect(middle - QPointF(box.width() / 2, box.height() / 2), box);
    if (node.missing) {
      QPen pen(QColor(kMissingColour), 1, Qt::DashLine);
      painter.setPen(pen);
      painter.setBrush(palette().base());
      painter.drawRect(rect);
      if (labels) {
        painter.drawText(rect, Qt::AlignCenter,
                         tr("missing %1").arg(map_->missing[node.room].number));
      }
      continue;
    }
    const MapRoom& room = map_->rooms[node.room];
    const BoxLook look = LookOf(room, selected_ == room.number);
    painter.setPen(QPen(look.edge, room.start ? std::max(1.0, 3 * zoom_) : 1));
    painter.setBrush(look.fill);
    if (labels) {
      painter.drawRoundedRect(rect, 6 * zoom_, 6 * zoom_);
    } else {
      painter.drawRect(rect);
    }
    if (room.start && labels) {
      painter.drawRoundedRect(rect.adjusted(3, 3, -3, -3), 4 * zoom_, 4 * zoom_);
    }
    if (marks_.HasLocation(room.number)) DrawMark(painter, rect);
    if (!labels) continue;
    painter.setPen(look.text);
    const QRectF inner = rect.adjusted(6, 4, -6, -4);
    const QString first =
        room.start ? tr("%1 (start)").arg(room.number) : QString::number(room.number);
    const QString second = metrics.elidedText(FromBytes(room.caption), Qt::ElideRight,
                                              static_cast<int>(inner.width()));
    painter.drawText(inner, Qt::AlignHCenter | Qt::AlignTop, first);
    painter.drawText(inner, Qt::AlignHCenter | Qt::AlignBottom, second);
  }
}

void MapView::SetMarks(RecordMarks marks) {
  marks_ = std::move(marks);
  update();
}

std::optional<Id> MapView::RoomInMiddle() const {
  const GridCell cell{static_cast<int>(std::lround(centre_.x())),
                      static_cast<int>(std::lround(centre_.y()))};
  const int node = layout_->NodeAt(cell);
  if (node < 0 || layout_->Nodes()[static_cast<std::size_t>(node)].missing) return std::nullopt;
  return map_->rooms[layout_->Nodes()[static_cast<std::size_t>(node)].room].number;
}

void MapView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Render(painter, size());
}

void MapView::mousePressEvent(QMouseEvent* event) {
  press_ = event->position();
  dragging_ = false;
  setFocus(Qt::MouseFocusReason);
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPointF moved = event->position() - press_;
  if (!dragging_ && moved.manhattanLength() < kDragStart) return;
  dragging_ = true;
  PanBy(moved);
  press_ = event->position();
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || dragging_) return;
  selected_ = RoomAt(event->position());
  update();
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event) {
  const std::optional<Id> room = RoomAt(event->position());
  if (!room) return;
  selected_ = room;
  update();
  OpenConnections(*room);
}

void MapView::OpenConnections(Id room) const {
  Open(OpenTarget{OpenDialog::kConnections, room, 0});
}

void MapView::wheelEvent(QWheelEvent* event) {
  const double steps = event->angleDelta().y() / 120.0;
  ZoomBy(std::pow(kWheelStep, steps), event->position());
}

void MapView::keyPressEvent(QKeyEvent* event) {
  const QPointF middle(width() / 2.0, height() / 2.0);
  const double dx = width() * kKeyPanShare;
  const double dy = height() * kKeyPanShare;
  switch (event->key()) {
    case Qt::Key_Left:
      return PanBy({dx, 0});
    case Qt::Key_Right:
      return PanBy({-dx, 0});
    case Qt::Key_Up:
      return PanBy({0, dy});
    case Qt::Key_Down:
      return PanBy({0, -dy});
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return ZoomBy(kWheelStep, middle);
    case Qt::Key_Minus:
      return ZoomBy(1 / kWheelStep, middle);
    case Qt::Key_Home:
      for (const MapRoom& r : map_->rooms) {
        if (!r.start) continue;
        selected_ = r.number;
        return CentreOn(r.number);
      }
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Without a mouse a room is chosen by moving it to the middle of the view.
      if (!selected_) selected_ = RoomInMiddle();
      update();
      if (selected_) OpenConnections(*selected_);
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace fw::qt
