// The spelling of the player's texts: misspellings found with the dictionary's suggestions in
// every collection, the vocabulary's and the project's words known, and the project's word list
// kept in its file.
#include "analysis/spelling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/scratch_dir.h"
#include "analysis/problem_list.h"
#include "analysis/project_words.h"
#include "analysis/text_words.h"
#include "core/str.h"
#include "database/kept_files.h"

namespace fw {
namespace {

// A misspelling in each kind of text; XYZZY and FROBOZZ are the vocabulary's, Zorkmid is
// the project's own; numbers, codes and placeholders are no words.
Project Fixture(const std::filesystem::path& dir) {
  // The folder matters: the project's word list is looked up there at each check.
  Project p(dir);
  p.vocabulary.Append({"XYZZY", kVerb, 30});
  p.vocabulary.Append({"FROBOZZ", kNoun, 40});
  p.messages.Append({18, "The LANTURN flickers. Say XYZZY, or frobozz, twice."});
  // The same unknown word twice in one message, which gives a single note.
  p.messages.Append({19, "A zorkmid shines.\r\nDon't take it; the zorkmid is cursed, cursed."});
  // 2nd and A3 contain digits, so they are skipped whole instead of leaving "nd" or "A" to be
  // checked.
  p.messages.Append({20, "Room 2nd A3 is 12 feet wide."});
  p.int_messages.AddMessage(26, "You pick up the _ and put it in the &.");
  p.int_messages.AddMessage(27, "You cannot recieve more.");
  p.locations.Append({4, "You are in a dimly lit pasage.", {}});
  GameObject lamp;
  lamp.Number = 1;
  lamp.ShortName = "a brass lanturn";
  lamp.Present = "There is a lamp here.";
  // The quote bytes around "old" must not count as part of the word, or a correct word would be
  // noted.
  lamp.Description = "It is battered and \x93old\x94.";
  p.objects.AddObject(lamp);
  return p;
}

// Compares findings as the lines a user reads, so a failure prints them in full.
std::vector<std::string> Lines(const std::vector<Finding>& findings) {
  std::vector<std::string> lines;
  for (const Finding& f : findings) lines.push_back(FindingLine(f));
  return lines;
}

TEST(Spelling, NotesEachUnknownWordOfEachTextWithSuggestions) {
  testing::ScratchDir dir;
  // Written before the check, which reads it. The capital differs from the text's "zorkmid" on
  // purpose, as case must not matter.
  dir.Write(kProjectWordsFileName, "Zorkmid\n");
  Speller speller;
  // The project is a temporary that is gone after this statement, so the findings must not point
  // into it.
  const std::vector<Finding> notes = CheckSpelling(Fixture(dir.path()), speller);
  // Notes come by collection: messages, internal messages, locations, objects. Suggestions take
  // the case of the word, so LANTURN gets LANTERN and lanturn gets lantern.
  EXPECT_EQ(Lines(notes),
            (std::vector<std::string>{
                "Project.Msg: message 18: note: LANTURN, did you mean LANTERN or TARANTULA?",
                "Project.Int: internal message 27: note: recieve, did you mean receive, relieve "
                "or reverie?",
                "Project.Loc: location 4: note: pasage, did you mean passage, pa sage or "
                "pa-sage?",
                "Project.Obj: object 1: note: short name: lanturn, did you mean lantern or "
                "tarantula?",
            }));
  for (const Finding& f : notes) EXPECT_EQ(f.severity, Severity::kNote);
  EXPECT_EQ(SpellingWord(notes[0]), "LANTURN");
  EXPECT_EQ(notes[0].record.kind, RecordKind::kMessage);
  EXPECT_EQ(notes[3].record.number, 1);
}

TEST(Spelling, TheProjectsWordsAreKnownInAnyCaseAndAnAddedWordIsNotedNoMore) {
  testing::ScratchDir dir;
  Speller speller;
  const Project project = Fixture(dir.path());
  std::vector<Finding> notes = CheckSpelling(project, speller);
  // The five are LANTURN, zorkmid, recieve, pasage and the object's lanturn. A word is noted once
  // per record, so the lamp's misspelling counts again.
  ASSERT_EQ(notes.size(), 5u);  // the zorkmid once in message 19, as well
  EXPECT_EQ(FindingLine(notes[1]), "Project.Msg: message 19: note: zorkmid, did you mean humidor?");

  // One added word clears two notes, LANTURN in message 18 and lanturn in object 1, so the two
  // additions take five notes down to two.
  ASSERT_TRUE(AddProjectWord(SystemFileLayer(), dir.path(), "Lanturn"));
  ASSERT_TRUE(AddProjectWord(SystemFileLayer(), dir.path(), "zorkmid"));
  EXPECT_EQ(dir.Read(kProjectWordsFileName), "Lanturn\nzorkmid\n");
  // The same project and speller as before: the check must pick up the changed file without either
  // being made anew.
  notes = CheckSpelling(project, speller);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(SpellingWord(notes[0]), "recieve");
  EXPECT_EQ(SpellingWord(notes[1]), "pasage");
}

TEST(Spelling, GoesWithTheChecksNotesIntoTheProblemList) {
  testing::ScratchDir dir;
  Speller speller;
  Project project = Fixture(dir.path());
  project.settings.StartLocation = 4;
  const ProblemList without = BuildProblemList(project, {});
  // Without a speller the list holds no spelling notes, so the difference between the two lists is
  // the spelling's share alone.
  const ProblemList with = BuildProblemList(project, {}, &speller);
  EXPECT_EQ(with.counts.errors, without.counts.errors);
  EXPECT_EQ(with.counts.warnings, without.counts.warnings);
  EXPECT_EQ(with.counts.notes, without.counts.notes + 5);
  // Spelling notes stand together at the end of the list, so the fifth from the end is their
  // first, the one of message 18.
  EXPECT_EQ(SpellingWord(with.findings[with.findings.size() - 5]), "LANTURN");
}

// The dictionary is slow to suggest: each check asks it for 40 new words, the rest wait.
TEST(Spelling, ACheckAsksForFortyNewSuggestionsAndTheNextCheckForMore) {
  Project project("");
  std::string text;
  for (char a = 'a'; a < 'c'; ++a) {
    // The words run from qzaax to qzaux, 21 of them, then from qzbax to qzbux.
    for (char b = 'a'; b <= 'u'; ++b) text += Str("qz", a, b, "x ");  // 42 made-up words
  }
  project.messages.Append({1, text});
  Speller speller;
  std::vector<Finding> notes = CheckSpelling(project, speller, {});
  ASSERT_EQ(notes.size(), 42u);
  // The fortieth word is the nineteenth of the second run, 21 + 19, which is qzbsx. The next,
  // qzbtx, is the first to wait.
  EXPECT_TRUE(speller.HasSuggested("qzbsx"));
  EXPECT_FALSE(speller.HasSuggested("qzbtx"));
  // A word past the limit is still noted, only without suggestions.
  EXPECT_EQ(notes[41].message, "qzbux, not a known word");
  // The speller remembers the forty it has answered, so they take nothing from this check's share
  // and the last two get their turn.
  notes = CheckSpelling(project, speller, {});
  EXPECT_TRUE(speller.HasSuggested("qzbux"));
}

TEST(Spelling, ALanguageWithoutADictionarySaysWhereItLookedAndNotesNothing) {
  Speller speller("xx_YY", {"/no/such/folder"});
  const Status opened = speller.Open();
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error().text,
            "no xx_YY dictionary (xx_YY.aff and xx_YY.dic) in /no/such/folder");
  testing::ScratchDir dir;
  // With no dictionary every word would look unknown, so the check must give nothing instead of a
  // note for each.
  EXPECT_TRUE(CheckSpelling(Fixture(dir.path()), speller).empty());
}

TEST(SpellWords, SplitAtEverythingButLettersAndInnerApostrophes) {
  // Two apostrophes in a row split a word where a single inner one joins it. Bytes above 0x7F can
  // be letters, as in caf\xE9, or an apostrophe, as in it\x92s.
  const struct {
    const char* text;
    std::vector<std::string> words;
  } cases[] = {
      {"Don't 'go' there!", {"Don't", "go", "there"}},
      {"rock''n roll", {"rock", "n", "roll"}},
      {"2nd A3 12 x", {"x"}},
      {"_ & -- ...", {}},
      {"brass-bound\r\ncaf\xE9 na\xEFve", {"brass", "bound", "caf\xE9", "na\xEFve"}},
      {"it\x92s", {"it\x92s"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words;
    // Each word arrives as a view and is copied into a string to be kept for the comparison.
    ForEachSpellWord(c.text, [&](std::string_view w) { words.emplace_back(w); });
    EXPECT_EQ(words, c.words) << c.text;
  }
}

TEST(ProjectWords, ReadsAnyLineEndKeepsTheAuthorsOrderAndAddsInSortedPlace) {
  // Blanks around a word and empty lines are dropped, and GRUE repeats grue, so the first spelling
  // stays.
  ProjectWords words = ProjectWords::Parse("Zork\r\n  grue \n\nGRUE\nAnn");
  EXPECT_EQ(words.Words(), (std::vector<std::string>{"Zork", "grue", "Ann"}));
  EXPECT_TRUE(words.Contains("ZORK"));
  EXPECT_FALSE(words.Contains("Zor"));
  // Add returns false for a word already listed in any case and leaves the list as it was.
  EXPECT_FALSE(words.Add("ann"));
  EXPECT_TRUE(words.Add("Frobozz"));  // before the first that sorts after it
  // Adding does not sort the rest: Ann stays last, where the author put it.
  EXPECT_EQ(words.Serialize(), "Frobozz\nZork\ngrue\nAnn\n");
  ProjectWords sorted = ProjectWords::Parse("ann\ngrue\nzork\n");
  // Order ignores case. By byte value the capital L would come before "ann".
  EXPECT_TRUE(sorted.Add("Lanturn"));
  EXPECT_EQ(sorted.Serialize(), "ann\ngrue\nLanturn\nzork\n");
}

}  // namespace
}  // namespace fw
