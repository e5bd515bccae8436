/*
 * Draws the rooms of a project as boxes on a grid with their exits as lines between them, and lets
 * the user pan, zoom, select and walk by mouse or keyboard. A new map comes in through Refresh or
 * Show and ends in SetMap, which replaces the shared LaidOutMap together with the raw pointers
 * into it. What is seen follows from centre_, in grid cells, and zoom_; ToWidget and ToMap convert
 * between the two kinds of coordinates, and drawing and hit testing rest on them. Clicks, keys and
 * menu entries change the selection through Select, which also brings the box into view and
 * announces it. Render takes the size as an argument, so that SaveTo can paint a second view into
 * a picture.
 */
#include "analysis/windows/map_view.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "analysis/map_svg.h"
#include "analysis/map_walk.h"
#include "core/windows/accessible_events.h"

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "database/open_target.h"

namespace fw::qt {
namespace {

// A grid cell at the closest zoom, and the box inside it; the gap between boxes carries the
// exits' words.
constexpr double kCellWidth = kMapCellWidth;
constexpr double kCellHeight = kMapCellHeight;
constexpr double kBoxWidth = kMapBoxWidth;
constexpr double kBoxHeight = kMapBoxHeight;
constexpr double kMostZoom = 2.0;
constexpr double kLeastZoom = 1.0 / kCellWidth;  // a column a pixel wide
// Below this a room is a dot and the exits are left out.
constexpr double kDotZoom = 0.06;
// Texts grow and shrink with the map; under this many pixels high they cannot be read and are
// left out, the boxes' and the exits' alike.
constexpr double kBoxTextPixels = 12;
// With the least height of 7 pixels, exit words vanish below zoom 0.7 (7 / 10) and box texts below
// about 0.58 (7 / 12), so between the two the boxes still have texts while the lines have none.
constexpr double kWordPixels = 10;
constexpr double kLeastTextPixels = 7;
constexpr double kArrowLength = 9;
// The largest picture Save as writes, in pixels a side; a bigger map is drawn smaller.
constexpr double kLargestPicture = 16000;
// The factor for one notch of the wheel or one press of + or -; out is its inverse, so a step in
// and a step out cancel unless a zoom limit cut one short.
constexpr double kWheelStep = 1.25;
constexpr double kFitMargin = 4;        // pixels around the whole map when it is fitted
constexpr double kKeyPanShare = 0.125;  // of the view's width or height
constexpr double kDragStart = 4;        // pixels the mouse moves before a press becomes a drag

// The colours of a room's box. DrawDots uses the edge alone, since a dot has no room for more.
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

// Selection is tested first, so a selected room looks selected even when it cannot be reached.
BoxLook LookOf(const MapRoom& room, bool selected) {
  if (selected) return {QColor(0xCC, 0xE4, 0xFF), QColor(0x10, 0x50, 0xC0), Qt::black};
  if (!room.reachable) {
    return {QColor(0xE4, 0xE4, 0xE4), QColor(0xA0, 0xA0, 0xA0), QColor(0x70, 0x70, 0x70)};
  }
  return {QColor(0xFF, 0xFC, 0xF0), QColor(0x30, 0x30, 0x30), Qt::black};
}

// The font `base` pixels high at the closest zoom, at this zoom; none when too small to read.
std::optional<QFont> ScaledFont(const QFont& font, double base, double zoom) {
  // With base 12, zoom 0.5 gives 6 pixels and no font, while zoom 0.6 gives 7.2, rounded to 7. The
  // test comes before the rounding, so 6.9 is refused although it would round to 7.
  if (base * zoom < kLeastTextPixels) return std::nullopt;
  QFont scaled = font;
  scaled.setPixelSize(static_cast<int>(std::lround(base * zoom)));
  return scaled;
}

// The keys that walk the other ways than the arrows'.
struct WalkKey {
  int key;
  MapDirection direction;
};
// The digits lie as on a number pad: 7 is up and left, 3 is down and right. The arrows are here
// too, but keyPressEvent takes them for panning first when Ctrl is held.
constexpr WalkKey kWalkKeys[] = {
    {Qt::Key_Up, MapDirection::kNorth},    {Qt::Key_Down, MapDirection::kSouth},
    {Qt::Key_Right, MapDirection::kEast},  {Qt::Key_Left, MapDirection::kWest},
    {Qt::Key_PageUp, MapDirection::kUp},   {Qt::Key_PageDown, MapDirection::kDown},
    {Qt::Key_I, MapDirection::kIn},        {Qt::Key_O, MapDirection::kOut},
    {Qt::Key_9, MapDirection::kNorthEast}, {Qt::Key_7, MapDirection::kNorthWest},
    {Qt::Key_3, MapDirection::kSouthEast}, {Qt::Key_1, MapDirection::kSouthWest},
};

// Fills a triangle with its point at `tip`, looking away from `from`. From (0, 0) to (10, 0) with
// size 9, `along` is (9, 0) and `across` is (0, 4.05), so the base runs from (1, 4.05) to (1,
// -4.05).
void DrawArrowhead(QPainter& painter, QPointF from, QPointF tip, double size) {
  const QPointF d = tip - from;
  const double length = std::hypot(d.x(), d.y());
  // Two points that coincide give no direction, and the division below would be by zero.
  if (length < 1e-6) return;
  const QPointF along = d / length * size;
  const QPointF across(-along.y() * 0.45, along.x() * 0.45);
  const QPointF back = tip - along;
  const QPointF head[] = {tip, back + across, back - across};
  painter.setBrush(painter.pen().color());
  // The line's pen may be dashed, which would break up the outline of so small a shape; the head
  // gets a solid copy, and the restore below puts the line's own pen back.
  QPen solid = painter.pen();
  solid.setStyle(Qt::SolidLine);
  painter.save();
  painter.setPen(solid);
  painter.drawPolygon(head, 3);
  painter.restore();
}

}  // namespace

// Starts with an empty map laid out, so map_ and layout_ point at something before the first
// Refresh. Both are taken from laid_, which therefore has to be declared before them in the class.
MapView::MapView(QWidget* parent)
    : QWidget(parent),
      laid_(std::make_shared<const LaidOutMap>(WorldMap{})),
      map_(&laid_->Map()),
      layout_(&laid_->Layout()) {
  SetNames(this, "MapView");
  setAccessibleName(tr("World map"));
  setAccessibleDescription(
      tr("Arrow keys: along the exits north, south, east and west; Page Up and Page Down: up and "
         "down; I and O: in and out; 7, 9, 1 and 3: the diagonals; the menu key: every exit; "
         "Tab: the next room by number; Enter: its connections. Drag or Ctrl and the arrow keys: "
         "move; wheel or + and -: zoom; F: the whole map; Home: the start"));
  // Without tracking, move events come only while a button is held, which is all that dragging
  // needs.
  setMouseTracking(false);
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  setMinimumSize(200, 150);
  buttons_ = new QWidget(this);
  auto* row = new QHBoxLayout(buttons_);
  row->setContentsMargins(0, 0, 0, 0);
  const auto button = [&](const char* name, const QString& text, const QString& hint) {
    auto* b = new QToolButton(buttons_);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    b->setAccessibleName(QString(text).remove('&'));
    b->setAccessibleDescription(hint);
    // Reached by Tab but not by a click, so pressing a button with the mouse leaves the keyboard
    // with the map.
    b->setFocusPolicy(Qt::TabFocus);
    row->addWidget(b);
    return b;
  };
  connect(button("FitMapBtn", tr("Fit"), tr("The whole map in view (F)")), &QToolButton::clicked,
          this, &MapView::FitAll);
  connect(button("SaveMapBtn", tr("Save as..."), tr("Save the whole map as SVG or PNG")),
          &QToolButton::clicked, this, &MapView::SaveAs);
  buttons_->adjustSize();
}

MapView::~MapView() = default;

void MapView::Refresh(const Project& project) { SetMap(BuildWorldMap(project, true)); }

// The map already on show is recognised by its pointer and skipped; a null one leaves the view as
// it is.
void MapView::Show(const PaneViews& views) {
  if (views.map && views.map != laid_) SetMap(views.map);
}

void MapView::SetMap(WorldMap map) { SetMap(std::make_shared<const LaidOutMap>(std::move(map))); }

// The one place where the map is replaced. map_ and layout_ point into laid_ and have to change
// with it, or they would be left pointing into a map that may be gone.
void MapView::SetMap(std::shared_ptr<const LaidOutMap> map) {
  laid_ = std::move(map);
  map_ = &laid_->Map();
  layout_ = &laid_->Layout();
  // One flag for each node, all zero between paints; DrawExits indexes it by node, so its size has
  // to follow the layout.
  in_view_.assign(layout_->Nodes().size(), 0);
  // A selection survives a new map as long as its room is still there; Select and this line
  // together keep selected_ to rooms that the layout knows.
  if (selected_ && layout_->NodeOfRoom(*selected_) < 0) selected_.reset();
  // The view is placed once, on the first map that has rooms: at the start room, or at the first
  // room if none is the start. Later maps keep the centre and the zoom, so a refresh does not
  // throw the user back.
  if (!placed_ && !map_->rooms.empty()) {
    const auto start = std::find_if(map_->rooms.begin(), map_->rooms.end(),
                                    [](const MapRoom& r) { return r.start; });
    CentreOn(start != map_->rooms.end() ? start->number : map_->rooms.front().number);
    placed_ = true;
  }
  update();
}

// The centre of a cell in pixels. Grid y grows upward and widget y downward, hence the swapped
// subtraction: in a view of 400 by 300 with centre_ at (0, 0) and zoom 1, cell (1, 1) lies at (200
// + kCellWidth, 150 - kCellHeight).
QPointF MapView::ToWidget(GridCell cell, QSize size) const {
  return {(cell.x - centre_.x()) * kCellWidth * zoom_ + size.width() / 2.0,
          (centre_.y() - cell.y) * kCellHeight * zoom_ + size.height() / 2.0};
}

// A MapPoint is in pixels at zoom 1, counted from the middle of GridCell{}, with y already growing
// downward; it is therefore scaled by the zoom alone and not flipped.
QPointF MapView::ToWidget(MapPoint point, QSize size) const {
  return ToWidget(GridCell{}, size) + QPointF(point.x, point.y) * zoom_;
}

// The inverse of ToWidget for cells, unrounded: a result of 2.5 lies halfway between columns 2 and
// 3. A change to one of the two has to be made in the other.
QPointF MapView::ToMap(QPointF widget, QSize size) const {
  return {centre_.x() + (widget.x() - size.width() / 2.0) / (kCellWidth * zoom_),
          centre_.y() - (widget.y() - size.height() / 2.0) / (kCellHeight * zoom_)};
}

// Keeps the place under `anchor` where it is: its map position is taken before and after the zoom
// changes, and the centre moves by the difference. At a zoom limit the two agree and nothing
// moves.
void MapView::ZoomBy(double factor, QPointF anchor) {
  const QPointF before = ToMap(anchor, size());
  zoom_ = std::clamp(zoom_ * factor, kLeastZoom, kMostZoom);
  const QPointF after = ToMap(anchor, size());
  centre_ += before - after;
  update();
}

void MapView::PanBy(QPointF pixels) {
  // Moving the picture to the right means looking further left, so x is subtracted; y is added
  // because the grid's y runs the other way. Dividing by the cell's size on screen turns pixels
  // into cells.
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

// Rounds to the nearest cell, then checks that the point is on the box and not in the gap around
// it. Gaps, empty cells and boxes of missing rooms all give none.
std::optional<Id> MapView::RoomAt(QPointF widget) const {
  const QPointF at = ToMap(widget, size());
  const GridCell cell{static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y()))};
  const int node = layout_->NodeAt(cell);
  if (node < 0) return std::nullopt;
  const MapNode& n = layout_->Nodes()[static_cast<std::size_t>(node)];
  // Between the boxes is no room; from far away the whole cell counts.
  const QPointF middle = ToWidget(cell, size());
  // Half a box is taken as at least 3 pixels, so that a room drawn as a dot can still be hit.
  const double half_w = std::max(kBoxWidth * zoom_ / 2, 3.0);
  const double half_h = std::max(kBoxHeight * zoom_ / 2, 3.0);
  if (std::abs(widget.x() - middle.x()) > half_w || std::abs(widget.y() - middle.y()) > half_h) {
    return std::nullopt;
  }
  if (n.missing) return std::nullopt;
  // A node's `room` is an index, into map_->missing for a missing room and into map_->rooms
  // otherwise, so `missing` has to be tested before it is used here.
  return map_->rooms[n.room].number;
}

