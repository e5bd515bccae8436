#include "interpreter/game_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/play_presenter.h"
#include "interpreter/transcript_replay.h"
#include "play_fixture.h"

namespace fw {
namespace {

using testing::Lines;

// The house with chance, a key box, a question and an ending, played on a screen narrower than a
// transcript's rows.
struct RecordedPlay {
  RecordedPlay() {
    testing::AddHouse(build)
        .Word("ROLL", kVerb, 30)
        .Word("WAIT", kVerb, 31)
        .Word("QUIT", kVerb, 32)
        .Message(1, "The die rolls across the floor of the hall and comes to rest at last.")
        .Entry(3, "ROLL", "*", "RANDOM 30 PRINT 30 MESSAGE 1 DONE")
        .Entry(3, "WAIT", "*", "ANYKEY DONE")
        .Entry(3, "QUIT", "*", "QUIT END");
    play.RecordGames([this](RecordedGame game) { records.push_back(std::move(game)); });
  }
  // What --check would find replaying the record.
  Lines Replayed(const RecordedGame& record) {
    const auto kept = ParseTranscript(TranscriptText(record.settings, record.lines));
    EXPECT_TRUE(kept);
    return ReplayTranscript(project, *kept, kept->settings);
  }

  Project project{".", Access::kReadOnly};
  testing::ProjectBuilder build{project};
  CharacterMeasure measure{30};
  ScreenView view;
  testing::ScriptedQuestions questions;
  PlayPresenter play{project, measure, [] { return 12; }, view, questions};
  std::vector<RecordedGame> records;
};

TEST(GameRecorderTest, AGamePlayedIsRecordedAsTheTerminalWouldPlayItAndReplaysExactly) {
  RecordedPlay p;
  p.play.Open();
  for (const char* line : {"N", "ROLL", "ROLL", "WAIT"}) p.play.Turn(line);
  p.questions.AnswerNext(true);   // quit? yes
  p.questions.AnswerNext(false);  // play again? no
  EXPECT_EQ(p.play.Turn("QUIT"), TurnEnd::kClose);
  ASSERT_EQ(p.records.size(), 1u);
  const RecordedGame& record = p.records[0];
  EXPECT_EQ(record.settings.width, 80);
  const auto at = std::find(record.lines.begin(), record.lines.end(), "> WAIT");
  ASSERT_NE(at, record.lines.end());
  EXPECT_EQ(*(at + 3), "> ");  // the key box's answer
  EXPECT_NE(std::find(record.lines.begin(), record.lines.end(), "> y"), record.lines.end());
  EXPECT_EQ(record.lines.back(), "What next?");
  EXPECT_EQ(p.Replayed(record), record.lines);

  // A reopening records a game of its own, with a seed of its own.
  p.play.Open();
  p.play.Turn("ROLL");
  EXPECT_TRUE(p.play.Close());
  ASSERT_EQ(p.records.size(), 2u);
  EXPECT_EQ(p.Replayed(p.records[1]), p.records[1].lines);
}

TEST(GameRecorderTest, PlayingToATurnReplaysItsLinesAndTheGameGoesOnByHand) {
  RecordedPlay p;
  p.play.UseSeed(77);
  p.play.Open();
  for (const char* line : {"N", "ROLL", "WAIT", "ROLL"}) p.play.Turn(line);
  ASSERT_TRUE(p.play.Close());
  const RecordedGame first = p.records.at(0);

  // Up to the key box's answer, as a transcript kept at the terminal holds it; the box is not
  // shown to the player.
  const Lines to_here = {"N", "ROLL", "WAIT", "anything"};
  EXPECT_EQ(p.play.OpenReplaying(first.settings, to_here), TurnEnd::kPlayed);
  EXPECT_EQ(p.play.State()->Here(), 2);
  p.play.Turn("S");
  ASSERT_TRUE(p.play.Close());
  const RecordedGame branch = p.records.at(1);
  EXPECT_EQ(branch.settings, first.settings);
  const auto answer = std::find(branch.lines.begin(), branch.lines.end(), "> anything");
  ASSERT_NE(answer, branch.lines.end());
  const auto split = static_cast<std::size_t>(answer - branch.lines.begin());
  EXPECT_EQ(Lines(branch.lines.begin(), answer),
            Lines(first.lines.begin(), first.lines.begin() + static_cast<long>(split)));
  EXPECT_EQ(branch.lines[split + 1], " ");
  EXPECT_NE(std::find(answer, branch.lines.end(), "> S"), branch.lines.end());
  EXPECT_EQ(p.Replayed(branch), branch.lines);
}

}  // namespace
}  // namespace fw
