/*
 * Plays a project from a line source to its end or until a turn closes the game. Input lines and
 * box answers come through the same StreamInput, so a line that answers a box never reaches the
 * loop as a turn.
 */
#include "interpreter/stream_session.h"

#include "interpreter/input_rule.h"
#include "interpreter/play_presenter.h"
#include "interpreter/stream_input.h"
#include "interpreter/stream_questions.h"
#include "interpreter/stream_screen.h"
#include "interpreter/word_wrap.h"

namespace fw {

void RunStreamSession(Project& project, const StreamSetup& setup, LineSource& source,
                      SessionOutput& out, RandomSource& random, Tracer trace) {
  // Input and questions keep references to the screen, so it is declared first and destroyed after
  // them.
  StreamScreen screen(out);
  StreamInput input(source, screen, out);
  StreamQuestions questions(input, screen, out);
  // A width of zero or less means rows are not wrapped by width.
  const CharacterMeasure measure =
      setup.width > 0 ? CharacterMeasure(setup.width) : CharacterMeasure::Unlimited();
  PlayPresenter play(
      project, measure, [] { return kStreamRows; }, screen, questions, std::move(trace));
  play.UseRandom(random);
  play.Observe(setup.observer);
  play.Open();
  while (const std::string* typed = input.Next()) {
    // Next has already passed the line to the output, so a refused line is recorded although no
    // turn follows.
    const std::expected<std::string, Error> field = FieldText(*typed);
    if (!field) {
      // The field refuses what the files cannot hold; the line is not played.
      if (setup.errors != nullptr) {
        std::fprintf(setup.errors, "fablewright-play: line not played: %s\n",
                     field.error().text.c_str());
      }
      continue;
    }
    if (play.Turn(*field) == TurnEnd::kClose) break;
  }
  // Needed after a closing turn, whose last row may still be held back; at the end of input Next
  // has already written it and this does nothing.
  screen.ShowLastRow();
}

}  // namespace fw