// Draws for a surface of the given size and not for the widget's own, which lets SaveTo use it on
// an image. With no nodes only the background is painted.
void MapView::Render(QPainter& painter, QSize size) const {
  painter.fillRect(QRect(QPoint(0, 0), size), palette().base());
  if (layout_->Nodes().empty()) return;
  // The cells that a box in view can stand on, one more each side for boxes half in view.
  const QPointF low = ToMap(QPointF(0, size.height()), size);
  // The lowest cell comes from the bottom left corner and the highest from the top right, as grid
  // y grows upward.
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
  // Smoothing goes along with readable box texts, from zoom 7 / 12 upward; further out, where many
  // more lines are in view, it is left off.
  painter.setRenderHint(QPainter::Antialiasing, kBoxTextPixels * zoom_ >= kLeastTextPixels);
  // Exits come first, so that the boxes cover whatever part of a line runs beneath them.
  DrawExits(painter, size, nodes);
  DrawBoxes(painter, size, nodes);
}

// A pixel or a few per room, written straight into an image: the whole world in a frame.
void MapView::DrawDots(QPainter& painter, QSize size,
                       const std::vector<std::uint32_t>& nodes) const {
  QImage image(size, QImage::Format_RGB32);
  image.fill(palette().base().color());
  // Half the box's width on screen, rounded down, but at least one pixel, so that no room vanishes
  // at the furthest zoom.
  const int dot = std::max(1, static_cast<int>(kBoxWidth * zoom_ / 2));
  for (std::uint32_t i : nodes) {
    const MapNode& node = layout_->Nodes()[i];
    QRgb colour = kMissingColour;
    if (!node.missing) {
      const MapRoom& room = map_->rooms[node.room];
      colour = LookOf(room, selected_ == room.number).edge.rgb();
      // The start keeps its own colour even when it is selected.
      if (room.start) colour = kStartDotColour;
    }
    const QPointF p = ToWidget(node.cell, size);
    const int x0 = static_cast<int>(p.x()) - dot / 2;
    const int y0 = static_cast<int>(p.y()) - dot / 2;
    // The limits cut off dots that lie partly outside the image; without them the writes below
    // would leave the scan line's memory.
    for (int y = std::max(0, y0); y < std::min(size.height(), y0 + dot); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = std::max(0, x0); x < std::min(size.width(), x0 + dot); ++x) line[x] = colour;
    }
  }
  painter.drawImage(0, 0, image);
}

