#include "analysis/windows/index_pane.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "analysis/index_match.h"
#include "analysis/record_target.h"
#include "analysis/windows/highlight_delegate.h"
#include "analysis/windows/rows_model.h"
#include "core/cp1252.h"
#include "core/windows/enter_acts.h"
#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"

namespace fw::qt {
namespace {

// The part of the index below which a search looks only at the rows already found.
constexpr std::size_t kNarrowShare = 8;
const QColor kMarkedColour(160, 82, 0);

// The note of the row's mark, if it has one.
const std::string* MarkOf(const RecordMarks& marks, const IndexRow& row) {
  if (row.group == IndexGroup::kEntry && marks.HasEntry(row.number, row.place)) {
    return &marks.entry_note;
  }
  if (row.group == IndexGroup::kLocation && marks.HasLocation(row.number)) {
    return &marks.location_note;
  }
  return nullptr;
}

// Down in the filter goes on into the list, at the row chosen there.
class DownEnters final : public QObject {
 public:
  DownEnters(QObject* parent, QListView& list) : QObject(parent), list_(list) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && list_.model()->rowCount() > 0) {
      if (!list_.currentIndex().isValid()) list_.setCurrentIndex(list_.model()->index(0, 0));
      list_.setFocus(Qt::TabFocusReason);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QListView& list_;
};

}  // namespace

IndexPane::IndexPane(QWidget* parent)
    : QWidget(parent),
      filter_(new QLineEdit(this)),
      view_(new QListView(this)),
      model_(new RowsModel(this)) {
  auto* label = new QLabel(tr("&Find:"), this);
  label->setBuddy(filter_);
  SetNames(filter_, "IndexFilter");
  filter_->setPlaceholderText(tr("Part of a text, number or word"));
  filter_->setToolTip(tr("Shows only the records whose text, number or word holds what is typed"));
  filter_->setAccessibleDescription(filter_->toolTip());
  SetNames(view_, "IndexView");
  view_->setAccessibleName(tr("Index"));
  view_->setModel(model_);
  view_->setItemDelegate(new HighlightDelegate(view_));
  view_->setUniformItemSizes(true);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setToolTip(tr("Enter or a double-click opens the record in its editor"));
  view_->setAccessibleDescription(view_->toolTip());
  // Focus given to the pane goes to where the author types.
  setFocusProxy(filter_);
  auto* top = new QHBoxLayout;
  top->addWidget(label);
  top->addWidget(filter_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(view_);
  connect(filter_, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
  // Enter in the filter opens the row chosen in the list, or the first one found.
  connect(filter_, &QLineEdit::returnPressed, this,
          [this] { Open(view_->currentIndex().isValid() ? view_->currentIndex().row() : 0); });
  connect(view_, &QListView::doubleClicked, this,
          [this](const QModelIndex& index) { Open(index.row()); });
  filter_->installEventFilter(new DownEnters(this, *view_));
  view_->installEventFilter(new EnterActs(this, [this] {
    if (view_->currentIndex().isValid()) Open(view_->currentIndex().row());
  }));
}

IndexPane::~IndexPane() = default;

void IndexPane::Refresh(const Project& project) {
  ShowSearch(std::make_shared<const ProjectSearch>(project));
}

void IndexPane::Show(const PaneViews& views) {
  if (views.index && views.index != search_) ShowSearch(views.index);
}

void IndexPane::ShowSearch(std::shared_ptr<const ProjectSearch> search) {
  const int row = view_->currentIndex().row();
  search_ = std::move(search);
  shown_for_.clear();
  shown_.clear();
  ApplyFilter();
  // Back from an editor, the author goes on from the row they were on.
  if (row > 0 && row < model_->rowCount()) view_->setCurrentIndex(model_->index(row));
}

void IndexPane::SetMarks(RecordMarks marks) {
  marks_ = std::move(marks);
  const int row = view_->currentIndex().row();
  shown_for_.clear();
  ApplyFilter();
  if (row > 0 && row < model_->rowCount()) view_->setCurrentIndex(model_->index(row));
}

void IndexPane::ApplyFilter() {
  if (!search_) return;
  // A character no project text can hold matches nothing.
  const auto query = Utf8ToCp1252(ToForm(filter_->text()));
  if (!query) {
    shown_.clear();
    shown_for_.clear();
  } else {
    // One more letter typed narrows what is shown; anything else searches afresh. Row by row
    // is slower than one run through the whole buffer, so only a short list is narrowed.
    const bool narrower = !shown_for_.empty() && query->find(shown_for_) != std::string::npos &&
                          shown_.size() < search_->Count() / kNarrowShare;
    shown_ = narrower ? search_->Refine(*query, shown_) : search_->Filter(*query);
    shown_for_ = *query;
  }
  const ProjectSearch* search = search_.get();
  const std::vector<std::uint32_t>* shown = &shown_;
  const RecordMarks* marks = &marks_;
  const auto mark = [search, shown, marks](int row) {
    return marks->Empty() ? nullptr
                          : MarkOf(*marks, search->Row((*shown)[static_cast<std::size_t>(row)]));
  };
  // While a query is typed each row shows where it matched, the match set off.
  const std::string query_text = query ? *query : std::string();
  const auto matched = [search, shown, query_text](int row) {
    const std::size_t i = (*shown)[static_cast<std::size_t>(row)];
    return MatchInRow(search->Line(i), search->Searched(i), query_text);
  };
  model_->SetRows(
      static_cast<int>(shown_.size()),
      [matched, mark](int row) {
        const QString line = FromBytes(matched(row).text);
        const std::string* note = mark(row);
        return note == nullptr ? line : line + QStringLiteral("  (%1)").arg(FromBytes(*note));
      },
      [mark](int row) { return mark(row) == nullptr ? QColor() : kMarkedColour; });
  model_->SetHighlight([matched](int row) {
    const MatchedLine line = matched(row);
    return QPoint(static_cast<int>(line.from), static_cast<int>(line.length));
  });
  if (!shown_.empty()) view_->setCurrentIndex(model_->index(0));
}

void IndexPane::Open(int shown_row) {
  if (!search_ || shown_row < 0 || static_cast<std::size_t>(shown_row) >= shown_.size()) return;
  WorkbenchPane::Open(
      TargetOf(IndexRecord(search_->Row(shown_[static_cast<std::size_t>(shown_row)]))));
}

}  // namespace fw::qt
