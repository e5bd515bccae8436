/*
 * Pins down what the checker prints and returns: its text and JSON reports, exit status,
 * command-line parsing and text statistics. TwoFindings and Counts each feed one set of sample
 * data to both a text and a JSON report, so the two forms are held to the same values. Those
 * reports are compared as whole strings, so key order, indentation and the final newline count
 * too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_options.h"
#include "check_report.h"
#include "stats_report.h"

namespace fw::check {
namespace {

// The error stands first and the warning second; the exit status test relies on that order when it
// erases the front one.
std::vector<Finding> TwoFindings() {
  RecordRef item = Ref(RecordKind::kTable, 3, 1);
  item.entry = 12;
  item.item = 4;
  RecordRef word = Ref(RecordKind::kWord, 0, 7);
  // Byte C9 is É in Windows-1252. The reports give UTF-8, so the expected text has C3 89 in its
  // place.
  word.text = "CAF\xC9";  // Windows-1252, as the files hold it
  return {{Severity::kError, ProjectFile::kTables, item, "MES 9: there is no message 9"},
          {Severity::kWarning, ProjectFile::kVocabulary, word, "appears 2 times (Noun 1, Verb 1)"}};
}

TEST(CheckReport, TextIsOneLinePerFindingAndASummary) {
  EXPECT_EQ(TextReport(TwoFindings()),
            "Project.Tab: table 3, entry 12, item 4: error: MES 9: there is no message 9\n"
            "Project.Vocabulary.FBW: word CAF\xC3\x89: warning: appears 2 times (Noun 1, Verb 1)\n"
            "1 error, 1 warning, 0 notes\n");
  // With no findings the summary line still comes, and zero takes the plural, as only a count of 1
  // drops the "s".
  EXPECT_EQ(TextReport({}), "0 errors, 0 warnings, 0 notes\n");
}

TEST(CheckReport, JsonHoldsTheSameFindingsAndCounts) {
  // Keys that don't apply are left out: the word has no number, entry or item, and the table has
  // no text. The position, which the text report doesn't show, appears for both. The É here is
  // UTF-8 in the source itself.
  const std::string expected = R"json({
  "folder": "game",
  "findings": [
    {
      "severity": "error",
      "file": "Project.Tab",
      "record": {
        "kind": "table",
        "number": 3,
        "position": 1,
        "entry": 12,
        "item": 4
      },
      "where": "table 3, entry 12, item 4",
      "message": "MES 9: there is no message 9"
    },
    {
      "severity": "warning",
      "file": "Project.Vocabulary.FBW",
      "record": {
        "kind": "word",
        "text": "CAFÉ",
        "position": 7
      },
      "where": "word CAFÉ",
      "message": "appears 2 times (Noun 1, Verb 1)"
    }
  ],
  "errors": 1,
  "warnings": 1,
  "notes": 0
}
)json";
  EXPECT_EQ(JsonReport("game", TwoFindings()), expected);
}

TEST(CheckReport, OnlyErrorsFailTheCheck) {
  std::vector<Finding> findings = TwoFindings();
  EXPECT_EQ(ExitStatus(findings), 1);
  // Takes out the only error; the warning left behind must not fail the check.
  findings.erase(findings.begin());
  EXPECT_EQ(ExitStatus(findings), 0);
}

TEST(CheckOptions, ReadsTheCommandLine) {
  const char* plain[] = {"fablewright-check"};
  const char* json[] = {"fablewright-check", "--json", "/"};
  // std::get throws if the parser answered with a UsageError, so a wrongly refused line fails the
  // test here.
  const auto a = std::get<CheckOptions>(ParseCommandLine(1, plain));
  EXPECT_FALSE(a.json);
  EXPECT_EQ(a.dir, ".");
  const auto b = std::get<CheckOptions>(ParseCommandLine(3, json));
  EXPECT_TRUE(b.json);
  EXPECT_EQ(b.dir, "/");
  const char* spelling[] = {"fablewright-check", "--spelling", "--language", "de_DE"};
  const auto c = std::get<CheckOptions>(ParseCommandLine(4, spelling));
  EXPECT_TRUE(c.spelling);
  EXPECT_EQ(c.language, "de_DE");
  EXPECT_EQ(a.language, "en_US");
  const char* stats[] = {"fablewright-check", "--stats", "--json"};
  const auto d = std::get<CheckOptions>(ParseCommandLine(3, stats));
  EXPECT_TRUE(d.stats && d.json);
  EXPECT_FALSE(a.stats || a.spelling);
  // In turn: an unknown option, a folder that doesn't exist, two folders, a language without
  // --spelling, and --spelling together with --stats. The first element spells out its type
  // because the compiler can't deduce one from nested braces alone.
  for (std::vector<const char*> bad : {std::vector<const char*>{"fablewright-check", "--colour"},
                                       {"fablewright-check", "/no/such/folder"},
                                       {"fablewright-check", "/", "/"},
                                       {"fablewright-check", "--language", "de_DE"},
                                       {"fablewright-check", "--spelling", "--stats"}}) {
    const ParsedCommand parsed = ParseCommandLine(static_cast<int>(bad.size()), bad.data());
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << bad.back();
    // Only the ending is compared, so each refusal may put its own reason before the usage.
    EXPECT_TRUE(std::get<UsageError>(parsed).line.ends_with(
        "usage: fablewright-check [--json] [--spelling [--language LANG]] [--stats] [DIR]"));
  }
}

// A spelling note's word stands beside its message, for a tool that adds it to the words.
TEST(CheckReport, JsonNamesTheWordOfASpellingNote) {
  RecordRef message = Ref(RecordKind::kMessage, 18, 3);
  message.text = "LANTURN";
  const std::string json = JsonReport("game", {{Severity::kNote, ProjectFile::kMessages, message,
                                                "LANTURN, did you mean LANTERN?"}});
  // The raw string runs over the line break, so "word" must directly follow "message" in the
  // finding.
  EXPECT_NE(json.find(R"("message": "LANTURN, did you mean LANTERN?",
      "word": "LANTURN")"),
            std::string::npos)
      << json;
  // The word isn't given a second time as the record's "text", the key a vocabulary word's record
  // uses.
  EXPECT_EQ(json.find(R"("text")"), std::string::npos);
}

ProjectCounts Counts() {
  ProjectCounts counts;
  counts.total = {20, 93};
  // In the order messages, internal messages, locations, objects. They add up to the total:
  // 6+3+2+9 = 20 words and 30+15+7+41 = 93 characters.
  counts.by_collection = {TextTally{6, 30}, {3, 15}, {2, 7}, {9, 41}};
  counts.records = {2, 1, 2, 2, 1, 1, 2};
  return counts;
}

TEST(StatsReport, TextAndJsonHoldTheSameCounts) {
  // Labels here are fixed plurals, "1 tables" included, unlike the check summary's "1 error".
  EXPECT_EQ(StatsTextReport(Counts()),
            "Readable text: 20 words, 93 characters\n"
            "  messages: 6 words, 30 characters\n"
            "  internal messages: 3 words, 15 characters\n"
            "  locations: 2 words, 7 characters\n"
            "  objects: 9 words, 41 characters\n"
            "Records: 2 messages, 1 internal messages, 2 vocabulary words, 2 locations, 1 objects, "
            "1 tables, 2 entries\n");
  EXPECT_EQ(StatsJsonReport("game", Counts()), R"json({
  "folder": "game",
  "text": {
    "words": 20,
    "characters": 93,
    "collections": {
      "messages": {
        "words": 6,
        "characters": 30
      },
      "internal messages": {
        "words": 3,
        "characters": 15
      },
      "locations": {
        "words": 2,
        "characters": 7
      },
      "objects": {
        "words": 9,
        "characters": 41
      }
    }
  },
  "records": {
    "messages": 2,
    "internal messages": 1,
    "vocabulary words": 2,
    "locations": 2,
    "objects": 1,
    "tables": 1,
    "entries": 2
  }
}
)json");
}

}  // namespace
}  // namespace fw::check