void MapView::DrawExits(QPainter& painter, QSize size,
                        const std::vector<std::uint32_t>& nodes) const {
  // All flags are set before any line is drawn, because the test below asks about the other end of
  // an exit, which may come later in `nodes`.
  for (std::uint32_t i : nodes) in_view_[i] = 1;
  QPen two_way(QColor(kExitColour), std::max(1.0, zoom_ * 1.5));
  QPen one_way = two_way;
  one_way.setStyle(Qt::DashLine);
  // Copied after the dash style is set, so lines to missing rooms are dashed as well as red.
  QPen missing = one_way;
  missing.setColor(QColor(kMissingColour));
  const std::optional<QFont> words = ScaledFont(font(), kWordPixels, zoom_);
  if (words) painter.setFont(*words);
  const double arrow = std::max(4.0, kArrowLength * zoom_);
  for (std::uint32_t i : nodes) {
    for (std::uint32_t e : layout_->ExitsOf(i)) {
      const MapExit& exit = map_->exits[e];
      const std::uint32_t a = layout_->FromNode(exit);
      const std::uint32_t b = layout_->ToNode(exit);
      // Each line once: by its first end in view.
      if (a == b || (a != i && in_view_[a])) continue;
      const MapRoute route = RouteOf(*layout_, e);
      QPolygonF line;
      for (const MapPoint& p : route.points) line << ToWidget(p, size);
      // A missing target decides before anything else; then an exit without words for the way back
      // counts as one way and is dashed.
      painter.setPen(exit.to_missing ? missing : exit.back_words.empty() ? one_way : two_way);
      painter.setBrush(Qt::NoBrush);
      painter.drawPolyline(line);
      // The head follows the last stretch of the route, so a route with an arrow needs at least
      // two points.
      if (route.arrow) DrawArrowhead(painter, line[line.size() - 2], line.back(), arrow);
      if (!words) continue;
      painter.setPen(QColor(kExitColour));
      const QFontMetricsF metrics(*words);
      const auto label = [&](const MapLabel& at, const std::string& text) {
        const QString shown = FromBytes(text);
        QPointF p = ToWidget(at.at, size);
        // A negative alignment makes the words end at the point instead of starting there: 30
        // pixels of text at x = 100 begin at 70.
        if (at.align < 0) p.rx() -= metrics.horizontalAdvance(shown);
        painter.drawText(p, shown);
      };
      label(route.from_label, exit.words);
      if (!exit.back_words.empty()) label(route.to_label, exit.back_words);
    }
  }
  // Clears just the flags set above, so the cost depends on what is in view and not on the size of
  // the map. An early return before this line would leave flags set and make the next paint drop
  // lines.
  for (std::uint32_t i : nodes) in_view_[i] = 0;
}

