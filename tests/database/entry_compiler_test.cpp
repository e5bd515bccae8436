/*
 * Runs condact texts such as AT 5 MES 3 DONE through CompileEntry and compares the resulting
 * entry, the trace lines and the error position with literal expectations. The fixture fills a
 * small project whose gaps in numbering decide which values exist, and its Compile helper clears
 * the trace before each call, so trace and position describe the latest text alone. ItemsOf turns
 * an entry into tuples that the matchers can compare. Snapshot serializes the collections before
 * and after a batch of texts, since compiling must read the project without changing it.
 */
#include "database/entry_compiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/trace_sink.h"
#include "database/condacts.h"

namespace fw {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Lines = std::vector<std::string>;
using Item = std::tuple<int, int, int>;  // code, Data1, Data2

// Tuples bring their own equality and printing, so ElementsAre can compare whole items and show
// the numbers on a mismatch.
std::vector<Item> ItemsOf(const MGameTableEntry& entry) {
  std::vector<Item> items;
  for (const MGameCondAct& item : entry.TableEntry)
    items.emplace_back(item.Code, item.Data1, item.Data2);
  return items;
}

// Every collection as its file holds it, to show that compiling wrote nothing.
std::vector<std::string> Snapshot(const Project& project) {
  // Comparing the saved form finds a change to a stored field without needing equality on the
  // record types.
  return {project.messages.Serialize(),   project.int_messages.Serialize(),
          project.vocabulary.Serialize(), project.locations.Serialize(),
          project.objects.Serialize(),    project.tables.Serialize()};
}

// GoogleTest builds a new fixture for each test, so words and tables that one test adds are gone
// in the next.
class EntryCompilerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Location 3 is left out while object 3 exists, which lets the PUTIN case tell the two lookups
    // apart.
    for (Id n : {1, 2, 5}) project_.locations.Append(MGameLocation{n, "Somewhere", {}});
    for (Id n : {1, 2, 3}) project_.messages.Append(MGameMessage{n, "Hello"});
    // Stopping at 2 makes INTMESS 3 a refusal, although MES 3 passes.
    for (Id n : {1, 2}) project_.int_messages.AddMessage(n, "Intern");
    for (Id n : {1, 2, 3}) {
      GameObject object;
      object.Number = n;
      project_.objects.AddObject(object);
    }
    for (Id n : {1, 2}) project_.tables.AddTable(MGameTable{{}, n});
    // All four words share the value 1, so a word condact given 1 finds a word of its own type.
    // There is no verb here; the test that needs one adds it.
    project_.vocabulary.Append(MGameVocab{"RED", kAdjective, 1});
    project_.vocabulary.Append(MGameVocab{"SLOWLY", kAdverb, 1});
    project_.vocabulary.Append(MGameVocab{"IN", kPreposition, 1});
    project_.vocabulary.Append(MGameVocab{"LAMP", kNoun, 1});
  }

  // Gives an empty optional when the text is refused. verb and noun go into the entry as passed
  // and need not exist in the vocabulary: 5 and 20 compile although no word has these values.
  std::optional<MGameTableEntry> Compile(std::string_view text, Id verb = 0, Id noun = 0) {
    trace_.lines.clear();
    return CompileEntry(project_, trace_, text, verb, noun, error_position_);
  }

  Project project_;
  CapturedTrace trace_;
  // Starts at a value that no test expects. An accepted text sets it to 0, a refused one to a
  // token number counted from 1.
  int error_position_ = -1;
};

