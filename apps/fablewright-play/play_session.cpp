#include "play_session.h"

#include "interpreter/game.h"
#include "player_input.h"
#include "terminal_questions.h"
#include "terminal_screen.h"

namespace fw::play {

void RunSession(Project& project, const SessionSetup& setup, LineSource& source, SessionOutput& out,
                RandomSource& random, Tracer trace) {
  TerminalScreen screen(setup.width, out);
  PlayerInput input(source, screen, out);
  TerminalQuestions questions(input, screen, out);
  Game game(project, screen, questions, random, std::move(trace));
  game.Open();
  std::string refusal;
  while (const std::string* typed = input.Next()) {
    std::optional<std::string> field = FieldText(*typed, refusal);
    if (!field) {
      // The field refuses what the files cannot hold; the line is not played.
      if (setup.errors != nullptr) {
        std::fprintf(setup.errors, "fablewright-play: line not played: %s\n", refusal.c_str());
      }
      continue;
    }
    if (game.Edit1KeyUp(kEnterKey, *field) == TurnEnd::kClose) break;
  }
  screen.ShowLastRow();
}

}  // namespace fw::play
