/*
 * Checks how a recorded session is read, written, compared and played again. ParseTranscript
 * splits a text into settings, lines and typed inputs, or gives an error with its reason, and
 * TranscriptText writes settings and lines back into that form. UnifiedDiff shows where two lists
 * of lines differ. The last test joins the parts: it plays a game of chance, stores the result as
 * text, parses it and replays it with the seed from its header.
 */
#include "interpreter/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/transcript_diff.h"
#include "interpreter/transcript_replay.h"
#include "play_fixture.h"

namespace fw {
namespace {

using testing::Lines;

TEST(TranscriptTest, TheHeaderGivesTheSettingsAndTheLinesFollowIt) {
  // The settings end at the first line that does not begin with "#:", so the later one is ordinary
  // output. A typed line needs "> " with the blank: ">not input" is output, while "> " alone is an
  // empty input. Both kinds of line end are accepted, and 4294967295 is the largest 32-bit seed.
  const auto t = ParseTranscript(
      "#: fablewright transcript\n#: seed 4294967295\r\n#: width 0\nHello\n> n\r\nWhat next?\n"
      ">not input\n#: not the header any more\n> \n");
  ASSERT_TRUE(t) << t.error().text;
  EXPECT_TRUE(t->has_header);
  EXPECT_EQ(t->settings, (ReplaySettings{.seed = 4294967295u, .width = 0}));
  EXPECT_EQ(t->lines, (Lines{"Hello", "> n", "What next?", ">not input",
                             "#: not the header any more", "> "}));
  EXPECT_EQ(t->inputs, (Lines{"n", ""}));

  const auto old = ParseTranscript("#: seed 9\nHello\n> n");  // no first header line: output
  ASSERT_TRUE(old);
  EXPECT_FALSE(old->has_header);
  EXPECT_EQ(old->settings, ReplaySettings{});
  EXPECT_EQ(old->lines, (Lines{"#: seed 9", "Hello", "> n"}));

  // The empty last line and the bytes beyond ASCII must survive being written and read again.
  const Lines lines = {"caf\xC3\xA9", "> go", ""};
  const auto again = ParseTranscript(TranscriptText({.seed = 7, .width = 40}, lines));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->settings, (ReplaySettings{.seed = 7, .width = 40}));
  EXPECT_EQ(again->lines, lines);
}

TEST(TranscriptTest, ATextThatIsNoTranscriptIsRefusedWithItsReason) {
  const std::string header = "#: fablewright transcript\n";
  std::string many_turns;
  // The <= makes one line more than the limit allows, 65501 for a limit of 65500, which is the
  // smallest text that must be refused.
  for (std::size_t i = 0; i <= kMaxTranscriptTurns; ++i) many_turns += "> n\n";
  // Header lines are counted from 1, bytes from 0: "Hello" and its line end fill bytes 0 to 5, so
  // the bad byte is number 6. The seed 4294967296 is one more than 32 bits can hold.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"Hello\n\xE9t\xE9\n", "damaged: byte 6 is not UTF-8 text"},
      {header + "#: colour red\n", "header line 2: unknown header line \"#: colour red\""},
      {header + "#: seed -1\n", "header line 2: bad seed \"-1\""},
      {header + "#: seed 4294967296\n", "header line 2: bad seed \"4294967296\""},
      {header + "#: width 8x\n", "header line 2: bad width \"8x\""},
      {many_turns, "too long: more than 65500 typed lines"},
  };
  for (const auto& c : cases) {
    const auto t = ParseTranscript(c.text);
    ASSERT_FALSE(t) << c.error;
    EXPECT_EQ(t.error().text, c.error);
  }
}

TEST(TranscriptTest, TheDiffIsUnified) {
  EXPECT_EQ(UnifiedDiff({"a", "b", "c"}, {"a", "B", "c"}, "walk.txt"),
            "--- walk.txt\n+++ actual\n@@ -1,3 +1,3 @@\n a\n-b\n+B\n c\n");
  // Equal lists give an empty text, without even the two file lines.
  EXPECT_EQ(UnifiedDiff({"a"}, {"a"}, "walk.txt"), "");
}

// A game whose every ROLL prints a number drawn by chance.
struct DiceGame {
  DiceGame() {
    testing::ProjectBuilder b(project);
    b.Word("ROLL", kVerb, 5).Location(1, "A table with dice on it.").Start(1);
    // RANDOM puts its number into flag 30 and PRINT shows that flag, so the chance becomes visible
    // in the rows.
    b.Entry(3, "ROLL", "*", "RANDOM 30 PRINT 30 DONE");
  }
  Project project{"."};
};

TEST(TranscriptReplayTest, TheSeedInTheHeaderReplaysTheSameChances) {
  DiceGame game;
  Transcript typed;
  typed.inputs = {"roll", "roll", "roll", "roll"};
  const Lines played = ReplayTranscript(game.project, typed, {.seed = 12345, .width = 80});
  // The opening's three lines, then per turn the input, its echo, the number (left open, so the
  // prompt's blank row continues it) and the prompt.
  ASSERT_EQ(played.size(), 3u + 4 * 4u);
  EXPECT_EQ(played[3], "> roll");
  EXPECT_EQ(played[4], "ROLL");
  // stoi reads the leading digits and ignores the rest, so the blank that the prompt adds to this
  // row does no harm.
  EXPECT_GT(std::stoi(played[5]), 0);

  const auto kept = ParseTranscript(TranscriptText({.seed = 12345, .width = 80}, played));
  ASSERT_TRUE(kept);
  EXPECT_EQ(ReplayTranscript(game.project, *kept, kept->settings), played);
  // Another seed must change the rows, or the equality above would prove nothing about the seed.
  // Four rolls make it very unlikely that two seeds agree on all of them.
  EXPECT_NE(ReplayTranscript(game.project, *kept, {.seed = 1, .width = 80}), played);
}

}  // namespace
}  // namespace fw
