/*
 * Shows a game's state as a tree of sections, closed by one named "Why", and brings it up to date
 * after each step. The game is reached through a function given to Follow, so one window can read
 * the play window's game or another. Update takes a snapshot, compares it with the previous one in
 * last_, and either rewrites the changed rows in place or builds the tree anew; ShowWhy then
 * refills the closing section. Rows match the snapshot by position alone, so the tree and last_
 * have to change together.
 */
#include "interpreter/windows/state_view.h"

#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/windows/qt_text.h"

namespace fw::qt {
namespace {

constexpr int kColumnName = 0;
constexpr int kColumnValue = 1;
constexpr int kColumnChanged = 2;

// The word in the third column repeats what the bold font and the colour say, so the mark can also
// be read as text.
void MarkChanged(QTreeWidgetItem* item) {
  QFont bold = item->font(kColumnName);
  bold.setBold(true);
  const QBrush highlight(QColor(255, 236, 153));
  for (int column : {kColumnName, kColumnValue, kColumnChanged}) {
    item->setFont(column, bold);
    item->setBackground(column, highlight);
  }
  item->setText(kColumnChanged, QStringLiteral("changed"));
}

void UnmarkChanged(QTreeWidgetItem* item) {
  for (int column : {kColumnName, kColumnValue, kColumnChanged}) {
    // An empty QVariant takes the role off the item, and the cell falls back to the tree's own
    // font and background.
    item->setData(column, Qt::FontRole, QVariant());
    item->setData(column, Qt::BackgroundRole, QVariant());
  }
  item->setText(kColumnChanged, QString());
}

}  // namespace

StateView::StateView(TTestUnit& play)
    : QWidget(&play, Qt::Tool),
      play_(play),
      tree_(new QTreeWidget(this)),
      watch_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("StateView"));
  tree_->setObjectName(QStringLiteral("StateTree"));
  tree_->setAccessibleName(QStringLiteral("Game state"));
  tree_->setColumnCount(3);
  tree_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value"), QString()});
  tree_->header()->setStretchLastSection(false);
  tree_->header()->setSectionResizeMode(kColumnName, QHeaderView::ResizeToContents);
  tree_->header()->setSectionResizeMode(kColumnValue, QHeaderView::Stretch);
  tree_->header()->setSectionResizeMode(kColumnChanged, QHeaderView::ResizeToContents);
  tree_->setUniformRowHeights(true);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  watch_->setObjectName(QStringLiteral("WatchEdit"));
  watch_->setAccessibleName(QStringLiteral("Watched flags"));
  watch_->setToolTip(QStringLiteral("Flag numbers to list besides 0 to 30, separated by blanks"));
  watch_->setAccessibleDescription(watch_->toolTip());
  auto* form = new QFormLayout;
  auto* label = new QLabel(QStringLiteral("&Watched flags:"), this);
  label->setBuddy(watch_);
  form->addRow(label, watch_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(tree_);
  resize(480, 560);
  connect(watch_, &QLineEdit::editingFinished, this, &StateView::WatchEdited);
  connect(&play_, &TTestUnit::StepPlayed, this, [this] {
    // Steps of the play window count only while its game is the one shown; another source calls
    // Update for its own steps.
    if (Follows(&play_)) Update();
  });
  // Once the game has ended, it says that it follows the next one.
  connect(&play_, &TTestUnit::Closed, this, &StateView::Update);
  play_.installEventFilter(this);
  play_.Observe(&why_);
  // Sets source_ and game_ and makes the first reading. Update calls game_ without testing it, so
  // this must come before anything can call Update.
  FollowPlayWindow();
}

void StateView::Follow(const QObject* source, std::function<const PlayContext*()> game,
                       const QString& caption) {
  source_ = source;
  game_ = std::move(game);
  setWindowTitle(caption.isEmpty() ? QStringLiteral("Game state")
                                   : QStringLiteral("Game state: %1").arg(caption));
  setAccessibleName(windowTitle());
  // Another game's state is no change of this one's.
  last_.reset();
  Update();
}

void StateView::FollowPlayWindow() {
  Follow(
      &play_, [this] { return play_.Presenter().State(); }, QString());
}

bool StateView::eventFilter(QObject* watched, QEvent* event) {
  // The show event arrives before the play window starts its new game, so by the time the opening
  // emits StepPlayed the window is followed again and the test in the constructor lets it through.
  if (watched == &play_ && event->type() == QEvent::Show && !Follows(&play_)) FollowPlayWindow();
  return QWidget::eventFilter(watched, event);
}

void StateView::SetWatched(std::vector<Id> flags) {
  watched_ = std::move(flags);
  QStringList numbers;
  for (Id n : watched_) numbers << QString::number(n);
  // setText does not emit editingFinished, so this does not come back through WatchEdited.
  watch_->setText(numbers.join(QLatin1Char(' ')));
  if (last_) last_->sections.clear();  // nothing to compare the new list against
  Update();
}