void MapView::DrawBoxes(QPainter& painter, QSize size,
                        const std::vector<std::uint32_t>& nodes) const {
  const std::optional<QFont> text = ScaledFont(font(), kBoxTextPixels, zoom_);
  // The fallback only gives `bold` a valid value; without readable text the loop never comes to
  // use it.
  QFont bold = text.value_or(font());
  bold.setBold(true);
  const QSizeF box(kBoxWidth * zoom_, kBoxHeight * zoom_);
  const bool round = text.has_value();
  for (std::uint32_t i : nodes) {
    const MapNode& node = layout_->Nodes()[i];
    const QPointF middle = ToWidget(node.cell, size);
    const QRectF rect(middle - QPointF(box.width() / 2, box.height() / 2), box);
    // A missing room has a number but no MapRoom, so it is drawn apart from the others, and `room`
    // is looked up in map_->missing.
    if (node.missing) {
      QPen pen(QColor(kMissingColour), 1, Qt::DashLine);
      painter.setPen(pen);
      painter.setBrush(palette().base());
      painter.drawRect(rect);
      if (text) {
        painter.setFont(*text);
        painter.drawText(rect, Qt::AlignCenter,
                         tr("missing %1").arg(map_->missing[node.room].number));
      }
      continue;
    }
    const MapRoom& room = map_->rooms[node.room];
    const BoxLook look = LookOf(room, selected_ == room.number);
    // The start's border is 3 pixels at zoom 1 and shrinks with the map, but not below the one
    // pixel of the other rooms.
    painter.setPen(QPen(look.edge, room.start ? std::max(1.0, 3 * zoom_) : 1));
    painter.setBrush(look.fill);
    if (round) {
      painter.drawRoundedRect(rect, 6 * zoom_, 6 * zoom_);
    } else {
      painter.drawRect(rect);
    }
    // Drawn before the text test, so marks stay visible when the boxes are too small for words.
    if (marks_.HasLocation(room.number)) DrawMark(painter, rect);
    if (!text) continue;
    painter.setPen(look.text);
    const QRectF inner = rect.adjusted(5 * zoom_, 3 * zoom_, -5 * zoom_, -3 * zoom_);
    const QString first =
        room.start ? tr("%1 (start)").arg(room.number) : QString::number(room.number);
    painter.setFont(bold);
    const double line = QFontMetricsF(bold).height();
    painter.drawText(inner, Qt::AlignHCenter | Qt::AlignTop, first);
    // The label on as many lines as the box holds, so that rooms whose texts start alike
    // still read apart.
    painter.setFont(*text);
    // Moved down by the height of the bold line, so that the caption starts beneath the number.
    painter.drawText(inner.adjusted(0, line, 0, 0),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, FromBytes(room.caption));
  }
}

