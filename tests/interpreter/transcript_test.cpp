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
  const auto t = ParseTranscript(
      "#: fablewright transcript\n#: seed 4294967295\r\n#: width 0\nHello\n> n\r\nWhat next?\n"
      ">not input\n#: not the header any more\n> \n");
  ASSERT_TRUE(t) << t.error().text;
  EXPECT_TRUE(t->has_header);
  EXPECT_EQ(t->settings, (ReplaySettings{.seed = 4294967295u, .width = 0}));
  EXPECT_EQ(t->lines, (Lines{"Hello", "> n", "What next?", ">not input",
                             OutputLine("#: not the header any more"), "> "}));
  EXPECT_EQ(t->inputs, (Lines{"n", ""}));

  const auto old = ParseTranscript("#: seed 9\nHello\n> n");  // no first header line: output
  ASSERT_TRUE(old);
  EXPECT_FALSE(old->has_header);
  EXPECT_EQ(old->settings, ReplaySettings{});
  EXPECT_EQ(old->lines, (Lines{OutputLine("#: seed 9"), "Hello", "> n"}));

  const Lines lines = {"caf\xC3\xA9", "> go", ""};
  const auto again = ParseTranscript(TranscriptText({.seed = 7, .width = 40}, lines));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->settings, (ReplaySettings{.seed = 7, .width = 40}));
  EXPECT_EQ(again->lines, lines);
}

// Output that would read as a header or a typed line is escaped, and only then is the escape
// declared; a file without the declaration keeps meaning what it always did.
TEST(TranscriptTest, AnyOutputRoundTripsAndAnOldFileKeepsItsMeaning) {
  const std::string header = "#: fablewright transcript\n#: seed 1\n#: width 80\n";
  const struct {
    Lines output;           // as the game printed it, each followed by one typed line "n\r"
    std::string file_body;  // what the file holds after the header
  } cases[] = {
      {{"plain", "\\x", "#:no blank"}, "plain\n> n\r\r\n\\x\n> n\r\r\n#:no blank\n> n\r\r\n"},
      {{"#: seed 5", "\\y"}, "#: escape \\\n\\#: seed 5\n> n\r\r\n\\\\y\n> n\r\r\n"},
      {{"> north"}, "#: escape \\\n\\> north\n> n\r\r\n"},
  };
  for (const auto& c : cases) {
    Lines lines;
    for (const std::string& output : c.output) {
      lines.push_back(OutputLine(output));
      lines.push_back("> n\r");
    }
    const std::string text = TranscriptText({}, lines);
    EXPECT_EQ(text, header + c.file_body);
    const auto again = ParseTranscript(text);
    ASSERT_TRUE(again) << again.error().text;
    EXPECT_EQ(again->lines, lines);
    EXPECT_EQ(again->inputs, Lines(c.output.size(), "n\r"));
  }

  // Without the declaration a backslash is text and "#: " after the first body line is output;
  // with it, an escape that was not needed is read all the same.
  const auto old = ParseTranscript(header + "Hi\n\\> x\n#: y\n> go\n");
  ASSERT_TRUE(old);
  EXPECT_EQ(old->lines, (Lines{"Hi", OutputLine("\\> x"), OutputLine("#: y"), "> go"}));
  EXPECT_EQ(old->inputs, Lines{"go"});
  EXPECT_EQ(TranscriptText({}, old->lines), header + "#: escape \\\nHi\n\\\\> x\n\\#: y\n> go\n");
  const auto escaped = ParseTranscript(header + "#: escape \\\n\\Hi\n\\\\x\n");
  ASSERT_TRUE(escaped);
  EXPECT_EQ(escaped->lines, (Lines{"Hi", OutputLine("\\x")}));
}

TEST(TranscriptTest, ATextThatIsNoTranscriptIsRefusedWithItsReason) {
  const std::string header = "#: fablewright transcript\n";
  std::string many_turns;
  for (std::size_t i = 0; i <= kMaxTranscriptTurns; ++i) many_turns += "> n\n";
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"Hello\n\xE9t\xE9\n", "damaged: byte 6 is not UTF-8 text"},
      {header + "#: colour red\n", "header line 2: unknown header line \"#: colour red\""},
      {header + "#: seed -1\n", "header line 2: bad seed \"-1\""},
      {header + "#: seed 4294967296\n", "header line 2: bad seed \"4294967296\""},
      {header + "#: width 8x\n", "header line 2: bad width \"8x\""},
      {header + "#: escape /\n", "header line 2: bad escape \"/\""},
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
