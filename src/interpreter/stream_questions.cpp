#include "interpreter/stream_questions.h"

#include "interpreter/screen_rows.h"

namespace fw {

// The box opens over the screen as it stands, so its last row is shown first. Lines break as on
// the game screen.
void StreamQuestions::WriteText(std::string_view text) {
  screen_.ShowLastRow();
  ForEachLine(text, [this](std::string_view line) { out_.Line(line); });
}

bool StreamQuestions::AskYesNo(std::string_view /*title*/, std::string_view text) {
  WriteText(text);
  const std::string* answer = input_.Next();
  return answer != nullptr && !answer->empty() &&
         (answer->front() == 'Y' || answer->front() == 'y');
}

void StreamQuestions::ShowKeyBox(std::string_view /*title*/, std::string_view text) {
  WriteText(text);
  input_.Next();
}

}  // namespace fw