void MapView::SetMarks(RecordMarks marks) {
  marks_ = std::move(marks);
  update();
}

// Takes the cell nearest to the centre, however far its box is from the exact middle; an empty
// cell or a missing room gives none.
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

// Pans by the distance since the last event, as press_ moves along. From a press at (100, 100), a
// move to (102, 101) makes 3 pixels and is ignored; at (103, 102) it is 5, the map moves by (3,
// 2), and from then on even the smallest move counts.
void MapView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPointF moved = event->position() - press_;
  if (!dragging_ && moved.manhattanLength() < kDragStart) return;
  dragging_ = true;
  PanBy(moved);
  press_ = event->position();
}

// Selection waits for the release, so that a drag does not change it. A click beside the rooms
// clears the selection.
void MapView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || dragging_) return;
  Select(RoomAt(event->position()));
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event) {
  const std::optional<Id> room = RoomAt(event->position());
  if (!room) return;
  Select(room);
  OpenConnections(*room);
}

void MapView::OpenConnections(Id room) const {
  Open(OpenTarget{OpenDialog::kConnections, room, 0});
}

void MapView::wheelEvent(QWheelEvent* event) {
  // An ordinary notch is 120 units, one step: 120 zooms by 1.25, -120 by 0.8. Finer wheels and
  // touchpads send less and get a fraction of a step.
  const double steps = event->angleDelta().y() / 120.0;
  ZoomBy(std::pow(kWheelStep, steps), event->position());
}

