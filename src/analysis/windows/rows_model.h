#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <functional>
#include <utility>

namespace fw::qt {

// A read-only list as long as a collection can be: rows are made into text only when a view
// asks for them, so a million rows cost no more than the few on screen.
class RowsModel final : public QAbstractListModel {
 public:
  using Text = std::function<QString(int row)>;
  using Colour = std::function<QColor(int row)>;
  using Bold = std::function<bool(int row)>;
  // The part of a row's text to set off, as its first character and length; length 0 for none.
  using Highlight = std::function<QPoint(int row)>;
  static constexpr int kHighlightRole = Qt::UserRole + 1;

  using QAbstractListModel::QAbstractListModel;

  void SetRows(int count, Text text, Colour colour = {}, Bold bold = {}) {
    beginResetModel();
    count_ = count;
    text_ = std::move(text);
    colour_ = std::move(colour);
    bold_ = std::move(bold);
    highlight_ = {};
    endResetModel();
  }
  // Set after SetRows, for the same rows.
  void SetHighlight(Highlight highlight) { highlight_ = std::move(highlight); }
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : count_;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= count_) return {};
    // A row too long for a narrow pane shows whole on hover.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole) {
      return text_(index.row());
    }
    if (role == Qt::ForegroundRole && colour_) {
      const QColor colour = colour_(index.row());
      if (colour.isValid()) return colour;
    }
    if (role == kHighlightRole && highlight_) return highlight_(index.row());
    if (role == Qt::FontRole && bold_ && bold_(index.row())) {
      QFont font;
      font.setBold(true);
      return font;
    }
    return {};
  }

 private:
  int count_ = 0;
  Text text_;
  Colour colour_;
  Bold bold_;
  Highlight highlight_;
};

}  // namespace fw::qt