// Tab and comma are ordinary characters, so AT, tab, 5, comma, DONE stay one token of 9
// characters. Longer tokens are cut without an error: NOTCARRYINGX has 12 characters and loses its
// X, which turns it into a known condact.
TEST(SplitTokens, BlankIsTheOnlySeparatorAndTokensKeepElevenCharacters) {
  struct Case {
    const char* text;
    Lines tokens;
  };
  const Case cases[] = {
      {"", {}},
      {"    ", {}},
      {"AT 5", {"AT", "5"}},
      {"   AT    5   DONE  ", {"AT", "5", "DONE"}},
      {"NOTCARRYINGX 3", {"NOTCARRYING", "3"}},
      {"ABCDEFGHIJKLMNOP", {"ABCDEFGHIJK"}},
      {"AT\t5,DONE", {"AT\t5,DONE"}},
  };
  for (const Case& c : cases) {
    Lines tokens;
    for (const MGameInputWord& word : SplitTokens(c.text)) tokens.push_back(word.Token);
    EXPECT_EQ(tokens, c.tokens) << '"' << c.text << '"';
  }
}

// The first pass checks each condact with its data and ends at the dashes; the second builds the
// items. Index counts tokens from 1 and steps over a condact and its data: AT at 1 takes one
// value, so MES is at 3, and MES takes one, so DONE is at 5.
TEST_F(EntryCompilerTest, TracesBothPassesOfTheExample) {
  const auto entry = Compile("AT 5 MES 3 DONE", 5, 20);
  ASSERT_TRUE(entry);
  EXPECT_EQ(error_position_, 0);
  EXPECT_THAT(trace_.lines,
              ElementsAre("AT Condition, 1 Data Items", "  5 Location OK",
                          "MES Action, 1 Data Items", "  3 Message OK", "DONE Action, 0 Data Items",
                          "-----", "5 tokens", "Index = 1", "Token is AT with 1 pieces of data",
                          "Added", "Index = 3", "Token is MES with 1 pieces of data", "Added",
                          "Index = 5", "Token is DONE with 0 pieces of data", "Added"));
  EXPECT_THAT(ItemsOf(*entry), ElementsAre(Item{CodeOf("AT"), 5, 0}, Item{CodeOf("MES"), 3, 0},
                                           Item{CodeOf("DONE"), 0, 0}));
  EXPECT_EQ(entry->Verb, 5);
  EXPECT_EQ(entry->Noun, 20);
}

// Compiles NAME 1 2 (as many values as the condact takes) for every condact; the fixture holds
// a record numbered 1 and 2 of every kind, so everything passes and the data land in order.
TEST_F(EntryCompilerTest, EveryCondActCompilesToItsCodeAndData) {
  for (const CondActInfo& row : CondActCatalogue()) {
    std::string text(row.name);
    // A condact with two data items gives a text like LET 1 2, one with none stays a bare name.
    // The two values differ, so swapped data would show.
    for (int i = 1; i <= row.data_count; ++i) text += " " + std::to_string(i);
    const auto entry = Compile(text);
    ASSERT_TRUE(entry) << text << "\n" << ::testing::PrintToString(trace_.lines);
    // A data slot that the condact does not use is stored as 0.
    const int data2 = row.data_count == 2 ? 2 : 0;
    EXPECT_THAT(ItemsOf(*entry), ElementsAre(Item{row.code, row.data_count > 0 ? 1 : 0, data2}))
        << text;
  }
}

// trace is the complete expected trace. It ends at the dashes, because the building pass does not
// start after a refusal.
struct FailureCase {
  const char* text;
  Lines trace;
  int error_position;
};

