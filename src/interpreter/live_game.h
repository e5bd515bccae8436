#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/change_set.h"
#include "database/project.h"
#include "interpreter/game.h"
#include "interpreter/game_recorder.h"
#include "interpreter/play_presenter.h"
#include "interpreter/player_questions.h"
#include "interpreter/screen_view.h"
#include "interpreter/transcript.h"
#include "interpreter/word_index.h"
#include "interpreter/word_wrap.h"

namespace fw {

// What a replay after an edit tells the author, each at the turn it concerns.
struct LiveNote {
  enum class Kind {
    kRowsDiffer,      // the turn printed other rows than before
    kNoLongerParses,  // a word of the typed line is no longer a word of the game
    kEndsEarlier,     // the game now ends at this turn, before the lines typed after it
    kUnanswered,      // the game now asks a question that no typed line answers
  };
  Kind kind = Kind::kRowsDiffer;
  std::size_t turn = 0;  // 0 the opening, then each typed line
  std::size_t row = 0;   // the row of the session the note points at
  std::string text;      // UTF-8, as the author reads it

  friend bool operator==(const LiveNote&, const LiveNote&) = default;
};

// A game played beside the editors, which follows every edit: it plays on a copy of the
// project's lists of its own (a game moves objects and may change the carrying limits, which
// the author's project must never see, and a replay may run on another thread while the author
// edits), through the play presenter as every front end does. After an edit the game is
// replayed from its opening with the same seed and every line typed so far, and what came out
// differently is marked, row by row and turn by turn.
//
// The session is held as a transcript holds it (UTF-8, typed lines after "> ", rows wrapped at
// the presenter's record width), so that a game kept is a transcript like any test game.
//
//     LiveGame live;
//     live.Load(project);
//     live.NewGame(seed);
//     live.Turn("TAKE LAMP");
//     live.Apply(changes);   // an edit of the project
//     live.Replay();         // live.Rows(), live.Changed(), live.Notes()
class LiveGame {
 public:
  LiveGame();
  LiveGame(const LiveGame&) = delete;
  LiveGame& operator=(const LiveGame&) = delete;

  // The project's lists and settings, copied anew; or taken from a copy made for the purpose.
  void Load(const Project& project);
  void Load(Project&& project);
  // A project holding the lists and settings of `project`, for Load on another thread.
  static Project CopyOf(const Project& project);
  // What one edit changed, done to the copy.
  void Apply(const ChangeSet& changes);
  // A new game from the opening with chances drawn from `seed`; the lines typed before are
  // forgotten and nothing is marked.
  void NewGame(std::uint32_t seed);
  // A line typed and Enter pressed, as the command line holds it (capitals, Windows-1252).
  TurnEnd Turn(std::string_view line);
  // Replays the game from its opening with its seed and every line typed so far on the project
  // as it is now, and marks what came out differently from the session before. A question that
  // no line is left to answer is answered No, as at the end of a terminal's input.
  void Replay();

  // Who answers the questions and key boxes of the player's own steps (Turn, NewGame); while
  // none is set, and always in a replay, a key box passes and a question is answered No. Rows()
  // holds the rows up to the box when it is asked.
  void SetQuestions(PlayerQuestions* questions) { questions_.asked = questions; }

  bool Started() const { return started_; }
  bool InPlay() const { return presenter_.InPlay(); }
  // The session as it stands, its rows in the order they came.
  const std::vector<std::string>& Rows() const { return rows_; }
  // By row: the row came out differently in the last replay.
  const std::vector<bool>& Changed() const { return changed_; }
  // Of the last replay, by turn; empty once a new game starts.
  const std::vector<LiveNote>& Notes() const { return notes_; }
  // Every line typed so far, box answers included (UTF-8): the lines a replay plays.
  const std::vector<std::string>& Typed() const { return typed_; }
  const ReplaySettings& Settings() const { return settings_; }
  // The game as a transcript would keep it.
  RecordedGame Record() const { return {settings_, rows_}; }
  // The game in play, to read its state; nullptr when it is over.
  const PlayContext* State() const { return presenter_.State(); }
  // The records of every collection: how heavy a replay is.
  std::size_t RecordCount() const;

 private:
  // Answers for the game's boxes: the player's, or none.
  struct Questions final : PlayerQuestions {
    bool AskYesNo(std::string_view title, std::string_view text) override;
    void ShowKeyBox(std::string_view title, std::string_view text) override;
    explicit Questions(LiveGame& live) : live(live) {}
    LiveGame& live;
    PlayerQuestions* asked = nullptr;
    std::vector<std::string> unanswered;  // questions answered No for want of an answer
  };

  // A new game playing these lines first, from the project's own settings.
  void Open(const std::vector<std::string>& lines);
  // The presenter's session, or the record of the game that closed; nullptr before any.
  const std::vector<std::string>* Session();
  // The vocabulary by text, as the game has it.
  const WordIndex& Words();
  // Takes the rows the presenter has added since, and their typed lines: the first after Turn
  // is the player's, and the others answered boxes.
  void TakeNewRows();
  // The words of a typed line the game does not know.
  static std::vector<std::string> UnknownWords(const WordIndex& words, std::string_view typed);
  // "Turn 3 (> TAKE LAMP)", or "The opening".
  std::string TurnLabel(const std::vector<std::size_t>& starts, std::size_t turn) const;
  void NoteReplay(const std::vector<std::string>& before,
                  const std::vector<std::vector<std::string>>& unknown_before,
                  std::size_t typed_before, bool was_in_play);

  Project project_{".", Access::kReadOnly};
  CharacterMeasure measure_{PlayPresenter::kRecordWidth};
  ScreenView no_view_;
  Questions questions_{*this};
  PlayPresenter presenter_;
  ReplaySettings settings_;
  GameSettings settings_before_;  // the project's, which a game may change (ABILITY)
  WordIndex words_;
  bool started_ = false;
  bool skip_record_ = false;
  bool next_is_typed_ = false;
  std::optional<std::vector<std::string>> finished_;  // the record of the game that closed
  std::vector<std::string> rows_;
  std::vector<bool> changed_;
  std::vector<LiveNote> notes_;
  std::vector<std::string> typed_;
  std::vector<bool> answers_;                      // by typed line: it answered a box
  std::vector<std::vector<std::string>> unknown_;  // by typed line: its words the game lacked
};

}  // namespace fw
