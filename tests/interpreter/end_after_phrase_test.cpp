#include <gtest/gtest.h>

#include "play_fixture.h"

namespace fw {
namespace {

using testing::Lines;
using testing::PlayFixture;

// END run by table 2 after a phrase followed by another: the player has answered, so the later
// phrases must not run, or their table runs would clear EndGame and ignore the answer.
TEST(EndAfterPhraseTest, AnEndInTableTwoStopsTheRestOfTheLine) {
  PlayFixture play(40, 30);
  testing::AddHouse(play.build);
  play.build.Message(1, "Tick.").Message(2, "Crash.");
  play.build.Entry(3, "*", "*", "MESSAGE 1 DONE");
  play.build.Entry(2, "*", "*", "EQ 5 0 NOTZERO 16 MESSAGE 2 END");
  play.Open();
  play.questions.AnswerNext(false);
  EXPECT_EQ(play.Type("GET LAMP. DROP LAMP"), TurnEnd::kClose);
  const Lines& rows = play.Rows();
  EXPECT_EQ(Lines(rows.end() - 5, rows.end()),
            (Lines{"GET LAMP. DROP LAMP", "Tick.", "Crash.", " ", "What next?"}));
}

}  // namespace
}  // namespace fw