TEST_F(EntryCompilerTest, RefusedTextsTraceWhyAndChangeNothing) {
  // The position is that of the last refused value of the condact: in AT 1 ISAT 9 7 tokens 4 and 5
  // both fail, so 5 is reported. A missing or unreadable value is still checked, as 0. Zero is no
  // location, so AT alone gives 2, the place where its value belongs. Zero is a valid flag, so
  // SAME 1 has no refused value and the position is that of the condact, 1. An unreadable value is
  // refused even where 0 passes: EQ X Y gives 3.
  const FailureCase cases[] = {
      {"AT",
       {"AT Condition, 1 Data Items", "  ERROR - Not enough tokens for required data",
        "  0 Bad Location", "-----"},
       2},
      {"AT X",
       {"AT Condition, 1 Data Items", "    Error - wanted integer, got X", "  0 Bad Location",
        "-----"},
       2},
      {"FOO 1", {"FOO not matched", "-----"}, 1},
      {"at 5", {"at not matched", "-----"}, 1},
      {"ZERO 257", {"ZERO Condition, 1 Data Items", "  257 Bad Flag", "-----"}, 2},
      {"ON 65535", {"ON Condition, 1 Data Items", "  65535 Bad Bulb", "-----"}, 2},
      {"AT -1", {"AT Condition, 1 Data Items", "  -1 Bad Location", "-----"}, 2},
      {"AT 65513", {"AT Condition, 1 Data Items", "  65513 Bad Location", "-----"}, 2},
      {"CHANCE 2147483648",
       {"CHANCE Condition, 1 Data Items", "    Error - wanted integer, got 2147483648",
        "  0 Number OK", "-----"},
       2},
      {"INTMESS 3", {"INTMESS Action, 1 Data Items", "  3 Bad IntMess", "-----"}, 2},
      {"GET 4", {"GET Action, 1 Data Items", "  4 Bad Object", "-----"}, 2},
      {"TABLE 9", {"TABLE Action, 1 Data Items", "  9 Bad Table", "-----"}, 2},
      // Both items are checked even when the first is refused.
      {"AT 1 ISAT 9 7",
       {"AT Condition, 1 Data Items", "  1 Location OK", "ISAT Condition, 2 Data Items",
        "  9 Bad Object", "  7 Bad Location", "-----"},
       5},
      // The container of PUTIN is checked as a location: object 3 exists, location 3 does not.
      {"PUTIN 1 3",
       {"PUTIN Action, 2 Data Items", "  1 Object OK", "  3 Bad Location", "-----"},
       3},
      {"SAME 1",
       {"SAME Condition, 2 Data Items", "  ERROR - Not enough tokens for required data",
        "  1 Flag OK", "  0 Flag OK", "-----"},
       1},
      {"EQ X Y",
       {"EQ Condition, 2 Data Items", "    Error - wanted integer, got X",
        "    Error - wanted integer, got Y", "  0 Flag OK", "  0 Number OK", "-----"},
       3},
      {"MES DONE",
       {"MES Action, 1 Data Items", "    Error - wanted integer, got DONE", "  0 Bad Message",
        "-----"},
       2},
      // Compiling stops at the first fault: nothing after it is looked at.
      {"AT 5 ZERO 300 FOO",
       {"AT Condition, 1 Data Items", "  5 Location OK", "ZERO Condition, 1 Data Items",
        "  300 Bad Flag", "-----"},
       4},
      {"DONE FOO DONE", {"DONE Action, 0 Data Items", "FOO not matched", "-----"}, 2},
  };
  // One snapshot spans all cases, so a change made by an early text is still found after the loop.
  const auto before = Snapshot(project_);
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(Compile(c.text, 5, 20));
    EXPECT_THAT(trace_.lines, ElementsAreArray(c.trace));
    EXPECT_EQ(error_position_, c.error_position);
  }
  EXPECT_EQ(Snapshot(project_), before);
}

struct SuccessCase {
  const char* text;
  Lines checks;  // the lines before "-----"
  std::vector<Item> items;
};

