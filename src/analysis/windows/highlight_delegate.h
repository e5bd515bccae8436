#pragma once

#include <QStyledItemDelegate>

namespace fw::qt {

// Draws a row with the part its model marks (RowsModel::kHighlightRole) in bold: what the
// author's filter matched. Rows without a mark are drawn as usual.
class HighlightDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace fw::qt
