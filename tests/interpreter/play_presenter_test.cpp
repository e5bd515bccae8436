/*
 * Drives a PlayPresenter the way its window would: Open starts a game, Turn feeds it one typed
 * line and Close asks to end it, while the TurnEnd that comes back tells what became of the turn.
 * The tests read the results from the game's state and from the screen's rows. Questions raised by
 * a turn come back into the fixture, which can call Close in the middle of that turn.
 */
#include "interpreter/play_presenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "play_fixture.h"

namespace fw {
namespace {

using testing::AddHouse;
using testing::Lines;

// The house with a box in the middle of a turn and an ending. The questions run `during_box`
// while a box is up, as the desktop may close the window then.
struct PresenterPlay {
  PresenterPlay() {
    AddHouse(build)
        .Word("WAIT", kVerb, 30)
        .Word("QUIT", kVerb, 31)
        .Message(1, "You wait.")
        .Entry(3, "WAIT", "*", "ANYKEY MESSAGE 1 DONE")
        .Entry(3, "QUIT", "*", "QUIT END");
  }
  Lines Rows() const { return Lines(play.Screen().Rows().begin(), play.Screen().Rows().end()); }
  Id Here() const { return play.State()->Here(); }

  struct Questions final : PlayerQuestions {
    bool AskYesNo(std::string_view title, std::string_view text) override {
      // The hook comes before the scripted answer, so what it does happens while the turn still
      // waits for the box to return.
      if (during_box) during_box();
      return script.AskYesNo(title, text);
    }
    void ShowKeyBox(std::string_view title, std::string_view text) override {
      if (during_box) during_box();
      script.ShowKeyBox(title, text);
    }
    testing::ScriptedQuestions script;
    std::function<void()> during_box;
  };

  // Declaration order matters: build and play are made from members declared above them, and are
  // destroyed before them.
  Project project{".", Access::kReadOnly};
  testing::ProjectBuilder build{project};
  CharacterMeasure measure{40};
  ScreenView view;
  Questions questions;
  PlayPresenter play{project, measure, [] { return 20; }, view, questions};
};

TEST(PlayPresenterTest, EveryOpeningStartsANewGameAndOnlyAnOpenGameTakesTurns) {
  PresenterPlay p;
  EXPECT_EQ(p.play.Turn("N"), TurnEnd::kIgnored) << "no game before the window opens";
  EXPECT_EQ(p.play.State(), nullptr);
  EXPECT_EQ(p.play.Open(), TurnEnd::kPlayed);
  EXPECT_EQ(p.Rows(), (Lines{"You are in the hall.", " ", "What next?"}));
  EXPECT_EQ(p.play.Turn(""), TurnEnd::kIgnored);
  EXPECT_EQ(p.play.Turn("N"), TurnEnd::kPlayed);
  EXPECT_EQ(p.Here(), 2);
  // Still 1, as the empty line before N was ignored and did not count as a turn.
  EXPECT_EQ(p.play.State()->Flag(kFlagTurns), 1);

  EXPECT_TRUE(p.play.Close());
  EXPECT_FALSE(p.play.InPlay());
  EXPECT_EQ(p.play.Turn("S"), TurnEnd::kIgnored) << "the game ended with the window";
  EXPECT_EQ(p.Rows().back(), "What next?") << "the rows stay until the next game starts";
  p.play.Open();
  EXPECT_EQ(p.Here(), 1);
  EXPECT_EQ(p.play.State()->Flag(kFlagTurns), 0);
  EXPECT_EQ(p.Rows(), (Lines{"You are in the hall.", " ", "What next?"}));
}

TEST(PlayPresenterTest, ACloseAskedForDuringABoxComesAfterTheStep) {
  PresenterPlay p;
  p.play.Open();
  // Starts as true so that the false expected below also proves that the box came up and the hook
  // ran.
  bool closed_at_once = true;
  p.questions.during_box = [&] { closed_at_once = p.play.Close(); };
  EXPECT_EQ(p.play.Turn("WAIT"), TurnEnd::kClose);
  EXPECT_FALSE(closed_at_once) << "the game must not go while its step runs";
  EXPECT_EQ(p.Rows().end()[-3], "You wait.") << "the turn ran to its end";
  EXPECT_FALSE(p.play.InPlay());
  EXPECT_TRUE(p.play.Close());
}

TEST(PlayPresenterTest, EndPlaysAgainOrEndsTheGame) {
  PresenterPlay p;
  p.play.Open();
  p.play.Turn("N");
  // Both answers must be queued before the turn, since QUIT takes the first and END the second
  // within one call.
  p.questions.script.AnswerNext(true);  // quit
  p.questions.script.AnswerNext(true);  // play again
  EXPECT_EQ(p.play.Turn("QUIT"), TurnEnd::kRestarted);
  EXPECT_TRUE(p.play.InPlay());
  EXPECT_EQ(p.Here(), 1);
  p.questions.script.AnswerNext(true);
  p.questions.script.AnswerNext(false);
  EXPECT_EQ(p.play.Turn("QUIT"), TurnEnd::kClose);
  EXPECT_FALSE(p.play.InPlay());
  EXPECT_EQ(p.Rows().back(), "What next?") << "the prompt is printed before the end";
}

}  // namespace
}  // namespace fw
