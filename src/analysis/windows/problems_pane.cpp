/*
 * Shows the project's findings as rows of a list and narrows them by the text in a filter. Refresh
 * builds a list and Show takes one made elsewhere; both go through ShowProblems, which applies the
 * filter again. ApplyFilter then points shown_ at the list's own grouped rows or at filtered_, and
 * ShowRows hands those rows to the model. A row holds a place in the findings or a negative number
 * for a heading, so acting on a row starts with FindingAt.
 */
#include "analysis/windows/problems_pane.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QVBoxLayout>

#include "analysis/project_words.h"
#include "analysis/record_target.h"
#include "analysis/spelling.h"
#include "analysis/windows/rows_model.h"
#include "core/cp1252.h"
#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"

namespace fw::qt {
namespace {

// Findings from which on the filter runs off the GUI thread: a keystroke over a million of them
// takes about a tenth of a second.
constexpr std::size_t kFilterElsewhere = 50000;

// Errors stand out; notes recede. The palette's own text colour for warnings.
QColor SeverityColour(Severity severity) {
  switch (severity) {
    case Severity::kError:
      return QColor(0xB0, 0x00, 0x20);
    case Severity::kWarning:
      // An invalid colour makes RowsModel::data give no foreground, so the view falls back on its
      // palette.
      return {};
    case Severity::kNote:
      return QColor(0x60, 0x60, 0x60);
  }
  return {};
}

}  // namespace

// The member order matters: problems_ is declared before shown_, so the empty list it starts with
// exists when shown_ takes the address of its rows.
ProblemsPane::ProblemsPane(QWidget* parent)
    : QListView(parent),
      frame_(new QWidget(parent)),
      filter_(new QLineEdit(frame_)),
      model_(new RowsModel(this)),
      shown_(&problems_->grouped) {
  auto* label = new QLabel(tr("Fil&ter:"), frame_);
  label->setBuddy(filter_);
  SetNames(filter_, "ProblemsFilter");
  filter_->setPlaceholderText(tr("Part of a problem's text"));
  filter_->setToolTip(tr("Shows only the problems whose text or kind holds what is typed"));
  filter_->setAccessibleDescription(filter_->toolTip());
  filter_->installEventFilter(this);
  auto* top = new QHBoxLayout;
  top->addWidget(label);
  top->addWidget(filter_);
  auto* layout = new QVBoxLayout(frame_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(top);
  layout->addWidget(this);
  // Focus given to the pane goes to the list, as before there was a filter.
  frame_->setFocusProxy(this);
  connect(filter_, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
  SetNames(this, "ProblemsView");
  setAccessibleName(tr("Problems"));
  setModel(model_);
  // Without this the view would ask every row for its size, and so for its text, which the model
  // otherwise makes only for rows in view.
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setToolTip(tr("Enter or a double-click opens the record in its editor"));
  setAccessibleDescription(toolTip());
  connect(this, &QListView::doubleClicked, this,
          [this](const QModelIndex& index) { Open(index.row()); });
  add_word_ = new QAction(tr("&Add to the project's words"), this);
  add_word_->setObjectName("AddWordAction");
  add_word_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  // Ctrl+D acts only while the list itself has the focus, not while the author types in the
  // filter.
  add_word_->setShortcutContext(Qt::WidgetShortcut);
  add_word_->setEnabled(false);
  addAction(add_word_);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(add_word_, &QAction::triggered, this, &ProblemsPane::AddCurrentWord);
  // This has to come after setModel, which gives the view a new selection model; a connection to
  // the earlier one would hear nothing.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { add_word_->setEnabled(!CurrentWord().empty()); });
}

// With rows -1, 4 and 0, row 0 is a heading and gives null, and row 1 gives findings[4]. An
// invalid index has row -1, so callers may pass its row unchecked.
const Finding* ProblemsPane::FindingAt(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= shown_->rows.size()) return nullptr;
  const std::int32_t at = shown_->rows[static_cast<std::size_t>(row)];
  return at < 0 ? nullptr : &problems_->findings[static_cast<std::size_t>(at)];
}

std::string_view ProblemsPane::CurrentWord() const {
  const Finding* finding = FindingAt(currentIndex().row());
  return finding == nullptr ? std::string_view() : SpellingWord(*finding);
}

void ProblemsPane::AddCurrentWord() {
  const std::string word(CurrentWord());
  // Only Refresh sets project_, so until its first call there is no project to add a word to.
  if (word.empty() || project_ == nullptr) return;
  if (const Status added = AddProjectWord(project_->Files(), project_->Dir(), word); !added) {
    QMessageBox::warning(this, tr("Add to the project's words"), FromBytes(added.error().text));
    return;
  }
  if (on_words_changed) {
    on_words_changed();
  } else {
    Refresh(*project_);
  }
}

void ProblemsPane::Refresh(const Project& project) {
  // The address is kept for AddCurrentWord, so the project must outlive its use there.
  project_ = &project;
  ShowProblems(std::make_shared<const ProblemList>(
      BuildProblemList(project, reported ? reported() : std::vector<Finding>{}, speller)));
}

void ProblemsPane::Show(const PaneViews& views) {
  // The same list again is left alone, since setting the rows resets the model and would lose the
  // current row and the scroll position.
  if (views.problems && views.problems != problems_) ShowProblems(views.problems);
}

void ProblemsPane::ShowProblems(std::shared_ptr<const ProblemList> problems) {
  problems_ = std::move(problems);
  // The rows in filtered_ are places in the old list's findings. Clearing the query keeps
  // ApplyFilter from narrowing them further against the new list.
  shown_for_.clear();
  ApplyFilter();
  // What the empty list shows, a screen reader hears.
  setAccessibleDescription(problems_->findings.size() == 0 ? tr(kNoProblems) : toolTip());
}

// One more letter typed narrows the rows shown; anything else filters the whole list afresh.
void ProblemsPane::ApplyFilter() {
  // A model reset drops the current row without sending currentChanged, so the action is switched
  // off here.
  add_word_->setEnabled(false);
  const auto query = Utf8ToCp1252(ToForm(filter_->text()));
  if (query && query->empty()) {
    shown_ = &problems_->grouped;
    shown_for_.clear();
  } else if (!query) {
    filtered_ = {};  // a character no project text can hold matches nothing
    shown_ = &filtered_;
    // An old query left here would let a longer one be looked for among no rows; cleared, the next
    // query starts from the grouped rows.
    shown_for_.clear();
  } else {
    // Rows that hold the new query also hold any part of it, so the rows already found are enough:
    // after "roo", both "room" and "broom" narrow, but "rom" starts afresh.
    const bool narrower = !shown_for_.empty() && query->find(shown_for_) != std::string::npos;
    if (problems_->findings.size() >= kFilterElsewhere) {
      FilterElsewhere(*query, narrower);
      return;
    }
    filtered_ = FilterRows(problems_->findings, narrower ? filtered_ : problems_->grouped, *query);
    shown_ = &filtered_;
    shown_for_ = *query;
  }
  ShowRows();
}

// A long list is filtered on a thread of its own; the rows shown stay until the newest answer
// comes, and an answer for a list no longer shown is dropped.
void ProblemsPane::FilterElsewhere(const std::string& query, bool narrower) {
  auto problems = problems_;
  // The thread gets its own copy of the rows, because filtered_ may change on the GUI thread
  // meanwhile; the shared pointer keeps the findings alive.
  auto within = std::make_shared<const ProblemRows>(narrower ? filtered_ : problems_->grouped);
  filtering_->Run(
      [problems, within, query] { return FilterRows(problems->findings, *within, query); },
      [this, problems, query](ProblemRows rows) {
        if (problems != problems_) return;
        filtered_ = std::move(rows);
        shown_ = &filtered_;
        shown_for_ = query;
        ShowRows();
      });
}

void ProblemsPane::ShowRows() {
  const ProblemRows* rows = shown_;
  const FindingGroups* findings = &problems_->findings;
  model_->SetRows(
      static_cast<int>(rows->rows.size()),
      [rows, findings](int row) {
        const auto at = static_cast<std::size_t>(row);
        // Headings are told apart first: their negative entry, cast to size_t, would be a place
        // far beyond the findings.
        return FromBytes(rows->IsHeading(at)
                             ? HeadingLine(rows->HeadingAt(at))
                             : FindingLine((*findings)[static_cast<std::size_t>(rows->rows[at])]));
      },
      [rows, findings](int row) {
        const auto at = static_cast<std::size_t>(row);
        return rows->IsHeading(at)
                   ? QColor()
                   : SeverityColour((*findings)[static_cast<std::size_t>(rows->rows[at])].severity);
      },
      [rows](int row) { return rows->IsHeading(static_cast<std::size_t>(row)); });
}

// Counts the whole list whatever the filter shows: 2 errors, 1 warning and 0 notes give "3". No
// findings give "0", which is not empty, so TWorkbench::ShowTitle keeps the badge.
QString ProblemsPane::Badge() const {
  const FindingCounts& counts = problems_->counts;
  return QString::number(counts.errors + counts.warnings + counts.notes);
}

QString ProblemsPane::BadgeHint() const { return FromBytes(SummaryLine(problems_->counts)); }

void ProblemsPane::paintEvent(QPaintEvent* event) {
  QListView::paintEvent(event);
  // No rows can mean no findings at all or a filter that matches none; the findings' own size
  // tells which text to draw.
  if (model_->rowCount() > 0) return;
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::PlaceholderText));
  painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignHCenter | Qt::AlignTop,
                   problems_->findings.size() == 0 ? tr(kNoProblems) : tr(kNoneHolds));
}

bool ProblemsPane::eventFilter(QObject* watched, QEvent* event) {
  if (watched == filter_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && model_->rowCount() > 0) {
    // A row already current is kept, so coming back from the filter does not lose the author's
    // place.
    if (!currentIndex().isValid()) setCurrentIndex(model_->index(0, 0));
    setFocus(Qt::TabFocusReason);
    // Taking the event keeps the line edit from handling the key too.
    return true;
  }
  return QListView::eventFilter(watched, event);
}

void ProblemsPane::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      currentIndex().isValid()) {
    Open(currentIndex().row());
    return;
  }
  QListView::keyPressEvent(event);
}

void ProblemsPane::Open(int row) {
  const Finding* finding = FindingAt(row);
  if (finding == nullptr) return;  // a heading opens nothing
  const OpenTarget target = TargetOf(finding->record);
  // The qualified name is needed because the pane's own Open(int) hides the base's. A record
  // without an editor has target kNone and opens nothing.
  if (target.dialog != OpenDialog::kNone) WorkbenchPane::Open(target);
}

}  // namespace fw::qt
