/*
 * Plays one game in a pane and replays its typed lines whenever the project changes. Both Refresh
 * methods gather edits in work_, and Kick hands them with the game to Run, on this thread for a
 * small project or on a worker for a larger one. While the worker has the game, game_ is null and
 * away_ is true, until Returned takes it back. A question or key box of the game waits in a nested
 * event loop, with answer_ pointing to it, and edits heard meanwhile stay in work_. Results reach
 * the widgets through ShowGame.
 */
#include "interpreter/windows/live_play_view.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolTip>
#include <QVBoxLayout>
#include <utility>

#include "core/cp1252.h"
#include "core/windows/pane_button.h"
#include "core/windows/qt_text.h"
#include "interpreter/random_source.h"
#include "interpreter/windows/input_capitals.h"
#include "interpreter/windows/state_view.h"
#include "interpreter/windows/transcripts_view.h"

namespace fw::qt {
namespace {

// Shows the game's state beside the pane, following the live game.
constexpr auto kStateKey = Qt::Key_F6;
const QColor kChangedColour(255, 236, 153);

// The buddy's accessible name is the label's text without its mnemonic and colon: "&Command:"
// becomes "Command". The text is copied first because remove changes the string it is called on.
QLabel* LabelFor(QWidget* parent, const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  buddy->setAccessibleName(QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
  return label;
}

// A measure of the project's size, which Kick compares with thread_from_ to choose the thread for
// a replay.
std::size_t RecordsOf(const Project& p) {
  return p.vocabulary.Count() + p.locations.Count() + p.messages.Count() + p.int_messages.Count() +
         p.objects.ObjectCount() + p.tables.GetTableCount();
}

QString Turns(std::size_t n) {
  return n == 1 ? QStringLiteral("1 typed line") : QStringLiteral("%1 typed lines").arg(n);
}

}  // namespace

LivePlayView::LivePlayView(TranscriptsView& transcripts, StateView& state, QWidget* parent)
    : QWidget(parent),
      transcripts_(transcripts),
      state_(state),
      status_(new QLabel(this)),
      screen_(new TSMemo(this)),
      box_(new QFrame(this)),
      box_text_(new QLabel(box_)),
      yes_(PaneButton(box_, "LiveYesBtn", tr("&Yes"), tr("Answer the game's question Yes"))),
      no_(PaneButton(box_, "LiveNoBtn", tr("&No"), tr("Answer the game's question No"))),
      continue_(PaneButton(box_, "LiveContinueBtn", tr("C&ontinue"), tr("Go on with the game"))),
      command_(new QLineEdit(this)),
      notes_(new QListWidget(this)),
      new_game_(PaneButton(this, "LiveNewGameBtn", tr("&New game"),
                           tr("Start the game again from its opening, with new chances"))),
      keep_(PaneButton(this, "LiveKeepBtn", tr("&Keep as transcript"),
                       tr("Offer this game to the transcripts pane, to be kept as a test game"))),
      state_button_(PaneButton(this, "LiveStateBtn", tr("Game &state (F6)"),
                               tr("Show the flags, objects and words of this game beside it"))) {
  setObjectName(QStringLiteral("LivePlayView"));
  setAccessibleName(tr("Live game"));
  status_->setObjectName(QStringLiteral("LiveStatus"));
  status_->setWordWrap(true);
  screen_->setObjectName(QStringLiteral("LiveScreen"));
  screen_->setAccessibleName(tr("Live game screen"));
  screen_->setReadOnly(true);
  screen_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Unlike the play window's, this screen keeps the whole session and wraps to the pane.
  screen_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  screen_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Tab reaches it, so the keyboard can read back and scroll; a click returns to the command.
  screen_->setFocusPolicy(Qt::StrongFocus);
  box_->setObjectName(QStringLiteral("LiveBox"));
  box_->setFrameShape(QFrame::StyledPanel);
  box_text_->setObjectName(QStringLiteral("LiveBoxText"));
  box_text_->setWordWrap(true);
  command_->setObjectName(QStringLiteral("LiveCommand"));
  auto* capitals = new InputCapitals(command_);
  command_->setValidator(capitals);
  connect(capitals, &InputCapitals::Refused, this, [this](const QString& reason) {
    QToolTip::showText(command_->mapToGlobal(QPoint(0, 0)), reason, command_);
  });
  notes_->setObjectName(QStringLiteral("LiveNotes"));
  // Six text rows at most, so that the screen keeps the pane's height.
  notes_->setMaximumHeight(notes_->fontMetrics().height() * 6);
  notes_->setWordWrap(true);

  auto* box_buttons = new QHBoxLayout;
  box_buttons->addStretch();
  for (QPushButton* b : {yes_, no_, continue_}) {
    // Enter answers with the button that has the focus.
    b->setAutoDefault(true);
    box_buttons->addWidget(b);
  }
  auto* box_layout = new QVBoxLayout(box_);
  box_layout->addWidget(box_text_);
  box_layout->addLayout(box_buttons);
  // Hidden until WaitForAnswer has something to ask.
  box_->hide();
  auto* command_row = new QHBoxLayout;
  command_row->addWidget(LabelFor(this, tr("&Command:"), command_));
  command_row->addWidget(command_, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {new_game_, keep_, state_button_}) buttons->addWidget(b);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addWidget(screen_, 1);
  layout->addWidget(box_);
  layout->addLayout(command_row);
  layout->addWidget(LabelFor(this, tr("&Differences after the last edit:"), notes_));
  layout->addWidget(notes_);
  layout->addLayout(buttons);
  setTabOrder(command_, screen_);
  setTabOrder(screen_, notes_);
  setFocusProxy(command_);

  connect(command_, &QLineEdit::returnPressed, this, &LivePlayView::CommandEntered);
  connect(notes_, &QListWidget::currentItemChanged, this, &LivePlayView::NoteChosen);
  connect(new_game_, &QPushButton::clicked, this, &LivePlayView::NewGame);
  connect(keep_, &QPushButton::clicked, this, &LivePlayView::KeepGame);
  connect(state_button_, &QPushButton::clicked, this, &LivePlayView::ToggleState);
  connect(yes_, &QPushButton::clicked, this, [this] {
    // The exit code is the answer: WaitForAnswer takes 1 as Yes and anything else as No. Without a
    // waiting box answer_ is null and a click does nothing.
    if (answer_) answer_->exit(1);
  });
  for (QPushButton* b : {no_, continue_}) {
    connect(b, &QPushButton::clicked, this, [this] {
      if (answer_) answer_->exit(0);
    });
  }
  auto* state_key = new QShortcut(QKeySequence(kStateKey), this);
  state_key->setObjectName(QStringLiteral("LiveStateKey"));
  // F6 works only while the focus is in this pane or one of its children.
  state_key->setContext(Qt::WidgetWithChildrenShortcut);
  connect(state_key, &QShortcut::activated, this, &LivePlayView::ToggleState);
  status_->setText(tr("The game starts when the pane is first shown."));
  // There is no game yet, so the command line is read-only and New game and Keep are off.
  SetBusy(true);
}

// The join stands in the body, while all the members are still there, because the worker uses this
// pane's pointer to send the game back.
LivePlayView::~LivePlayView() {
  // A replay under way finishes first; what it sends back goes with the pane.
  if (worker_.joinable()) worker_.join();
}

void LivePlayView::Refresh(const Project& project) {
  records_ = RecordsOf(project);
  work_.reload = LiveGame::CopyOf(project);
  // The copy just taken already holds the earlier changes, so applying them again would be wrong.
  work_.changes.clear();
  // A null game_ with away_ set means the worker has the game, not that there is none; a second
  // one must not be made then.
  if (!game_ && !away_) game_ = std::make_unique<LiveGame>();
  Kick();
}

void LivePlayView::Refresh(const Project& project, const ChangeSet& changed) {
  // Until the game has read the whole project once, a change is no use to it.
  if (!game_ && !away_) return Refresh(project);
  records_ = RecordsOf(project);
  // Changes are kept in the order heard and wait here when Kick cannot start at once.
  work_.changes.push_back(changed);
  Kick();
}

std::uint32_t LivePlayView::NextSeed() { return seed_ ? *seed_ : ClockSeed(); }

// Runs on either thread, so it works only on its arguments and touches no widget. The reload goes
// before the changes, which were all heard after that copy was taken. A game already started is
// replayed; otherwise a new one opens with the seed.
void LivePlayView::Run(LiveGame& game, Work& work, std::uint32_t seed) {
  if (work.reload) game.Load(std::move(*work.reload));
  for (const ChangeSet& changes : work.changes) game.Apply(changes);
  // The pane's first reading asks nothing: its key boxes pass, as in a replay.
  game.SetQuestions(nullptr);
  if (game.Started()) {
    game.Replay();
  } else {
    game.NewGame(seed);
  }
}

void LivePlayView::Kick() {
  // One replay at a time, and none while a box waits, since the game is then in the middle of a
  // turn. Returning here loses nothing: the edits stay in work_ until Returned or CommandEntered
  // calls Kick again, or NewGame takes them.
  if (away_ || answer_ != nullptr || !game_ || work_.Empty()) return;
  // Leaves work_ empty, so edits heard during the replay gather there for the next one.
  Work work = std::exchange(work_, Work());
  // Both values are read before the game is run or moved away: Run starts it, and game_ is null
  // once the worker has it.
  const bool first = !game_->Started();
  const std::size_t typed = game_->Typed().size();
  if (records_ < thread_from_) {
    Run(*game_, work, NextSeed());
    // Run switched the questions off for the replay; from here on the game asks this pane again.
    game_->SetQuestions(this);
    ShowGame(first ? QString() : tr("Replayed %1 after the edit.").arg(Turns(typed)));
    return;
  }
  away_ = true;
  SetBusy(true);
  status_->setText(tr("Replaying %1 after the edit...").arg(Turns(typed)));
  // With away_ false, an earlier worker has already sent its game back, so this waits only for its
  // last steps.
  if (worker_.joinable()) worker_.join();
  // The game moves into the thread, leaving game_ null, so nothing here can touch it during the
  // replay. The seed is drawn on this side for the same reason: the worker reads no member of the
  // pane.
  worker_ = std::jthread(
      [this, game = std::move(game_), work = std::move(work), seed = NextSeed()]() mutable {
        Run(*game, work, seed);
        // The shared pointer makes the lambda below copyable, which it would not be with the
        // unique pointer captured directly.
        auto back = std::make_shared<std::unique_ptr<LiveGame>>(std::move(game));
        // Queued, so Returned runs from the event loop of the pane's own thread, where widgets may
        // be touched.
        QMetaObject::invokeMethod(
            this, [this, back] { Returned(std::move(*back)); }, Qt::QueuedConnection);
      });
}

// A replay that newer edits have overtaken is not shown: the next one starts at once.
void LivePlayView::Returned(std::unique_ptr<LiveGame> game) {
  game_ = std::move(game);
  game_->SetQuestions(this);
  // Must be cleared before Kick, which does nothing while the game is away.
  away_ = false;
  if (!work_.Empty()) {
    Kick();
    return;
  }
  ShowGame(tr("Replayed %1 after the edit.").arg(Turns(game_->Typed().size())));
}

void LivePlayView::NewGame() {
  if (!game_ || away_ || answer_ != nullptr) return;
  // An edit heard meanwhile reaches the copy before the new game opens.
  Work work = std::exchange(work_, Work());
  if (work.reload) game_->Load(std::move(*work.reload));
  for (const ChangeSet& changes : work.changes) game_->Apply(changes);
  // Unlike in Run, the questions are on before the game opens, so a key box in the opening waits
  // for the player.
  game_->SetQuestions(this);
  SetBusy(true);
  game_->NewGame(NextSeed());
  ShowGame(QString());
  command_->setFocus();
}

void LivePlayView::KeepGame() {
  // Also covers a replay on the worker, when game_ is null.
  if (!game_ || !game_->Started()) return;
  transcripts_.AddUnsaved(game_->Record());
  status_->setText(tr("The game is offered to the transcripts pane, to be kept there."));
}

void LivePlayView::CommandEntered() {
  if (!game_ || away_ || answer_ != nullptr) return;
  // Text that cannot be turned into Windows-1252 becomes an empty line here and is not played.
  const std::string line = Utf8ToCp1252(command_->text().toStdString()).value_or(std::string());
  if (line.empty()) return;
  SetBusy(true);
  // This call may last long: a box in the turn runs an event loop inside it, during which Refresh
  // can be called. The busy state and answer_ keep a second turn from starting.
  const TurnEnd end = game_->Turn(line);
  // An ignored line stays in the field, so that it can be corrected.
  if (end != TurnEnd::kIgnored) command_->clear();
  ShowGame(QString());
  // Edits made while a box waited are replayed now.
  Kick();
}

// Replaces only the rows after the part that the old and new screens share. With 5 rows shown, 6
// new ones and the first 3 equal, keep is 3: two old rows go and three are added. shown_ then gets
// the same change, as it must match the screen for the next comparison.
void LivePlayView::ShowGame(const QString& status) {
  const std::vector<std::string>& rows = game_->Rows();
  std::size_t keep = 0;
  while (keep < shown_.size() && keep < rows.size() && shown_[keep] == rows[keep]) ++keep;
  QStringList appended;
  appended.reserve(static_cast<qsizetype>(rows.size() - keep));
  for (std::size_t row = keep; row < rows.size(); ++row) {
    appended << QString::fromStdString(rows[row]);
  }
  screen_->UpdateLines(0, static_cast<int>(shown_.size() - keep), appended);
  shown_.resize(keep);
  shown_.insert(shown_.end(), rows.begin() + static_cast<std::ptrdiff_t>(keep), rows.end());
  // The marks are placed by row number, so the new rows have to be on the screen first.
  ShowMarks();
  ShowNotes();
  screen_->verticalScrollBar()->setValue(screen_->verticalScrollBar()->maximum());
  QString said = status;
  // The end of the game is added after the caller's status, while the turn and seed appear only
  // when the caller gave none.
  if (!game_->InPlay()) {
    said += (said.isEmpty() ? QString() : QStringLiteral(" ")) +
            tr("The game is over; New game starts another.");
  } else if (said.isEmpty()) {
    said = tr("Turn %1 of a game with seed %2.")
               .arg(game_->Typed().size())
               .arg(game_->Settings().seed);
  }
  if (!game_->Notes().empty()) {
    said += QStringLiteral(" ") +
            (game_->Notes().size() == 1
                 ? tr("1 difference, listed below.")
                 : tr("%1 differences, listed below.").arg(game_->Notes().size()));
  }
  status_->setText(said);
  // The pane is free again from here, so WaitForAnswer has to set it busy after calling this.
  SetBusy(false);
  if (state_.Follows(this)) state_.Update();
  Q_EMIT StepShown();
}

void LivePlayView::ShowMarks() {
  QList<QTextEdit::ExtraSelection> marks;
  const std::vector<bool>& changed = game_->Changed();
  for (std::size_t row = 0; row < changed.size(); ++row) {
    if (!changed[row]) continue;
    QTextEdit::ExtraSelection mark;
    // A row's number in the game is also its block number on the screen.
    mark.cursor = QTextCursor(screen_->document()->findBlockByNumber(static_cast<int>(row)));
    mark.format.setBackground(kChangedColour);
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    marks << mark;
  }
  screen_->setExtraSelections(marks);
}

void LivePlayView::ShowNotes() {
  // Clearing and filling the list can change its current item, and without the blocker NoteChosen
  // would then move the screen's cursor.
  const QSignalBlocker quiet(notes_);
  notes_->clear();
  for (const LiveNote& note : game_->Notes()) {
    auto* item = new QListWidgetItem(QString::fromStdString(note.text), notes_);
    // The note's row travels with the item, and NoteChosen reads it back from the same role.
    item->setData(Qt::UserRole, static_cast<qulonglong>(note.row));
  }
}

// The screen shows the note's row, its cursor there, so that reading on starts at it.
void LivePlayView::NoteChosen(QListWidgetItem* item) {
  // The signal also comes with no item, when the list loses its current one.
  if (item == nullptr) return;
  const int row = static_cast<int>(item->data(Qt::UserRole).toULongLong());
  QTextCursor at(screen_->document()->findBlockByNumber(row));
  screen_->setTextCursor(at);
  screen_->centerCursor();
}

void LivePlayView::SetBusy(bool busy) {
  // False as well while the worker has the game. The line is made read-only, not disabled, so it
  // can keep the keyboard focus.
  const bool playable = !busy && game_ && game_->InPlay();
  command_->setReadOnly(!playable);
  // Does not depend on InPlay, so a game that is over can be followed by a new one or still be
  // kept.
  new_game_->setEnabled(!busy);
  keep_->setEnabled(!busy);
}

void LivePlayView::ToggleState() {
  // Hides the view only when it shows this game. If it is hidden or follows something else, it is
  // turned to this game and brought to the front.
  if (state_.Follows(this) && state_.isVisible()) {
    state_.hide();
    return;
  }
  // The function looks at game_ each time it is called, since the game moves to the worker and
  // back; it gives null while the game is away.
  state_.Follow(
      this, [this]() -> const PlayContext* { return game_ ? game_->State() : nullptr; },
      tr("live game"));
  state_.show();
  state_.raise();
}

bool LivePlayView::AskYesNo(std::string_view /*title*/, std::string_view text) {
  return WaitForAnswer(text, true);
}

void LivePlayView::ShowKeyBox(std::string_view /*title*/, std::string_view text) {
  // A key box has nothing to decide, so the result is dropped.
  WaitForAnswer(text, false);
}

// The rows up to the box are shown first; the box's text is the last of them.
bool LivePlayView::WaitForAnswer(std::string_view text, bool question) {
  // ShowGame ends by freeing the pane, so SetBusy has to follow it; in the other order the command
  // line would be open during the question.
  ShowGame(QString());
  SetBusy(true);
  box_text_->setText(BoxText(text));
  box_->setAccessibleName(box_text_->text());
  yes_->setVisible(question);
  no_->setVisible(question);
  continue_->setVisible(!question);
  box_->show();
  (question ? yes_ : continue_)->setFocus();
  // The game's call cannot return before the answer, so a nested loop keeps the pane drawn and its
  // buttons working until one of them ends it.
  QEventLoop loop;
  answer_ = &loop;
  const bool yes = loop.exec() == 1;
  // The loop lives on this stack frame, so the pointer is cleared before it goes. A null answer_
  // also tells Kick, NewGame and CommandEntered that no box waits.
  answer_ = nullptr;
  box_->hide();
  command_->setFocus();
  return yes;
}

}  // namespace fw::qt
