/*
 * Shows the kept transcripts of a project folder as a tree of turns, replays them, and lets the
 * author accept new replies, play on from a turn or keep an unsaved game. The turns live in tree_
 * and the unsaved games in unsaved_; each selectable row stores a kind and an index into one of
 * them. Those indices go stale when either list changes, so such a change is followed by Populate,
 * which rebuilds the rows, the summary and the buttons. The buttons and the detail text then
 * follow the selection.
 */
#include "interpreter/windows/transcripts_view.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QSplitter>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>

#include "database/play_readiness.h"
#include "interpreter/coverage_recorder.h"
#include "interpreter/transcript_keep.h"

#include "core/windows/pane_button.h"

namespace fw::qt {
namespace {

constexpr int kColumnTurn = 0;
constexpr int kColumnStatus = 1;
// What the index counts depends on the row's kind: a node of the tree for a turn, a transcript for
// an end or an unreadable file, an entry of unsaved_ for an unsaved game.
constexpr int kRoleIndex = Qt::UserRole;
// The "Unsaved games" heading has no kind. An empty value converts to 0, so isValid is what tells
// such a row from a kind numbered 0.
constexpr int kRoleKind = Qt::UserRole + 1;
const QColor kSameColour(0, 110, 0);
const QColor kDiffersColour(176, 0, 32);

QString Joined(const std::vector<std::string>& lines) {
  QStringList text;
  text.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) text << QString::fromStdString(line);
  return text.join(QLatin1Char('\n'));
}

// Lines with the input prefix are the player's; the others in a record are not counted.
std::size_t TypedLines(const std::vector<std::string>& lines) {
  return static_cast<std::size_t>(std::count_if(
      lines.begin(), lines.end(), [](const auto& line) { return line.starts_with(kInputPrefix); }));
}

// A difference with its changed lines first, then the whole of it with its context.
QString ChangedLinesFirst(const std::string& diff) {
  QStringList changed;
  for (const QString& line : QString::fromStdString(diff).split(QLatin1Char('\n'))) {
    const bool header =
        line.startsWith(QLatin1String("---")) || line.startsWith(QLatin1String("+++"));
    // From the lines "--- kept", "+++ new", " A room.", "-A lamp." and "+A lantern." this picks
    // the last two. The two headers start with the same signs but name the sides of the
    // difference.
    if (!header && (line.startsWith(QLatin1Char('-')) || line.startsWith(QLatin1Char('+')))) {
      changed << line;
    }
  }
  // With no changed line to put first, the difference is shown as it is, without the headings.
  if (changed.isEmpty()) return QString::fromStdString(diff);
  // Both texts go into one arg call, which fills the places in a single pass. With chained calls,
  // a "%2" inside a game's line would be taken for a place to fill.
  return QStringLiteral("Changed lines:\n%1\n\nThe whole difference:\n%2")
      .arg(changed.join(QLatin1Char('\n')), QString::fromStdString(diff));
}

}  // namespace