void MapView::keyPressEvent(QKeyEvent* event) {
  const QPointF middle(width() / 2.0, height() / 2.0);
  const double dx = width() * kKeyPanShare;
  const double dy = height() * kKeyPanShare;
  // Ctrl turns the arrows from walking into moving the view by an eighth of its width or height:
  // at 800 pixels wide, Ctrl+Left shifts the picture 100 pixels to the right. Without Ctrl they
  // leave the switch and reach the table of walking keys.
  const bool pan = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Left:
      if (pan) return PanBy({dx, 0});
      break;
    case Qt::Key_Right:
      if (pan) return PanBy({-dx, 0});
      break;
    case Qt::Key_Up:
      if (pan) return PanBy({0, dy});
      break;
    case Qt::Key_Down:
      if (pan) return PanBy({0, -dy});
      break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return ZoomBy(kWheelStep, middle);
    case Qt::Key_Minus:
      return ZoomBy(1 / kWheelStep, middle);
    case Qt::Key_F:
      return FitAll();
    case Qt::Key_Home:
      for (const MapRoom& r : map_->rooms) {
        if (!r.start) continue;
        Select(r.number);
        // Select centres only a box that is not wholly in view; Home brings the start to the
        // middle in either case.
        return CentreOn(r.number);
      }
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Without a mouse a room is chosen by walking to it or by moving it to the middle.
      if (!selected_) Select(RoomInMiddle());
      if (selected_) OpenConnections(*selected_);
      return;
    default:
      break;
  }
  for (const WalkKey& k : kWalkKeys) {
    if (k.key == event->key() && !pan) return Walk(k.direction);
  }
  // Keys not used here go on to the base class, which lets the parent widgets have them.
  QWidget::keyPressEvent(event);
}

// The index of the selected room in map_->rooms, which Walk, StepByNumber and the announcements
// work with, as opposed to its number in the project.
std::optional<std::size_t> MapView::SelectedPlace() const {
  if (!selected_) return std::nullopt;
  const int node = layout_->NodeOfRoom(*selected_);
  if (node < 0) return std::nullopt;
  return layout_->Nodes()[static_cast<std::size_t>(node)].room;
}

void MapView::Select(std::optional<Id> room) {
  // A number without a node clears the selection, so the code below can count on RoomPoint giving
  // a value.
  if (room && layout_->NodeOfRoom(*room) < 0) room.reset();
  selected_ = room;
  update();
  const std::optional<std::size_t> place = SelectedPlace();
  if (!place) return;
  // The view follows the selection: a box not wholly in view comes to the middle.
  const QPointF p = *RoomPoint(*room);
  const QRectF box(p - QPointF(kBoxWidth, kBoxHeight) * zoom_ / 2,
                   QSizeF(kBoxWidth, kBoxHeight) * zoom_);
  if (!rect().toRectF().contains(box)) CentreOn(*room);
  AnnounceChosenChild(*this, static_cast<int>(*place));
}

