/*
 * Doubles what a game prints and asks: the front end's screen and questions get it, and so does a
 * second row model that feeds the transcript lines. Recorded text runs from rows_ through stream_
 * and out_ into lines_, while typed lines and box text go to out_ directly. Those direct writes
 * must call ShowLastRow first, or they would land ahead of the row printed before them.
 */
#include "interpreter/game_recorder.h"

#include "core/cp1252.h"
#include "interpreter/screen_rows.h"

namespace fw {

GameRecorder::GameRecorder(GameScreen& screen, PlayerQuestions& questions,
                           const ReplaySettings& settings)
    : settings_(settings),
      measure_(settings.width > 0 ? CharacterMeasure(settings.width)
                                  : CharacterMeasure::Unlimited()),
      rows_(measure_, [] { return kStreamRows; }),
      screen_(screen, rows_),
      questions_(questions, *this) {
  rows_.SetView(&stream_);
}

// As the terminal's input: the screen's last row is out before the line.
void GameRecorder::Input(std::string_view line) {
  stream_.ShowLastRow();
  out_.Input(Cp1252ToUtf8(line));
}

void GameRecorder::Typed(std::string_view line) { Input(line); }

void GameRecorder::TypedAsKept(std::string_view utf8) {
  stream_.ShowLastRow();
  out_.Input(utf8);
}

// Takes the answer out of the caller's own deque, so the caller sees which lines are still unused.
std::optional<std::string> GameRecorder::ScriptedAnswer() {
  if (answers_ == nullptr || answers_->empty()) return std::nullopt;
  std::string answer = std::move(answers_->front());
  answers_->pop_front();
  TypedAsKept(answer);
  return answer;
}

RecordedGame GameRecorder::Finish() {
  stream_.ShowLastRow();
  return {settings_, lines_};
}

void GameRecorder::WriteBoxText(std::string_view text) {
  stream_.ShowLastRow();
  ForEachLine(text, [this](std::string_view line) { out_.Line(line); });
}

void GameRecorder::TeeScreen::AddText(std::string_view text, bool ends_line) {
  shown_.AddText(text, ends_line);
  recorded_.AddText(text, ends_line);
}

void GameRecorder::TeeScreen::Cls() {
  shown_.Cls();
  recorded_.Cls();
}

// Both sides must be told, because LineComplete is answered from the shown screen alone.
void GameRecorder::TeeScreen::SetLineComplete(bool complete) {
  shown_.SetLineComplete(complete);
  recorded_.SetLineComplete(complete);
}

bool GameRecorder::TeeQuestions::AskYesNo(std::string_view title, std::string_view text) {
  recorder_.WriteBoxText(text);
  // As the terminal reads an answer: Yes when it starts with Y.
  if (auto answer = recorder_.ScriptedAnswer()) {
    // An empty answer counts as No; "YES" counts as Yes and stays "YES" in the record.
    return !answer->empty() && (answer->front() == 'Y' || answer->front() == 'y');
  }
  const bool yes = asked_.AskYesNo(title, text);
  recorder_.Input(yes ? "y" : "n");
  return yes;
}

void GameRecorder::TeeQuestions::ShowKeyBox(std::string_view title, std::string_view text) {
  recorder_.WriteBoxText(text);
  // The key box uses up one scripted line, whatever it says.
  if (recorder_.ScriptedAnswer()) return;
  asked_.ShowKeyBox(title, text);
  recorder_.Input("");
}

}  // namespace fw
