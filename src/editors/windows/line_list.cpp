/*
 * Shows a list of strings through a Qt model that keeps them as they came and converts one only
 * when the view asks for its row. The widget is the model's parent, so the raw model pointer stays
 * valid for the widget's life. SetLines replaces the whole list, and a line is then chosen by its
 * row, counted from 0.
 */
#include "editors/windows/line_list.h"

#include <QFontDatabase>
#include <utility>

#include "core/windows/qt_text.h"

namespace fw::qt {

class LineList::Model final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  void SetLines(std::vector<std::string> lines) {
    // The reset also clears the view's selection and current row, so choose a line after SetLines,
    // not before.
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
  }
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    return FromForm(lines_[static_cast<std::size_t>(index.row())]);
  }

 private:
  std::vector<std::string> lines_;
};

LineList::LineList(QWidget* parent) : QListView(parent), model_(new Model(this)) {
  setModel(model_);
  setUniformItemSizes(true);  // no measuring of every row
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

void LineList::SetLines(std::vector<std::string> lines) {
  model_->SetLines(std::move(lines));
  scrollToTop();
}

int LineList::LineCount() const { return model_->rowCount(); }

void LineList::SetCurrentLine(int line) {
  const QModelIndex index = model_->index(line);
  // A number below 0 or past the last row gives an invalid index, and the selection stays as it
  // was.
  if (!index.isValid()) return;
  setCurrentIndex(index);
  scrollTo(index, QAbstractItemView::PositionAtCenter);
}

}  // namespace fw::qt