// Lookups use the low 16 bits as well: 65537 - 65536 = 1, so ZERO 65537 passes as flag 1 while
// ZERO 257 is refused. Negative values wrap, so CHANCE -1 stores 65535. BEEP gets both ends of the
// 32-bit range: 2147483647 ends in 16 set bits and stores 65535, -2147483648 ends in 16 clear bits
// and stores 0.
TEST_F(EntryCompilerTest, AcceptedValuesAreStoredAsTheirLow16Bits) {
  const SuccessCase cases[] = {
      {"ZERO 256", {"ZERO Condition, 1 Data Items", "  256 Flag OK"}, {{CodeOf("ZERO"), 256, 0}}},
      {"ZERO 65537", {"ZERO Condition, 1 Data Items", "  65537 Flag OK"}, {{CodeOf("ZERO"), 1, 0}}},
      {"AT 65511",
       {"AT Condition, 1 Data Items", "  65511 Location OK"},
       {{CodeOf("AT"), 65511, 0}}},
      {"ISAT 1 65510",
       {"ISAT Condition, 2 Data Items", "  1 Object OK", "  65510 Location OK"},
       {{CodeOf("ISAT"), 1, 65510}}},
      {"PUTO 65512",
       {"PUTO Action, 1 Data Items", "  65512 Location OK"},
       {{CodeOf("PUTO"), 65512, 0}}},
      {"CHANCE -1",
       {"CHANCE Condition, 1 Data Items", "  -1 Number OK"},
       {{CodeOf("CHANCE"), 65535, 0}}},
      // 65539 is message 3 in 16 bits; the trace shows what was typed.
      {"MES 65539", {"MES Action, 1 Data Items", "  65539 Message OK"}, {{CodeOf("MES"), 3, 0}}},
      {"PAUSE 65541",
       {"PAUSE Action, 1 Data Items", "  65541 Number OK"},
       {{CodeOf("PAUSE"), 5, 0}}},
      {"BEEP 2147483647 -2147483648",
       {"BEEP Action, 2 Data Items", "  2147483647 Number OK", "  -2147483648 Number OK"},
       {{CodeOf("BEEP"), 65535, 0}}},
      {"BG +7", {"BG Action, 1 Data Items", "  7 Number OK"}, {{CodeOf("BG"), 7, 0}}},
      {"LET 10 5",
       {"LET Action, 2 Data Items", "  10 Flag OK", "  5 Number OK"},
       {{CodeOf("LET"), 10, 5}}},
      {"SAME 1 2 EQ 1 3",
       {"SAME Condition, 2 Data Items", "  1 Flag OK", "  2 Flag OK", "EQ Condition, 2 Data Items",
        "  1 Flag OK", "  3 Number OK"},
       {{CodeOf("SAME"), 1, 2}, {CodeOf("EQ"), 1, 3}}},
      {"NOTCARRYINGX 3",
       {"NOTCARRYING Condition, 1 Data Items", "  3 Object OK"},
       {{CodeOf("NOTCARRYING"), 3, 0}}},
      {"   AT    5  DONE   ",
       {"AT Condition, 1 Data Items", "  5 Location OK", "DONE Action, 0 Data Items"},
       {{CodeOf("AT"), 5, 0}, {CodeOf("DONE"), 0, 0}}},
  };
  const auto before = Snapshot(project_);
  for (const SuccessCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto entry = Compile(c.text);
    // Must be an ASSERT: the entry is dereferenced below, which is undefined for an empty
    // optional.
    ASSERT_TRUE(entry);
    EXPECT_EQ(error_position_, 0);
    // The lines after the dashes are pinned by TracesBothPassesOfTheExample, so the copy stops
    // there. Without dashes find returns the end, and the whole trace is compared.
    Lines checks(trace_.lines.begin(),
                 std::find(trace_.lines.begin(), trace_.lines.end(), "-----"));
    EXPECT_THAT(checks, ElementsAreArray(c.checks));
    EXPECT_THAT(ItemsOf(*entry), ElementsAreArray(c.items));
  }
  EXPECT_EQ(Snapshot(project_), before);
}

