/*
 * Presents the rooms of a MapView to Qt's accessibility layer as the items of a list. Qt asks
 * MapFactory for the list, and the list makes a room's item when child is first asked for it. An
 * item holds the room's number, not its place, and text, rect and state look that number up afresh
 * in the view's present map. The list keeps the items' registered ids and frees them when it goes
 * itself.
 */
#include "analysis/windows/map_view_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <unordered_map>

#include "analysis/map_walk.h"
#include "analysis/windows/map_view.h"
#include "core/windows/qt_text.h"

namespace fw::qt {
namespace {

// Gives -1 when no room has the number. The search needs rooms in ascending order of number: among
// rooms 2, 5 and 9, number 5 gives 1, while 6 stops at 9 and gives -1.
int PlaceOf(const MapView& view, Id number) {
  const auto& rooms = view.Map().rooms;
  const auto it = std::lower_bound(rooms.begin(), rooms.end(), number,
                                   [](const MapRoom& r, Id n) { return r.number < n; });
  return it != rooms.end() && it->number == number ? static_cast<int>(it - rooms.begin()) : -1;
}

// One room, known by its number so that it stays itself when the map is read again.
class RoomItem final : public QAccessibleInterface {
 public:
  RoomItem(MapView* view, Id number) : view_(view), number_(number) {}

  bool isValid() const override { return view_ && PlaceOf(*view_, number_) >= 0; }
  // No QObject stands behind a room, so Qt cannot find the item by one; MapAccessible registers it
  // and remembers its id instead.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const MapRoom& room = view_->Map().rooms[static_cast<std::size_t>(PlaceOf(*view_, number_))];
    if (t == QAccessible::Name) return FromBytes(RoomAnnouncement(room));
    if (t == QAccessible::Description) return FromBytes(RoomHoverText(room));
    return {};
  }

  QRect rect() const override {
    if (!isValid()) return {};
    const std::optional<QPointF> p = view_->RoomPoint(number_);
    const QSizeF box = QSizeF(kMapBoxWidth, kMapBoxHeight) * view_->Zoom();
    // RoomPoint gives the middle of the box, so half its size is taken off: a middle at (100, 50)
    // and a box of 40 by 20 start at (80, 40).
    const QRect local = QRectF(*p - QPointF(box.width(), box.height()) / 2, box).toRect();
    return QRect(view_->mapToGlobal(local.topLeft()), local.size());
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    s.selectable = true;
    s.focusable = true;
    const bool chosen = isValid() && view_->SelectedRoom() == number_;
    s.selected = chosen;
    s.focused = chosen && view_->hasFocus();
    s.invisible = !isValid();
    return s;
  }

 private:
  QPointer<MapView> view_;
  Id number_;
};

class MapAccessible final : public QAccessibleWidget {
 public:
  explicit MapAccessible(MapView* view) : QAccessibleWidget(view, QAccessible::List) {}
  ~MapAccessible() override {
    // Registering handed the items to Qt, which deletes each one along with its id.
    for (const auto& [number, id] : items_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return static_cast<int>(View().Map().rooms.size()); }

  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    const Id number = View().Map().rooms[static_cast<std::size_t>(index)].number;
    const auto it = items_.find(number);
    if (it != items_.end()) return QAccessible::accessibleInterface(it->second);
    auto* item = new RoomItem(const_cast<MapView*>(&View()), number);
    items_.emplace(number, QAccessible::registerAccessibleInterface(item));
    return item;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    // Only items that child has made can be found. The answer is the room's present place: room 9
    // moves from place 2 to 3 when a room 7 comes in before it.
    for (const auto& [number, id] : items_) {
      if (QAccessible::accessibleInterface(id) == child) return PlaceOf(View(), number);
    }
    return -1;
  }

  QAccessibleInterface* focusChild() const override {
    const std::optional<Id> chosen = View().SelectedRoom();
    if (!chosen || !View().hasFocus()) return nullptr;
    // A selected room that the map no longer has gives place -1, for which child returns null.
    return child(PlaceOf(View(), *chosen));
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    for (const MapRoom& room : View().Map().rooms) {
      const std::optional<QPointF> p = View().RoomPoint(room.number);
      // The middle is in widget pixels, while x and y are screen pixels. Testing it first keeps
      // items from being made for rooms out of view.
      if (!p || !View().rect().contains(p->toPoint())) continue;
      QAccessibleInterface* item = child(PlaceOf(View(), room.number));
      if (item->rect().contains(x, y)) return item;
    }
    return nullptr;
  }

 private:
  const MapView& View() const { return *static_cast<const MapView*>(widget()); }

  mutable std::unordered_map<Id, QAccessible::Id> items_;
};

QAccessibleInterface* MapFactory(const QString& class_name, QObject* object) {
  // Qt offers an object's class name and then its base classes' names to the factories; null
  // leaves the others to the next factory.
  if (class_name != QLatin1String(MapView::staticMetaObject.className())) return nullptr;
  auto* view = qobject_cast<MapView*>(object);
  return view != nullptr ? new MapAccessible(view) : nullptr;
}

}  // namespace

void InstallMapAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&MapFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace fw::qt