void MapView::Walk(MapDirection direction) {
  if (!selected_) {
    // The first step chooses where to start: the room in the middle, or the start.
    std::optional<Id> from = RoomInMiddle();
    if (!from) {
      for (const MapRoom& r : map_->rooms) {
        if (r.start) from = r.number;
      }
    }
    if (!from && !map_->rooms.empty()) from = map_->rooms.front().number;
    return Select(from);
  }
  // Read after the case without a selection, which only picks a room to begin from and does not
  // move on that first key.
  const std::optional<std::size_t> place = SelectedPlace();
  if (!place) return;
  const std::optional<Id> to = ExitToward(map_->rooms[*place], direction);
  if (to) return Select(to);
  // No way there: the room is told again, so that the listener hears where the ways are.
  AnnounceChosenChild(*this, static_cast<int>(*place));
}

// Goes through map_->rooms in their order there. With three rooms, forward from index 2 or back
// from index 0 returns false and changes nothing; with none selected it begins at the end it comes
// from.
bool MapView::StepByNumber(bool forward) {
  if (map_->rooms.empty()) return false;
  const std::optional<std::size_t> place = SelectedPlace();
  std::size_t next = 0;
  if (!place) {
    next = forward ? 0 : map_->rooms.size() - 1;
  } else if (forward ? *place + 1 < map_->rooms.size() : *place > 0) {
    next = forward ? *place + 1 : *place - 1;
  } else {
    return false;
  }
  Select(map_->rooms[next].number);
  return true;
}

void MapView::FitAll() {
  if (layout_->Nodes().empty()) return;
  const GridCell low = layout_->Min(), high = layout_->Max();
  // Both ends belong to the map, so columns 2 to 5 are four and not three.
  const double columns = high.x - low.x + 1, rows = high.y - low.y + 1;
  // Below the buttons, so that they cover no room.
  const double top = buttons_->height() + 2 * kFitMargin;
  // At least one pixel, so that a window smaller than the buttons and margins gives no zero or
  // negative zoom.
  const double room_w = std::max(1.0, width() - 2 * kFitMargin);
  const double room_h = std::max(1.0, height() - top - kFitMargin);
  zoom_ = std::clamp(std::min(room_w / (columns * kCellWidth), room_h / (rows * kCellHeight)),
                     kLeastZoom, kMostZoom);
  // The free area lies below the buttons, so its middle is lower than the widget's. With buttons
  // 24 high, top is 32 and down is 14; raising the centre by 14 pixels' worth of cells draws the
  // map 14 pixels lower.
  const double down = (top - kFitMargin) / 2;
  centre_ = QPointF((low.x + high.x) / 2.0, (low.y + high.y) / 2.0 + down / (kCellHeight * zoom_));
  update();
}

// Returns none on success and the text of the error otherwise. The ending alone decides the
// format: .svg in any case gives SVG, everything else PNG.
std::optional<QString> MapView::SaveTo(const QString& path) const {
  QFile file(path);
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    const std::string svg = MapSvg(*layout_);
    // The flush belongs to the check: QFile buffers its writes, so a full disk may show only here.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(svg.data(), static_cast<qint64>(svg.size())) !=
            static_cast<qint64>(svg.size()) ||
        !file.flush()) {
      return tr("The map could not be written to %1: %2").arg(path, file.errorString());
    }
    return std::nullopt;
  }
  // The whole map at the closest zoom, smaller where that would be too big a picture.
  MapView copy;
  // A separate view leaves the user's zoom and centre alone; it has no selection and no marks, so
  // neither is in the picture. The centre is set after SetMap, which would otherwise move it to
  // the start room.
  copy.SetMap(*map_);
  copy.setFont(font());
  copy.setPalette(palette());
  const GridCell low = layout_->Min(), high = layout_->Max();
  const double width = (high.x - low.x + 1) * kCellWidth,
               height = (high.y - low.y + 1) * kCellHeight;
  // A map of 32000 by 8000 pixels at zoom 1 gets zoom 0.5 and a picture of 16000 by 4000; one that
  // fits stays at 1.
  copy.zoom_ = std::min(1.0, kLargestPicture / std::max(width, height));
  copy.centre_ = QPointF((low.x + high.x) / 2.0, (low.y + high.y) / 2.0);
  const QSize size(std::max(1, static_cast<int>(std::ceil(width * copy.zoom_))),
                   std::max(1, static_cast<int>(std::ceil(height * copy.zoom_))));
  QImage image(size, QImage::Format_RGB32);
  {
    // The block ends the painter before the image is saved.
    QPainter painter(&image);
    copy.Render(painter, size);
  }
  if (!image.save(&file, "PNG")) {
    return tr("The map could not be written to %1: %2").arg(path, file.errorString());
  }
  return std::nullopt;
}