// Numbers the flags do not have are left out of the list.
void StateView::WatchEdited() {
  std::vector<Id> flags;
  const QStringList words =
      watch_->text().split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
  for (const QString& word : words) {
    bool ok = false;
    const uint n = word.toUInt(&ok);
    // For example "31, 40; x 70000" gives 31 and 40: x is not a number and 70000 is beyond the
    // last flag, 65499.
    if (ok && n < 65500) flags.push_back(static_cast<Id>(n));
  }
  // editingFinished also comes when the field merely loses the focus. Without this test that alone
  // would throw away the reading the changes are marked against.
  if (flags != watched_) SetWatched(std::move(flags));
}

void StateView::Update() {
  const PlayContext* game = game_();
  if (game == nullptr) {
    tree_->clear();
    tree_->addTopLevelItem(new QTreeWidgetItem({QString::fromLatin1(kNoGame)}));
    last_.reset();
    return;
  }
  // A reading whose sections SetWatched has emptied counts as none, which leads to a full rebuild.
  const bool comparable = last_ && !last_->sections.empty();
  GameStateSnapshot state = ReadGameState(*game, watched_, comparable ? &*last_ : nullptr);
  // A maximal game lists 65500 objects; a turn mostly moves a few of them. "Why" comes last.
  if (comparable &&
      static_cast<std::size_t>(tree_->topLevelItemCount()) == state.sections.size() + 1 &&
      SameShape(*last_, state)) {
    ShowChanges(*last_, state);
  } else {
    Show(state);
  }
  ShowWhy(state.sections.size());
  // Kept last, because ReadGameState and ShowChanges are given the previous snapshot above.
  last_ = std::move(state);
}

void StateView::ShowChanges(const GameStateSnapshot& shown, const GameStateSnapshot& state) {
  for (std::size_t s = 0; s < state.sections.size(); ++s) {
    QTreeWidgetItem* top = tree_->topLevelItem(static_cast<int>(s));
    const std::vector<StateEntry>& was = shown.sections[s].entries;
    const std::vector<StateEntry>& now = state.sections[s].entries;
    for (std::size_t e = 0; e < now.size(); ++e) {
      // The mark is compared as well as the value. A flag that goes from 0 to 5 in one turn and
      // stays 5 in the next has an equal value, but its mark has to be lifted.
      if (now[e].value == was[e].value && now[e].changed == was[e].changed) continue;
      QTreeWidgetItem* item = top->child(static_cast<int>(e));
      item->setText(kColumnValue, FromBytes(now[e].value));
      if (now[e].changed) {
        MarkChanged(item);
      } else {
        UnmarkChanged(item);
      }
    }
  }
}

void StateView::Show(const GameStateSnapshot& state) {
  tree_->setUpdatesEnabled(false);
  // The sections the author folded stay folded, and the list stays where it was scrolled to.
  QStringList folded;
  // Folds are remembered by title, since clear() below deletes the items that hold them.
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
    if (!tree_->topLevelItem(i)->isExpanded()) folded << tree_->topLevelItem(i)->text(kColumnName);
  }
  const int scrolled = tree_->verticalScrollBar()->value();
  tree_->clear();
  for (const StateSection& section : state.sections) {
    auto* top = new QTreeWidgetItem({FromBytes(section.title)});
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(section.entries.size()));
    for (const StateEntry& entry : section.entries) {
      auto* item = new QTreeWidgetItem({FromBytes(entry.label), FromBytes(entry.value)});
      if (entry.changed) MarkChanged(item);
      items.push_back(item);
    }
    // The children are attached while the section is still outside the tree, so the view handles
    // one insertion and not one for each entry.
    top->addChildren(items);
    tree_->addTopLevelItem(top);
    // An item has a fold state only once it is in a tree, so this follows addTopLevelItem.
    top->setExpanded(!folded.contains(top->text(kColumnName)));
  }
  // Added without children; Update calls ShowWhy right after to fill it.
  auto* why = new QTreeWidgetItem({QStringLiteral("Why")});
  tree_->addTopLevelItem(why);
  why->setExpanded(!folded.contains(why->text(kColumnName)));
  tree_->verticalScrollBar()->setValue(scrolled);
  tree_->setUpdatesEnabled(true);
}

// `at` is the number of state sections, which is also the index of the item after them. Only its
// children are replaced, so the item keeps its fold.
void StateView::ShowWhy(std::size_t at) {
  QTreeWidgetItem* top = tree_->topLevelItem(static_cast<int>(at));
  if (top == nullptr) return;
  const StateSection section = WhySection(why_.Last());
  // takeChildren hands the items over to the caller, who has to delete them.
  qDeleteAll(top->takeChildren());
  QList<QTreeWidgetItem*> items;
  for (const StateEntry& entry : section.entries) {
    auto* item = new QTreeWidgetItem({FromBytes(entry.label), FromBytes(entry.value)});
    // A long reason is read whole in its hint.
    item->setToolTip(kColumnValue, item->text(kColumnValue));
    items.push_back(item);
  }
  top->addChildren(items);
}

}  // namespace fw::qt
