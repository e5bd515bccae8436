#include "analysis/windows/problems_pane.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>

#include "analysis/project_words.h"
#include "analysis/record_target.h"
#include "analysis/spelling.h"
#include "analysis/windows/rows_model.h"
#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"

namespace fw::qt {
namespace {

// Errors stand out; notes recede. The palette's own text colour for warnings.
QColor SeverityColour(Severity severity) {
  switch (severity) {
    case Severity::kError:
      return QColor(0xB0, 0x00, 0x20);
    case Severity::kWarning:
      return {};
    case Severity::kNote:
      return QColor(0x60, 0x60, 0x60);
  }
  return {};
}

}  // namespace

ProblemsPane::ProblemsPane(QWidget* parent) : QListView(parent), model_(new RowsModel(this)) {
  SetNames(this, "ProblemsView");
  setAccessibleName(tr("Problems"));
  setModel(model_);
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setToolTip(tr("Enter or a double-click opens the record in its editor"));
  setAccessibleDescription(toolTip());
  connect(this, &QListView::doubleClicked, this,
          [this](const QModelIndex& index) { Open(index.row()); });
  add_word_ = new QAction(tr("&Add to the project's words"), this);
  add_word_->setObjectName("AddWordAction");
  add_word_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  add_word_->setShortcutContext(Qt::WidgetShortcut);
  add_word_->setEnabled(false);
  addAction(add_word_);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(add_word_, &QAction::triggered, this, &ProblemsPane::AddCurrentWord);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { add_word_->setEnabled(!CurrentWord().empty()); });
}

std::string_view ProblemsPane::CurrentWord() const {
  const int row = currentIndex().row();
  if (row < 0 || static_cast<std::size_t>(row) >= problems_->findings.size()) return {};
  return SpellingWord(problems_->findings[static_cast<std::size_t>(row)]);
}

void ProblemsPane::AddCurrentWord() {
  const std::string word(CurrentWord());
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
  project_ = &project;
  ShowProblems(std::make_shared<const ProblemList>(
      BuildProblemList(project, reported ? reported() : std::vector<Finding>{}, speller)));
}

void ProblemsPane::Show(const PaneViews& views) {
  if (views.problems && views.problems != problems_) ShowProblems(views.problems);
}

void ProblemsPane::ShowProblems(std::shared_ptr<const ProblemList> problems) {
  problems_ = std::move(problems);
  add_word_->setEnabled(false);
  const FindingGroups* findings = &problems_->findings;
  model_->SetRows(
      static_cast<int>(findings->size()),
      [findings](int row) {
        return FromBytes(FindingLine((*findings)[static_cast<std::size_t>(row)]));
      },
      [findings](int row) {
        return SeverityColour((*findings)[static_cast<std::size_t>(row)].severity);
      });
  // What the empty list shows, a screen reader hears.
  setAccessibleDescription(findings->size() == 0 ? tr(kNoProblems) : toolTip());
}

QString ProblemsPane::Badge() const {
  const FindingCounts& counts = problems_->counts;
  return QString::number(counts.errors + counts.warnings + counts.notes);
}

QString ProblemsPane::BadgeHint() const { return FromBytes(SummaryLine(problems_->counts)); }

void ProblemsPane::paintEvent(QPaintEvent* event) {
  QListView::paintEvent(event);
  if (model_->rowCount() > 0) return;
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::PlaceholderText));
  painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignHCenter | Qt::AlignTop,
                   tr(kNoProblems));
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
  if (row < 0 || static_cast<std::size_t>(row) >= problems_->findings.size()) return;
  const OpenTarget target = TargetOf(problems_->findings[static_cast<std::size_t>(row)].record);
  if (target.dialog != OpenDialog::kNone) WorkbenchPane::Open(target);
}

}  // namespace fw::qt
