#pragma once

#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/windows/ts_memo.h"
#include "core/windows/workbench_pane.h"
#include "database/change_set.h"
#include "database/project.h"
#include "interpreter/live_game.h"
#include "interpreter/player_questions.h"

namespace fw::qt {

class StateView;
class TranscriptsView;

// The live game pane: the game played beside the editors, never modal, with a command line and
// a screen of its own. After every edit, undo and redo it replays the game from its opening with
// the same seed and lines (LiveGame) and shows where the player was, the rows that came out
// differently marked and what changed said in a list, turn by turn; a choice there shows its
// row. The game's boxes are answered in the pane. The screen holds the session as a transcript
// does and only ever appends what is new, so a screen reader hears just that. "Keep as
// transcript" offers the game to the transcripts pane as an unsaved one; F6 shows the game's
// state following this game. A heavy project replays on another thread, a newer edit's replay
// taking the place of one that has not been shown yet.
class LivePlayView final : public QWidget, public WorkbenchPane, private PlayerQuestions {
  Q_OBJECT

 public:
  // From this many records on (a project far beyond a hand-made game) a replay runs off the GUI
  // thread.
  static constexpr std::size_t kThreadFrom = 20000;

  LivePlayView(TranscriptsView& transcripts, StateView& state, QWidget* parent = nullptr);
  ~LivePlayView() override;

  QWidget& Widget() override { return *this; }
  QString Title() const override { return tr("&Live"); }
  // Copies the project and replays the game on it; the first reading starts a game.
  void Refresh(const Project& project) override;
  // Does the edit to the pane's copy and replays.
  void Refresh(const Project& project, const ChangeSet& changed) override;

  // The seed of every new game from now on; the clock's by default.
  void UseSeed(std::uint32_t seed) { seed_ = seed; }
  // Replays run on another thread from this many records on.
  void SetThreadFrom(std::size_t records) { thread_from_ = records; }
  void NewGame();
  void KeepGame();
  // The game, while it is here (not away being replayed); nullptr before the first reading.
  const LiveGame* Game() const { return game_.get(); }
  bool Replaying() const { return away_; }

  TSMemo& Screen() { return *screen_; }
  QLineEdit& Command() { return *command_; }
  QListWidget& Notes() { return *notes_; }
  QLabel& Status() { return *status_; }
  QFrame& Box() { return *box_; }

 Q_SIGNALS:
  // The screen shows a new step of the game: a turn, a new game or a replay.
  void StepShown();

 private:
  // What the pane has heard of the project since the game was last replayed.
  struct Work {
    std::optional<Project> reload;   // the whole project anew
    std::vector<ChangeSet> changes;  // then these, in order
    bool Empty() const { return !reload && changes.empty(); }
  };

  // Starts the waiting work, here or on the other thread, unless the game is busy.
  void Kick();
  static void Run(LiveGame& game, Work& work, std::uint32_t seed);
  void Returned(std::unique_ptr<LiveGame> game);
  void CommandEntered();
  // Brings the screen up to the game's rows, its marks and notes, and says what happened.
  void ShowGame(const QString& status);
  void ShowMarks();
  void ShowNotes();
  void NoteChosen(QListWidgetItem* item);
  void SetBusy(bool busy);
  void ToggleState();
  std::uint32_t NextSeed();

  // The game's boxes, in the pane: the rows that led to them shown, a nested loop waiting for
  // the answer while the rest of the program goes on.
  bool AskYesNo(std::string_view title, std::string_view text) override;
  void ShowKeyBox(std::string_view title, std::string_view text) override;
  bool WaitForAnswer(std::string_view text, bool question);

  TranscriptsView& transcripts_;
  StateView& state_;
  std::unique_ptr<LiveGame> game_;
  Work work_;
  bool away_ = false;  // the game is being replayed on the other thread
  std::jthread worker_;
  std::size_t thread_from_ = kThreadFrom;
  std::size_t records_ = 0;  // of the project last read
  std::optional<std::uint32_t> seed_;
  std::vector<std::string> shown_;  // the screen's lines
  QEventLoop* answer_ = nullptr;    // while a box waits

  QLabel* status_;
  TSMemo* screen_;
  QFrame* box_;
  QLabel* box_text_;
  QPushButton* yes_;
  QPushButton* no_;
  QPushButton* continue_;
  QLineEdit* command_;
  QListWidget* notes_;
  QPushButton* new_game_;
  QPushButton* keep_;
  QPushButton* state_button_;
};

}  // namespace fw::qt