TranscriptsView::TranscriptsView(Project& project, QWidget* parent)
    : QWidget(parent),
      project_(project),
      run_(PaneButton(this, "RunAllBtn", QStringLiteral("&Run all"),
                      QStringLiteral("Replay every transcript and mark the turns whose replies "
                                     "differ from the kept ones"))),
      bless_(PaneButton(this, "BlessBtn", QStringLiteral("&Bless"),
                        QStringLiteral("Keep the selected turn's new reply as the right one"))),
      branch_(new QCheckBox(QStringLiteral("&With the turns below"), this)),
      play_(PaneButton(this, "PlayToHereBtn", QStringLiteral("Play to &here"),
                       QStringLiteral("Play the game up to the selected turn and go on by hand"))),
      keep_(
          PaneButton(this, "KeepBtn", QStringLiteral("&Keep..."),
                     QStringLiteral("Name the selected unsaved game and keep it as a transcript"))),
      view_(new QTreeWidget(this)),
      detail_(new QPlainTextEdit(this)),
      summary_(new QLabel(this)) {
  setObjectName(QStringLiteral("TranscriptsView"));
  setAccessibleName(QStringLiteral("Transcripts"));
  branch_->setObjectName(QStringLiteral("BlessBranchBox"));
  view_->setObjectName(QStringLiteral("TranscriptTree"));
  view_->setAccessibleName(QStringLiteral("Transcripts"));
  view_->setColumnCount(2);
  view_->setHeaderLabels({QStringLiteral("Turn"), QStringLiteral("Reply")});
  // The last column would otherwise take the spare width, which belongs to the turns.
  view_->header()->setStretchLastSection(false);
  view_->header()->setSectionResizeMode(kColumnTurn, QHeaderView::Stretch);
  view_->setUniformRowHeights(true);
  detail_->setObjectName(QStringLiteral("DifferenceMemo"));
  detail_->setAccessibleName(QStringLiteral("Reply"));
  detail_->setReadOnly(true);
  detail_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  summary_->setObjectName(QStringLiteral("SummaryLabel"));

  // Two rows, so that the pane fits a workbench beside the main window on a small screen.
  auto* buttons = new QGridLayout;
  buttons->addWidget(run_, 0, 0);
  buttons->addWidget(play_, 0, 1);
  buttons->addWidget(keep_, 0, 2);
  buttons->addWidget(bless_, 1, 0);
  buttons->addWidget(branch_, 1, 1, 1, 2);
  buttons->setColumnStretch(3, 1);
  // Tab goes through the buttons as the grid shows them, row by row; Qt's default is the order in
  // which widgets were created.
  setTabOrder(run_, play_);
  setTabOrder(play_, keep_);
  setTabOrder(keep_, bless_);
  setTabOrder(bless_, branch_);
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(view_);
  split->addWidget(detail_);
  // The author drags the handle to read a long difference; neither part folds away.
  split->setObjectName(QStringLiteral("DifferenceSplitter"));
  split->setChildrenCollapsible(false);
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 1);
  setFocusProxy(view_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(split);
  layout->addWidget(summary_);

  connect(run_, &QPushButton::clicked, this, &TranscriptsView::RunAll);
  connect(bless_, &QPushButton::clicked, this, &TranscriptsView::BlessClicked);
  connect(play_, &QPushButton::clicked, this, &TranscriptsView::PlayClicked);
  connect(keep_, &QPushButton::clicked, this, &TranscriptsView::KeepClicked);
  connect(view_, &QTreeWidget::itemSelectionChanged, this, &TranscriptsView::SelectionChanged);
  // No folder is set yet; this gives the summary and the buttons their starting state.
  Populate();
}

// An empty path is allowed: it shows no transcripts, and KeepUnsaved then refuses to keep a game.
void TranscriptsView::SetProjectFolder(const std::filesystem::path& dir) {
  dir_ = dir;
  Refresh();
}

// Reads the folder anew, so the results of an earlier run are gone and Bless stays disabled until
// the next RunAll. Unsaved games are not in the folder and stay listed.
void TranscriptsView::Refresh() {
  tree_ = dir_.empty() ? TranscriptTree() : TranscriptTree::Load(dir_);
  ran_ = false;
  Populate();
  // Come into view, the pane is read from its tree at its first row.
  if (isVisible()) view_->setFocus(Qt::OtherFocusReason);
}

void TranscriptsView::AddUnsaved(RecordedGame game) {
  unsaved_.push_back(std::move(game));
  // The game goes to the end, so the indices of the earlier unsaved games still hold. The listener
  // hears of it before it has a row.
  if (on_added) on_added(unsaved_.back());
  Populate();
}

void TranscriptsView::RunAll() {
  CoverageRecorder recorder(project_);
  tree_.RunAll(project_, &recorder);
  // The old report goes first, so that a project that cannot be played ends up with no report and
  // not with the previous one. CoverageMeasured is emitted either way, and its listeners have to
  // expect that.
  coverage_.reset();
  if (CanPlay(project_)) coverage_ = MakeCoverageReport(project_, recorder);
  // Set before Populate, whose summary and buttons depend on it.
  ran_ = true;
  Populate();
  SelectFirstDifference();
  // Has to follow Populate, which writes the summary label itself.
  if (!CanPlay(project_)) summary_->setText(QStringLiteral("The game cannot be played."));
  Q_EMIT CoverageMeasured();
}