TEST_F(EntryCompilerTest, WordItemsNeedAWordOfTheirCondactsType) {
  // Value 7 exists only as a verb; each word condition wants its own type.
  project_.vocabulary.Append(MGameVocab{"JUMP", kVerb, 7});
  for (const char* name : {"ADJECT1", "ADVERB", "PREPOSITION", "NOUN2", "ADJECT2"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Compile(std::string(name) + " 7"));
    EXPECT_EQ(trace_.lines.at(1), "  7 Bad Word");
    EXPECT_TRUE(Compile(std::string(name) + " 1"));
    EXPECT_EQ(trace_.lines.at(1), "  1 Word OK");
  }
  EXPECT_FALSE(Compile("ADJECT1 7 NOUN2 7"));
  // Value 7 now belongs to a verb and a noun. NOUN2 has to find the noun behind the verb, and
  // ADVERB still finds nothing.
  project_.vocabulary.Append(MGameVocab{"HOUSE", kNoun, 7});
  EXPECT_TRUE(Compile("NOUN2 7"));
  EXPECT_FALSE(Compile("ADVERB 7"));
}

// The same text is compiled before and after the table is added, so the lookup has to see the
// project as it is at each call.
TEST_F(EntryCompilerTest, TableItemsNeedTheTableToExist) {
  EXPECT_FALSE(Compile("TABLE 9"));
  EXPECT_EQ(trace_.lines.at(1), "  9 Bad Table");
  // A table without entries already counts as existing.
  project_.tables.AddTable(MGameTable{{}, 9});
  const auto entry = Compile("TABLE 9");
  ASSERT_TRUE(entry);
  EXPECT_EQ(trace_.lines.at(1), "  9 Table OK");
  EXPECT_THAT(ItemsOf(*entry), ElementsAre(Item{CodeOf("TABLE"), 9, 0}));
}

// Having no tokens is not a fault: the entry comes back empty but carries its verb, and the
// building pass still runs and reports its count of 0.
TEST_F(EntryCompilerTest, ATextWithoutTokensGivesAnEntryWithoutItems) {
  for (const char* text : {"", "     "}) {
    const auto entry = Compile(text, 3, 4);
    ASSERT_TRUE(entry) << '"' << text << '"';
    EXPECT_EQ(error_position_, 0);
    EXPECT_TRUE(entry->TableEntry.empty());
    EXPECT_EQ(entry->Verb, 3);
    EXPECT_THAT(trace_.lines, ElementsAre("-----", "0 tokens"));
  }
}

std::string Repeat(std::string_view part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

// The length is checked before any condact, so the trace has no condact line. The position is the
// token that reaches past character 255, or 1 when only blanks lie beyond it.
TEST_F(EntryCompilerTest, TextsOver255CharactersAreRefusedAtTheTokenThatCrossesTheLimit) {
  // 51 DONEs and a leading blank make exactly 255 characters.
  const std::string longest = " " + Repeat("DONE ", 50) + "DONE";
  // 1 blank + 50 * 5 + 4 = 255. With another length the compile below would no longer test the
  // limit itself.
  ASSERT_EQ(longest.size(), 255u);
  const auto entry = Compile(longest);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->TableEntry.size(), 51u);

  struct Case {
    std::string text;
    int error_position;
  };
  // In the last case the 51 DONEs with their blanks fill 255 characters and the final DONE ends at
  // 254. The extra blank breaks the limit, but no token does, hence position 1.
  const Case cases[] = {
      {Repeat("DONE ", 51) + "X", 52},           // character 256 starts token 52
      {Repeat("DONE ", 50) + "ABCDEFGHIJ", 51},  // token 51 runs from 251 to 260
      {Repeat(" ", 300), 1},                     // no token reaches that far
      {Repeat("DONE ", 51) + " ", 1},
  };
  const auto before = Snapshot(project_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    EXPECT_FALSE(Compile(c.text));
    EXPECT_EQ(error_position_, c.error_position);
    EXPECT_THAT(trace_.lines, ElementsAre("Entry text too long: " + std::to_string(c.text.size()) +
                                              " characters, at most 255 allowed",
                                          "-----"));
  }
  EXPECT_EQ(Snapshot(project_), before);
}

}  // namespace
}  // namespace fw
