/*
 * Paints a list row in two layers when the model marks part of its text: the style draws the item
 * without text, then the text is drawn over it in three pieces, the middle one bold. The mark
 * arrives as a point whose x is the start of the match and whose y is its length.
 */
#include "analysis/windows/highlight_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QPoint>

#include "analysis/windows/rows_model.h"

namespace fw::qt {

void HighlightDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const QPoint mark = index.data(RowsModel::kHighlightRole).toPoint();
  // A model that gives no mark yields the point (0, 0) and lands here too.
  if (mark.y() <= 0) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QString text = item.text;
  // Emptied so that the style does not draw the text beneath the three pieces.
  item.text.clear();
  QStyle* style = item.widget ? item.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
  const QRect room =
      style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget).adjusted(2, 0, -2, 0);
  const bool selected = (item.state & QStyle::State_Selected) != 0;
  painter->save();
  painter->setClipRect(room);
  painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  if (const QVariant colour = index.data(Qt::ForegroundRole); colour.isValid() && !selected) {
    painter->setPen(colour.value<QColor>());
  }
  QFont bold = item.font;
  bold.setBold(true);
  // For "brass lantern" and the mark (6, 3) the pieces are "brass ", "lan" and "tern".
  const QString parts[] = {text.left(mark.x()), text.mid(mark.x(), mark.y()),
                           text.mid(mark.x() + mark.y())};
  int x = room.left();
  for (int part = 0; part < 3; ++part) {
    painter->setFont(part == 1 ? bold : item.font);
    painter->drawText(QRect(x, room.top(), room.right() - x, room.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[part]);
    // Measured in the font just used, as bold text is usually wider and the next piece must start
    // after it.
    x += QFontMetrics(painter->font()).horizontalAdvance(parts[part]);
    if (x > room.right()) break;
  }
  painter->restore();
}

}  // namespace fw::qt