Status TranscriptsView::Bless(bool whole_branch) {
  const QList<QTreeWidgetItem*> selected = view_->selectedItems();
  if (selected.isEmpty() || selected[0]->data(0, kRoleKind).toInt() != kTurnItem) {
    return Fail("Select a turn to bless.");
  }
  // Read before Populate deletes the selected row; SelectNode then selects the row newly made for
  // the same node. The rows are rebuilt even when the blessing fails, and the caller gets the
  // error afterwards.
  const auto node = static_cast<std::size_t>(selected[0]->data(0, kRoleIndex).toULongLong());
  Status blessed = tree_.Bless(node, whole_branch);
  Populate();
  SelectNode(node);
  return blessed;
}

// The game leaves the unsaved list only after its file has been written, so a failure (a bad
// index, no folder, an error from KeepTranscript) loses nothing and can be tried again.
Status TranscriptsView::KeepUnsaved(std::size_t index, const std::string& name) {
  if (index >= unsaved_.size()) return Fail("There is no such unsaved game.");
  if (dir_.empty()) return Fail("No project folder to keep it in.");
  const RecordedGame& game = unsaved_[index];
  auto kept = KeepTranscript(dir_, name, game.settings, game.lines);
  if (!kept) return std::unexpected(kept.error());
  unsaved_.erase(unsaved_.begin() + static_cast<std::ptrdiff_t>(index));
  // The index is the one the game had before it was removed. Later games have moved down by one:
  // after keeping 0 of three, the former 1 and 2 are 0 and 1.
  if (on_kept) on_kept(index);
  // The kept game shows up among the transcripts by being read back from the folder.
  Refresh();
  return {};
}

void TranscriptsView::SelectNode(std::size_t node) {
  if (QTreeWidgetItem* item = TurnItem(node)) view_->setCurrentItem(item);
}

// Gives nullptr for a node past the end or one without a row, and SelectNode then leaves the
// selection alone.
QTreeWidgetItem* TranscriptsView::TurnItem(std::size_t node) const {
  return node < items_.size() ? items_[node] : nullptr;
}

void TranscriptsView::Populate() {
  view_->setUpdatesEnabled(false);
  view_->clear();
  // clear() has deleted the items these pointers led to. Each node starts without a row, and
  // AddTurns fills in those it reaches.
  items_.assign(tree_.Nodes().size(), nullptr);
  if (!unsaved_.empty()) {
    auto* group = new QTreeWidgetItem({QStringLiteral("Unsaved games")});
    for (std::size_t i = 0; i < unsaved_.size(); ++i) {
      auto* item = new QTreeWidgetItem(
          {QStringLiteral("unsaved game %1").arg(i + 1),
           QStringLiteral("%1 lines typed").arg(TypedLines(unsaved_[i].lines))});
      item->setData(0, kRoleKind, kUnsavedItem);
      item->setData(0, kRoleIndex, static_cast<qulonglong>(i));
      group->addChild(item);
    }
    view_->addTopLevelItem(group);
    group->setExpanded(true);
  }
  for (std::size_t i = 0; i < tree_.Transcripts().size(); ++i) {
    const TreeTranscript& transcript = tree_.Transcripts()[i];
    // Only unreadable transcripts get a row here; the others appear through their turns and their
    // end rows.
    if (transcript.error.empty()) continue;
    auto* item = new QTreeWidgetItem(
        {QString::fromStdString(transcript.name), QString::fromStdString(transcript.error)});
    item->setData(0, kRoleKind, kUnreadableItem);
    item->setData(0, kRoleIndex, static_cast<qulonglong>(i));
    item->setForeground(kColumnStatus, kDiffersColour);
    view_->addTopLevelItem(item);
  }
  for (std::size_t root : tree_.Roots()) AddTurns(view_->invisibleRootItem(), root);
  // Looks up the last turns in items_, so it has to follow AddTurns.
  AddEnds();
  if (view_->topLevelItemCount() > 0) view_->setCurrentItem(view_->topLevelItem(0));
  view_->setUpdatesEnabled(true);
  ShowSummary();
  // Selecting a row updates the buttons already, but an empty list selects nothing, and the
  // buttons still have to be set.
  UpdateButtons();
}

