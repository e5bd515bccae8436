/*
 * Checks what the command-line checker prints and returns: the text and JSON reports, the exit
 * status and the reading of arguments. The report tests share one pair of findings, an error in a
 * table and a warning on a word, so both formats are held to the same data. Arguments parse either
 * to options or to a usage error, and the tests take the one they expect out of the variant.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_options.h"
#include "check_report.h"

namespace fw::check {
namespace {

std::vector<Finding> TwoFindings() {
  // The record has number 3 and position 1; the position shows up in the JSON only, while the text
  // names the table by its number.
  RecordRef item = Ref(RecordKind::kTable, 3, 1);
  item.entry = 12;
  item.item = 4;
  RecordRef word = Ref(RecordKind::kWord, 0, 7);
  word.text = "CAF\xC9";  // Windows-1252, as the files hold it
  return {{Severity::kError, ProjectFile::kTables, item, "MES 9: there is no message 9"},
          {Severity::kWarning, ProjectFile::kVocabulary, word, "appears 2 times (Noun 1, Verb 1)"}};
}

TEST(CheckReport, TextIsOneLinePerFindingAndASummary) {
  // The byte 0xC9 must come out as UTF-8, 0xC3 0x89. The summary uses the singular for exactly 1
  // and the plural for 0.
  EXPECT_EQ(TextReport(TwoFindings()),
            "Project.Tab: table 3, entry 12, item 4: error: MES 9: there is no message 9\n"
            "Project.Vocabulary.FBW: word CAF\xC3\x89: warning: appears 2 times (Noun 1, Verb 1)\n"
            "1 error, 1 warning, 0 notes\n");
  EXPECT_EQ(TextReport({}), "0 errors, 0 warnings, 0 notes\n");
}

TEST(CheckReport, JsonHoldsTheSameFindingsAndCounts) {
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
  // The word was made with number 0 and no entry or item, and the JSON leaves those keys out
  // instead of writing zeros.
  EXPECT_EQ(JsonReport("game", TwoFindings()), expected);
}

TEST(CheckReport, OnlyErrorsFailTheCheck) {
  std::vector<Finding> findings = TwoFindings();
  EXPECT_EQ(ExitStatus(findings), 1);
  // The error stands first, so this leaves just the warning.
  findings.erase(findings.begin());
  EXPECT_EQ(ExitStatus(findings), 0);
}

TEST(CheckOptions, ReadsTheCommandLine) {
  const char* plain[] = {"fablewright-check"};
  const char* json[] = {"fablewright-check", "--json", "/"};
  const auto a = std::get<CheckOptions>(ParseCommandLine(1, plain));
  EXPECT_FALSE(a.json);
  EXPECT_EQ(a.dir, ".");
  // The folder must exist to be accepted, hence "/", which any POSIX system has.
  const auto b = std::get<CheckOptions>(ParseCommandLine(3, json));
  EXPECT_TRUE(b.json);
  EXPECT_EQ(b.dir, "/");
  // An unknown option, a folder that does not exist, and one folder too many.
  for (std::vector<const char*> bad : {std::vector<const char*>{"fablewright-check", "--colour"},
                                       {"fablewright-check", "/no/such/folder"},
                                       {"fablewright-check", "/", "/"}}) {
    const ParsedCommand parsed = ParseCommandLine(static_cast<int>(bad.size()), bad.data());
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << bad.back();
    EXPECT_TRUE(
        std::get<UsageError>(parsed).line.ends_with("usage: fablewright-check [--json] [DIR]"));
  }
}

}  // namespace
}  // namespace fw::check