void MapView::SaveAs() {
  QString path;
  // When choose_file_ is set it takes the place of the dialog, and its path is used as it stands.
  if (choose_file_) {
    path = choose_file_();
  } else {
    QString chosen_filter;
    path = QFileDialog::getSaveFileName(this, tr("Save the map as"), QString(),
                                        tr("SVG pictures (*.svg);;PNG pictures (*.png)"),
                                        &chosen_filter);
    // A name typed without an ending gets that of the chosen filter, as SaveTo goes by the ending.
    if (!path.isEmpty() && !path.contains('.')) {
      path += chosen_filter.contains(QStringLiteral("png")) ? QStringLiteral(".png")
                                                            : QStringLiteral(".svg");
    }
  }
  // An empty path means that the dialog was cancelled.
  if (path.isEmpty()) return;
  if (const std::optional<QString> error = SaveTo(path)) {
    QMessageBox::warning(this, tr("Save the map"), *error);
  }
}

// Lists every exit of the selected room, with those to missing rooms greyed out, so that exits
// without a walking key can be taken too. exec returns when the menu closes, so the menu can live
// on the stack.
void MapView::ShowGoMenu(QPoint at) {
  QMenu menu(this);
  if (const std::optional<std::size_t> place = SelectedPlace()) {
    for (const RoomExit& e : map_->rooms[*place].exits) {
      QAction* go = menu.addAction(tr("%1 to %2").arg(FromBytes(e.word)).arg(e.to));
      go->setEnabled(!e.to_missing);
      const Id to = e.to;
      connect(go, &QAction::triggered, this, [this, to] { Select(to); });
    }
    menu.addSeparator();
  }
  connect(menu.addAction(tr("Fit the whole map")), &QAction::triggered, this, &MapView::FitAll);
  connect(menu.addAction(tr("Save as SVG or PNG...")), &QAction::triggered, this, &MapView::SaveAs);
  menu.exec(at);
}

void MapView::contextMenuEvent(QContextMenuEvent* event) {
  // A right click first selects what is under the pointer, or clears the selection, so that the
  // menu speaks of that room. The menu key keeps the selection and opens at its box.
  if (event->reason() == QContextMenuEvent::Mouse) Select(RoomAt(event->pos()));
  QPoint at = event->globalPos();
  if (event->reason() != QContextMenuEvent::Mouse && selected_) {
    at = mapToGlobal(RoomPoint(*selected_)->toPoint());
  }
  ShowGoMenu(at);
}

void MapView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Keeps the buttons in the top right corner, 4 pixels from the edges.
  buttons_->move(width() - buttons_->width() - 4, 4);
}

bool MapView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<Id> room = RoomAt(help->pos());
    const int node = room ? layout_->NodeOfRoom(*room) : -1;
    if (node < 0) {
      // Between the rooms, the keys.
      QToolTip::showText(help->globalPos(), accessibleDescription(), this);
      return true;
    }
    const MapRoom& r = map_->rooms[layout_->Nodes()[static_cast<std::size_t>(node)].room];
    QToolTip::showText(help->globalPos(), FromBytes(RoomHoverText(r)), this);
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift is allowed, since Backtab is Shift+Tab. Tab has to be caught here because
    // QWidget::event uses it to move the focus before keyPressEvent would see it. Past the last or
    // first room StepByNumber returns false and the focus moves on as usual, so the keyboard is
    // not trapped in the map.
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        StepByNumber(key->key() == Qt::Key_Tab)) {
      return true;
    }
  }
  return QWidget::event(event);
}

}  // namespace fw::qt