// A branch's turns one below the other under the item where it branched off, so a long walk
// reads down the page; where turns part, each way starts a level deeper.
void TranscriptsView::AddTurns(QTreeWidgetItem* under, std::size_t first) {
  // The branches still to be walked wait on this stack in place of recursion. With an opening
  // followed by A and B, where B parts into C and D, the opening, A and B become siblings under
  // `under`, while C and D go under B, each followed there by its own later turns.
  std::vector<std::pair<QTreeWidgetItem*, std::size_t>> pending = {{under, first}};
  while (!pending.empty()) {
    // Copied out, because pop_back destroys the pair and the walk below moves `at` on from turn to
    // turn.
    auto [parent, at] = pending.back();
    pending.pop_back();
    while (true) {
      const TurnNode& node = tree_.Nodes()[at];
      QString text;
      if (node.parent == TurnNode::kNone) {
        const ReplaySettings settings = tree_.SettingsOf(at);
        text = QStringLiteral("Opening (seed %1, width %2)").arg(settings.seed).arg(settings.width);
      } else {
        // A turn can be an empty line, which would otherwise show as a bare prompt.
        text = QStringLiteral("> ") + (node.command.empty() ? QStringLiteral("(Enter)")
                                                            : QString::fromStdString(node.command));
      }
      auto* item = new QTreeWidgetItem(parent, {text});
      item->setData(0, kRoleKind, kTurnItem);
      item->setData(0, kRoleIndex, static_cast<qulonglong>(at));
      items_[at] = item;
      ShowStatus(item, at);
      if (node.children.size() != 1) {
        // Pushed in reverse, so that the first branch is popped first and the rows keep the order
        // of the children.
        for (auto it = node.children.rbegin(); it != node.children.rend(); ++it) {
          pending.emplace_back(item, *it);
        }
        if (!node.children.empty()) item->setExpanded(true);
        break;
      }
      at = node.children.front();
    }
  }
}

// Marks where each transcript stops, since several can share turns. One that ends in the middle of
// a longer walk has its end row under that turn, while the walk goes on below as siblings; two
// that end on the same turn get a row each. Transcripts without turns have no end row.
void TranscriptsView::AddEnds() {
  for (std::size_t i = 0; i < tree_.Transcripts().size(); ++i) {
    const TreeTranscript& transcript = tree_.Transcripts()[i];
    if (transcript.turns.empty() || transcript.turns.back() >= items_.size()) continue;
    QTreeWidgetItem* last = items_[transcript.turns.back()];
    if (last == nullptr) continue;
    auto* end = new QTreeWidgetItem(
        last, {QStringLiteral("end of %1").arg(QString::fromStdString(transcript.name))});
    end->setData(0, kRoleKind, kEndItem);
    end->setData(0, kRoleIndex, static_cast<qulonglong>(i));
    end->setForeground(kColumnTurn, QColor(0x60, 0x60, 0x60));
    // Otherwise the end would be hidden in a fold on a turn with no other children.
    last->setExpanded(true);
  }
}

// Goes through the rows from top to bottom, so the first difference is the topmost one on the
// page. If there is none, the selection stays where Populate put it.
void TranscriptsView::SelectFirstDifference() {
  for (QTreeWidgetItemIterator it(view_); *it != nullptr; ++it) {
    QTreeWidgetItem* item = *it;
    if (item->data(0, kRoleKind).toInt() != kTurnItem || !item->data(0, kRoleKind).isValid()) {
      continue;
    }
    const auto node = static_cast<std::size_t>(item->data(0, kRoleIndex).toULongLong());
    if (tree_.Nodes()[node].status == TurnStatus::kDiffers) {
      view_->setCurrentItem(item);
      view_->scrollToItem(item);
      return;
    }
  }
}

