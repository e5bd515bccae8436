#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/game_screen.h"
#include "interpreter/player_questions.h"
#include "interpreter/row_screen.h"
#include "interpreter/stream_screen.h"
#include "interpreter/transcript.h"
#include "interpreter/transcript_lines.h"
#include "interpreter/word_wrap.h"

namespace fw {

// A game as it was played, in the lines a transcript holds, with the settings that replay it.
struct RecordedGame {
  ReplaySettings settings;
  std::vector<std::string> lines;
};

// Records a game while a front end plays it: the game prints and asks through the recorder's
// screen and questions, which pass everything on to the front end's and write the same session
// as the terminal player would, rows wrapped at the settings' width, so that the record replays
// with --check. A box's text is written as lines and its answer as a typed line: "y" or "n" for a
// question, an empty one for the key box.
class GameRecorder {
 public:
  GameRecorder(GameScreen& screen, PlayerQuestions& questions, const ReplaySettings& settings);
  GameRecorder(const GameRecorder&) = delete;
  GameRecorder& operator=(const GameRecorder&) = delete;

  GameScreen& Screen() { return screen_; }
  PlayerQuestions& Questions() { return questions_; }

  // A line entered in the input field (Windows-1252), before the game plays it.
  void Typed(std::string_view line);
  // A line of a replay, as the transcript holds it (UTF-8).
  void TypedAsKept(std::string_view utf8);
  // Lines that answer the game's boxes in place of the player, first to last, while any are left
  // (a replay's); each is recorded as it stands.
  void AnswerFrom(std::deque<std::string>* lines) { answers_ = lines; }
  // The game is over: the session so far, its last row included.
  RecordedGame Finish();
  // The session so far, its last row included, while the game waits for the player (between
  // steps or in a box, where the terminal would show that row before reading): for a front end
  // that shows the session as it goes.
  const std::vector<std::string>& SessionSoFar() {
    stream_.ShowLastRow();
    return lines_;
  }

 private:
  void Input(std::string_view line);

  class TeeScreen final : public GameScreen {
   public:
    TeeScreen(GameScreen& shown, RowScreen& recorded) : shown_(shown), recorded_(recorded) {}
    void AddText(std::string_view text, bool ends_line) override;
    void Cls() override;
    bool LineComplete() const override { return shown_.LineComplete(); }
    void SetLineComplete(bool complete) override;
    void SetBackground(Rgb colour) override { shown_.SetBackground(colour); }
    void SetForeground(Rgb colour) override { shown_.SetForeground(colour); }
    void Beep() override { shown_.Beep(); }

   private:
    GameScreen& shown_;
    RowScreen& recorded_;
  };

  class TeeQuestions final : public PlayerQuestions {
   public:
    TeeQuestions(PlayerQuestions& asked, GameRecorder& recorder)
        : asked_(asked), recorder_(recorder) {}
    bool AskYesNo(std::string_view title, std::string_view text) override;
    void ShowKeyBox(std::string_view title, std::string_view text) override;

   private:
    PlayerQuestions& asked_;
    GameRecorder& recorder_;
  };

  void WriteBoxText(std::string_view text);
  // The next replayed answer, recorded; nothing when none is left.
  std::optional<std::string> ScriptedAnswer();

  std::deque<std::string>* answers_ = nullptr;
  ReplaySettings settings_;
  std::vector<std::string> lines_;
  TranscriptLines out_{lines_};
  StreamScreen stream_{out_};
  CharacterMeasure measure_;
  RowScreen rows_;
  TeeScreen screen_;
  TeeQuestions questions_;
};

}  // namespace fw
