/*
 * Follows a typed line down to the flags. NormaliseLine turns it into upper-case words with THEN
 * for separators, CollapseWords removes certain repeats, ProcessSentence splits a line into
 * phrases and runs the action tables for them, and ParsePhrase sets flags 16 to 22 from a phrase's
 * words. The tests take these steps singly and together; where a step returns nothing to check,
 * they read its effect from the captured trace, the flags or the screen's rows.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "interpreter/sentence_parser.h"
#include "play_fixture.h"

namespace fw {
namespace {

using testing::AddHouse;
using testing::Lines;
using testing::PlayFixture;

constexpr std::string_view kPhraseLine = "  Phrase is: \"";
constexpr std::string_view kTable3Line = "In ProcessActionTables.  Processing Table 3";

// The phrases that ran table 3, in order, as traced; "" for a phrase without known words.
Lines PhrasesRun(const Lines& trace) {
  Lines phrases;
  std::optional<std::string> current;
  for (const std::string& line : trace) {
    if (line.starts_with(kPhraseLine)) {
      // Cuts away the prefix and the closing quote: a line of 24 characters less 14 and 1 leaves
      // the 9 of GET LAMP with its blank.
      current = line.substr(kPhraseLine.size(), line.size() - kPhraseLine.size() - 1);
    } else if (line == kTable3Line) {
      // A phrase without known words leaves no phrase line, so an empty current stands for it. The
      // reset keeps the phrase before from being counted again in its place.
      phrases.push_back(current.value_or(""));
      current.reset();
    }
  }
  return phrases;
}

struct TextCase {
  std::string line;
  std::string normalised;
  std::string collapsed;
};

TEST(SentenceTextTest, NormaliseAndCollapse) {
  Vocabulary vocabulary;
  vocabulary.Append(MGameVocab{"AND", kConjunction, 1});
  WordIndex words;
  words.Build(vocabulary);
  // A doubled THEN is reduced in mid-line, while another repeated word goes only at the end: GO
  // NORTH NORTH loses one NORTH, GO NORTH NORTH EAST keeps both. A THEN at the end goes too.
  // Apostrophes, digits and tabs vanish without parting the word.
  const TextCase cases[] = {
      {"get lamp", "GET LAMP ", "GET LAMP"},
      {"GET LAMP AND DROP BOX", "GET LAMP THEN DROP BOX ", "GET LAMP THEN DROP BOX"},
      {"GET LAMP, DROP BOX", "GET LAMP THEN DROP BOX ", "GET LAMP THEN DROP BOX"},
      {"GET LAMP.", "GET LAMP THEN ", "GET LAMP "},
      {".GET LAMP", " THEN GET LAMP ", "THEN GET LAMP"},
      {"GET LAMP THEN THEN DROP LAMP", "GET LAMP THEN THEN DROP LAMP ", "GET LAMP THEN DROP LAMP"},
      {"GET LAMP, THEN DROP LAMP", "GET LAMP THEN THEN DROP LAMP ", "GET LAMP THEN DROP LAMP"},
      // Two separators in a row leave an empty word between their THENs: both stay.
      {"GET LAMP..DROP LAMP", "GET LAMP THEN  THEN DROP LAMP ", "GET LAMP THEN THEN DROP LAMP"},
      {"GO NORTH NORTH", "GO NORTH NORTH ", "GO NORTH "},
      {"GO NORTH NORTH EAST", "GO NORTH NORTH EAST ", "GO NORTH NORTH EAST"},
      {"DON'T eat 2ND", "DONT EAT ND ", "DONT EAT ND"},
      {"  GET   LAMP  ", "GET LAMP ", "GET LAMP"},
      {"GET\tLAMP", "GETLAMP ", "GETLAMP"},
      {"GET LAMP AND", "GET LAMP THEN ", "GET LAMP "},
      {"", "", ""},
  };
  for (const TextCase& c : cases) {
    const std::string normalised = NormaliseLine(words, c.line);
    EXPECT_EQ(normalised, c.normalised) << c.line;
    EXPECT_EQ(CollapseWords(normalised), c.collapsed) << c.line;
  }
}

struct SplitCase {
  std::string line;
  Lines phrases;
};

TEST(ProcessSentenceTest, SplitsLinesIntoPhrases) {
  // A separator makes a phrase even when nothing comes before it, so .GET LAMP runs table 3 twice,
  // first with an empty phrase; one at the end adds none.
  const SplitCase cases[] = {
      {"GET LAMP, DROP BOX", {"GET LAMP ", "DROP BOX "}},
      {"GET LAMP AND DROP BOX", {"GET LAMP ", "DROP BOX "}},
      {"GET LAMP;DROP BOX:GET BALL", {"GET LAMP ", "DROP BOX ", "GET BALL "}},
      {"GET LAMP.", {"GET LAMP "}},
      {".GET LAMP", {"", "GET LAMP "}},
      {"GET LAMP THEN THEN DROP LAMP", {"GET LAMP ", "DROP LAMP "}},
      {"GET LAMP, THEN DROP LAMP", {"GET LAMP ", "DROP LAMP "}},
      {"GET LAMP..DROP LAMP", {"GET LAMP ", "", "DROP LAMP "}},
      {"GET LAMP THEN", {"GET LAMP "}},
      {"DROP LAMP LAMP", {"DROP LAMP "}},
      {"get the lamp", {"GET THE LAMP "}},
      {"GET FOO LAMP", {"GET LAMP "}},
      {"XYZZY PLUGH", {""}},
      {"LAMPLIGHTER", {""}},  // eleven letters never match a word of the vocabulary
  };
  for (const SplitCase& c : cases) {
    // A new game for each case keeps the trace to that line alone. The house has no table 3, yet
    // the trace names it for each phrase, which is what PhrasesRun counts.
    PlayFixture play;
    AddHouse(play.build).Word("LAMPLIGHTE", kNoun, 30);
    ProcessSentence(play.ctx(), c.line);
    EXPECT_EQ(PhrasesRun(play.TraceLines()), c.phrases) << c.line;
  }
}

TEST(ProcessSentenceTest, GoldenTraceAndScreenOfTwoPhrases) {
  PlayFixture play;
  AddHouse(play.build)
      .Message(1, "Taken.")
      .Message(2, "Dropped.")
      .Entry(3, "GET", "*", "MESSAGE 1")
      .Entry(3, "DROP", "*", "MESSAGE 2");
  play.Open();
  play.ClearTrace();
  EXPECT_EQ(play.Type("GET LAMP AND DROP BOX"), TurnEnd::kPlayed);
  // Tables 3 and 2 both run for one phrase before the next is parsed. The screen gets the blank
  // row and the prompt once for the whole line, not once per phrase.
  EXPECT_EQ(play.TraceLines(), (Lines{
                                   "User entered : \"GET LAMP AND DROP BOX\"",
                                   "  Phrase is: \"GET LAMP \"",
                                   "    Verb : 5",
                                   "    Noun1 : 20",
                                   "In ProcessActionTables.  Processing Table 3",
                                   "DoMessage(1) executed",
                                   "In ProcessActionTables.  Processing Table 2",
                                   "  Phrase is: \"DROP BOX \"",
                                   "    Verb : 6",
                                   "    Noun1 : 21",
                                   "In ProcessActionTables.  Processing Table 3",
                                   "DoMessage(2) executed",
                                   "In ProcessActionTables.  Processing Table 2",
                               }));
  EXPECT_EQ(play.Rows(), (Lines{"You are in the hall.", " ", "What next?", "GET LAMP AND DROP BOX",
                                "Taken.", "Dropped.", " ", "What next?"}));
}

TEST(ProcessSentenceTest, UnknownWordsAloneDrawIDidntUnderstand) {
  PlayFixture play;
  AddHouse(play.build);
  ProcessSentence(play.ctx(), "XYZZY");
  EXPECT_EQ(play.Rows(), (Lines{"I didn't understand."}));
}

struct ParseCase {
  std::string phrase;
  // verb, noun1, adjective1, adverb, preposition, noun2, adjective2
  std::array<Id, 7> flags;
};

TEST(ParsePhraseTest, ClassifiesWordsIntoFlags16To22) {
  // Places are filled by order among words of one type, not by nearness: in PUT BALL IN RED BOX,
  // RED is the first adjective and lands in adjective1 although it stands before BOX, the second
  // noun. AND and THE set nothing.
  const ParseCase cases[] = {
      {"TAKE RED BALL ", {5, 22, 2, 0, 0, 0, 0}},
      {"PUT BALL IN RED BOX ", {9, 22, 2, 0, 1, 21, 0}},
      {"RED BALL BRASS BOX ", {0, 22, 2, 0, 0, 21, 3}},
      {"GET LAMP BOX BALL ", {5, 20, 0, 0, 0, 22, 0}},  // a third noun replaces the second
      {"DROP GET LAMP ", {5, 20, 0, 0, 0, 0, 0}},       // so does a later verb
      {"QUIETLY GET THE LAMP AND ", {5, 20, 0, 1, 0, 0, 0}},
      {"LAMP", {0, 20, 0, 0, 0, 0, 0}},
      {"", {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const ParseCase& c : cases) {
    PlayFixture play;
    AddHouse(play.build);
    for (Id f = 16; f <= 22; ++f) play.ctx().SetFlag(f, 99);  // every phrase rewrites all seven
    ParsePhrase(play.ctx(), c.phrase);
    for (std::size_t i = 0; i < 7; ++i)
      EXPECT_EQ(play.Flag(16 + i), c.flags[i]) << c.phrase << " flag " << 16 + i;
  }
}

TEST(ParsePhraseTest, TracesThePhraseWithItsBlankAndTheWordsFound) {
  PlayFixture play;
  AddHouse(play.build);
  // This phrase lacks the blank at its end, yet the trace shows one. The words found are listed in
  // the order of the flags, not as typed, and the empty phrase traces nothing.
  ParsePhrase(play.ctx(), "QUIETLY PUT BALL IN RED BOX BRASS");
  ParsePhrase(play.ctx(), "");
  EXPECT_EQ(play.TraceLines(), (Lines{
                                   "  Phrase is: \"QUIETLY PUT BALL IN RED BOX BRASS \"",
                                   "    Verb : 9",
                                   "    Noun1 : 22",
                                   "    Adjective1 : 2",
                                   "    Adverb : 1",
                                   "    Preposition : 1",
                                   "    Noun2 : 21",
                                   "    Adjective2 : 3",
                               }));
}

TEST(ParsePhraseTest, TheLastOfTwoWordsWithOneTextCounts) {
  PlayFixture play;
  // LAMP is already noun 20; the word added later hides it, so the verb is set and noun1 stays 0.
  AddHouse(play.build).Word("LAMP", kVerb, 40);
  ProcessSentence(play.ctx(), "LAMP");
  EXPECT_EQ(play.Flag(kFlagVerb), 40);
  EXPECT_EQ(play.Flag(kFlagNoun1), 0);
}

}  // namespace
}  // namespace fw