// Asks the tree what Bless would do without doing it, so the author sees which files would be
// rewritten. One turn can be shared by several transcripts, so the two counts are independent.
QString TranscriptsView::BlessQuestion(std::size_t node, bool whole_branch) const {
  const TranscriptTree::BlessPlan plan = tree_.PlanBless(node, whole_branch);
  QStringList files;
  for (std::size_t t : plan.transcripts) {
    files << QString::fromStdString(tree_.Transcripts()[t].name);
  }
  return QStringLiteral(
             "Bless keeps the new replies of %1 turn(s) as the right ones and rewrites %2 "
             "file(s):\n%3\n\nRewrite them?")
      .arg(plan.turns.size())
      .arg(plan.transcripts.size())
      .arg(files.join(QLatin1Char('\n')));
}

void TranscriptsView::ShowStatus(QTreeWidgetItem* item, std::size_t node) const {
  const TurnNode& turn = tree_.Nodes()[node];
  switch (turn.status) {
    case TurnStatus::kNotRun:
      item->setText(kColumnStatus, QStringLiteral("not run"));
      return;
    case TurnStatus::kSame:
      item->setText(kColumnStatus, QStringLiteral("as kept"));
      item->setForeground(kColumnTurn, kSameColour);
      item->setForeground(kColumnStatus, kSameColour);
      return;
    case TurnStatus::kDiffers:
      // A turn the replay did not get to has the status kDiffers too, so it counts as changed in
      // the summary and SelectFirstDifference can stop at it.
      item->setText(kColumnStatus,
                    turn.not_played ? QStringLiteral("not reached") : QStringLiteral("differs"));
      item->setForeground(kColumnTurn, kDiffersColour);
      item->setForeground(kColumnStatus, kDiffersColour);
      return;
  }
}

void TranscriptsView::SelectionChanged() {
  UpdateButtons();
  const QList<QTreeWidgetItem*> selected = view_->selectedItems();
  // Also the way through while Populate clears the view, and for the "Unsaved games" heading.
  if (selected.isEmpty() || !selected[0]->data(0, kRoleKind).isValid()) {
    detail_->clear();
    return;
  }
  const auto index = static_cast<std::size_t>(selected[0]->data(0, kRoleIndex).toULongLong());
  switch (selected[0]->data(0, kRoleKind).toInt()) {
    case kUnsavedItem:
      detail_->setPlainText(Joined(unsaved_[index].lines));
      return;
    case kUnreadableItem:
      detail_->setPlainText(QString::fromStdString(tree_.Transcripts()[index].error));
      return;
    case kEndItem:
      detail_->setPlainText(QString::fromStdString(tree_.Transcripts()[index].path.string()));
      return;
    // A turn. Its difference is shown only after a run found one; otherwise the kept reply is
    // shown, also for a turn not run yet.
    default: {
      const TurnNode& node = tree_.Nodes()[index];
      detail_->setPlainText(node.status == TurnStatus::kDiffers
                                ? ChangedLinesFirst(tree_.Difference(index))
                                : Joined(node.kept));
    }
  }
}

void TranscriptsView::UpdateButtons() {
  const QList<QTreeWidgetItem*> selected = view_->selectedItems();
  const int kind = selected.isEmpty() || !selected[0]->data(0, kRoleKind).isValid()
                       ? -1
                       : selected[0]->data(0, kRoleKind).toInt();
  run_->setEnabled(!tree_.Roots().empty());
  // Before a run there are no new replies to accept.
  bless_->setEnabled(kind == kTurnItem && ran_);
  play_->setEnabled(kind == kTurnItem);
  keep_->setEnabled(kind == kUnsavedItem);
}

