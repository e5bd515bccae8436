#include "terminal_questions.h"

namespace fw::play {

// The box opens over the screen as it stands, so its last row is shown first. Lines break as on
// the game screen: at CR LF, a lone LF and a lone CR.
void TerminalQuestions::WriteText(std::string_view text) {
  screen_.ShowLastRow();
  std::size_t start = 0;
  while (true) {
    const std::size_t brk = FindLineBreak(text, start);
    out_.Line(text.substr(start, brk == std::string_view::npos ? brk : brk - start));
    if (brk == std::string_view::npos) return;
    start = brk + (text.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
  }
}

bool TerminalQuestions::AskYesNo(std::string_view /*title*/, std::string_view text) {
  WriteText(text);
  const std::string* answer = input_.Next();
  return answer != nullptr && !answer->empty() &&
         (answer->front() == 'Y' || answer->front() == 'y');
}

void TerminalQuestions::ShowKeyBox(std::string_view /*title*/, std::string_view text) {
  WriteText(text);
  input_.Next();
}

}  // namespace fw::play
