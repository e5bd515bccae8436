#include "play_session.h"

#include "interpreter/play_presenter.h"
#include "interpreter/word_wrap.h"
#include "player_input.h"
#include "terminal_questions.h"
#include "terminal_screen.h"

namespace fw::play {

namespace {

// A terminal's classic height. The player shows a stream of rows, so R changes nothing it
// writes; it only bounds the rows the screen keeps.
constexpr int kTerminalRows = 25;

}  // namespace

void RunSession(Project& project, const SessionSetup& setup, LineSource& source, SessionOutput& out,
                RandomSource& random, Tracer trace) {
  TerminalScreen screen(out);
  PlayerInput input(source, screen, out);
  TerminalQuestions questions(input, screen, out);
  const CharacterMeasure measure =
      setup.width > 0 ? CharacterMeasure(setup.width) : CharacterMeasure::Unlimited();
  PlayPresenter play(
      project, measure, [] { return kTerminalRows; }, screen, questions, std::move(trace));
  play.UseRandom(random);
  play.Open();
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
    if (play.Turn(*field) == TurnEnd::kClose) break;
  }
  screen.ShowLastRow();
}

}  // namespace fw::play