// A transcript counts as kept only if each of its turns came out the same, so one differing turn
// makes it changed. With five files, one unreadable and one changed, the label after a run reads
// "5 transcripts" less the unreadable one: "4 transcripts: 3 as kept, 1 changed; 1 cannot be
// read".
void TranscriptsView::ShowSummary() {
  std::size_t as_kept = 0;
  std::size_t changed = 0;
  std::size_t unreadable = 0;
  for (const TreeTranscript& transcript : tree_.Transcripts()) {
    if (!transcript.error.empty()) {
      ++unreadable;
      continue;
    }
    const bool same = std::all_of(transcript.turns.begin(), transcript.turns.end(), [&](auto n) {
      return tree_.Nodes()[n].status == TurnStatus::kSame;
    });
    ++(same ? as_kept : changed);
  }
  QString text = QStringLiteral("%1 transcripts").arg(tree_.Transcripts().size() - unreadable);
  // Turns not run are not kSame and would count as changed, so these numbers are shown only after
  // a run.
  if (ran_) text += QStringLiteral(": %1 as kept, %2 changed").arg(as_kept).arg(changed);
  if (unreadable > 0) text += QStringLiteral("; %1 cannot be read").arg(unreadable);
  if (!unsaved_.empty()) text += QStringLiteral("; %1 unsaved games").arg(unsaved_.size());
  summary_->setText(text);
}

void TranscriptsView::BlessClicked() {
  const QList<QTreeWidgetItem*> selected = view_->selectedItems();
  if (!selected.isEmpty() && selected[0]->data(0, kRoleKind).isValid() &&
      selected[0]->data(0, kRoleKind).toInt() == kTurnItem) {
    const auto node = static_cast<std::size_t>(selected[0]->data(0, kRoleIndex).toULongLong());
    const bool branch = branch_->isChecked();
    // The question is put only when there are turns to rewrite. With nothing planned, Bless is
    // called straight away and a failure it returns is shown.
    if (!tree_.PlanBless(node, branch).turns.empty() &&
        QMessageBox::question(this, QStringLiteral("Bless"), BlessQuestion(node, branch)) !=
            QMessageBox::Yes) {
      return;
    }
  }
  if (Status blessed = Bless(branch_->isChecked()); !blessed) {
    QMessageBox::warning(this, QStringLiteral("Bless"),
                         QString::fromStdString(blessed.error().text));
  }
}

void TranscriptsView::PlayClicked() {
  const QList<QTreeWidgetItem*> selected = view_->selectedItems();
  if (selected.isEmpty() || selected[0]->data(0, kRoleKind).toInt() != kTurnItem) return;
  const auto node = static_cast<std::size_t>(selected[0]->data(0, kRoleIndex).toULongLong());
  // The pane does not play the game itself: it sends out the settings of the walk and the commands
  // leading to the turn.
  Q_EMIT PlayToHere(tree_.SettingsOf(node), tree_.CommandsTo(node));
}

// Asks again until the name is one that can be kept, or the author cancels.
void TranscriptsView::KeepClicked() {
  const QList<QTreeWidgetItem*> selected = view_->selectedItems();
  if (selected.isEmpty() || selected[0]->data(0, kRoleKind).toInt() != kUnsavedItem) return;
  // Stays right through the loop, because a failed KeepUnsaved leaves the unsaved list unchanged
  // and a successful one ends the loop.
  const auto index = static_cast<std::size_t>(selected[0]->data(0, kRoleIndex).toULongLong());
  QString name;
  while (true) {
    bool ok = false;
    // The last name typed is offered again, so a refused one can be corrected and need not be
    // retyped.
    name = QInputDialog::getText(this, QStringLiteral("Keep transcript"),
                                 QStringLiteral("Name of the transcript:"), QLineEdit::Normal, name,
                                 &ok);
    if (!ok) return;
    const Status kept = KeepUnsaved(index, name.toStdString());
    if (kept) return;
    QMessageBox::warning(this, QStringLiteral("Keep transcript"),
                         QString::fromStdString(kept.error().text));
  }
}

}  // namespace fw::qt
