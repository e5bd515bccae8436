/*
 * Tests the project check from end to end, on the text lines a person would read. A folder is
 * loaded with LoadForCheck, the loaded project goes through CheckProject, and the findings of both
 * are merged, sorted by severity and turned into lines that are compared word for word, order
 * included. Other tests build a small project in memory and call CheckProject directly, or look
 * only at what the load reports. Tests that need other files write them in a scratch folder of
 * their own, so the two folders in the source tree are only read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../core/scratch_dir.h"
#include "analysis/check_load.h"
#include "analysis/check_project.h"
#include "database/condacts.h"
#include "database/int_messages.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

// Tests depend on this folder's exact contents, down to record positions and a byte offset, so a
// change to its files means changing the expected values below with them.
const fs::path kFaulty = fs::path(FW_SOURCE_DIR) / "tests/fixtures/faulty";
const fs::path kSample = fs::path(FW_SOURCE_DIR) / "examples/sample";

// What fablewright-check reports: the load's findings and the check's, errors first.
std::vector<Finding> CheckFolder(const fs::path& dir) {
  // `loaded` has to outlive the check, which works on the project it holds. Moving the findings
  // out on the next line leaves that project untouched.
  LoadedProject loaded = LoadForCheck(dir);
  std::vector<Finding> findings = std::move(loaded.findings);
  // The load's findings are already in the list, so the check's go after them.
  // FindsEveryFaultSeededInTheFixture expects the load's errors ahead of the check's.
  for (Finding& f : CheckProject(*loaded.project)) findings.push_back(std::move(f));
  SortBySeverity(findings);
  return findings;
}

// Comparing rendered lines rather than Finding objects also tests the wording, and lets a failed
// comparison print readable text.
std::vector<std::string> Lines(const std::vector<Finding>& findings) {
  std::vector<std::string> lines;
  for (const Finding& f : findings) lines.push_back(FindingLine(f));
  return lines;
}

// The whole report is compared, so one finding too many, too few or out of place fails the test.
// Severity outranks position: in table 3, entry 4, item 8 is only a warning, because 3 is at least
// a location, and so it comes after item 9, whose 44 is neither a location nor a container and
// makes an error.
TEST(CheckProject, FindsEveryFaultSeededInTheFixture) {
  const std::vector<std::string> expected = {
      // The load's own report of what it left out, then each record it left out.
      "Project.Obj: error: 1 record was left out: their numbers were already loaded, or the "
      "65500 objects allowed were reached. The check covers what was loaded.",
      "Project.Obj: object 2: error: the file holds another record with this number; the load "
      "keeps only the first, so the next save loses the other",
      "Project.Int: line 53: error: repeats internal message 26; the load keeps only the first, "
      "so the next save loses this line",
      "Project.Loc: location 1: error: exit 3 (EAST) leads to location 99, which does not exist",
      "Project.Obj: object 3: error: starts at 77, which is neither a location nor an object "
      "(nor 0, 65510 worn, 65511 carried or 65512 not created)",
      "Project.Obj: object 4: error: starts inside object 7 (a ghost), which is not a container",
      "Project.Obj: object 7: error: its noun value 40 names no noun, so the player cannot refer "
      "to it that way",
      "Project.Obj: object 7: error: its adjective value 9 names no adjective, so the player "
      "cannot refer to it that way",
      "Project.Obj: object 10: error: the containers it starts in form a loop (10 in 11 in 10), "
      "so none of them can be reached",
      "Project.Loc: location 5: error: 2 locations have this number; play uses only the last of "
      "them",
      "Project.Msg: message 3: error: 2 messages have this number; MES and MESSAGE print only the "
      "last of them",
      "Project.Tab: table 12: error: 2 tables have this number; play runs only the first of them",
      "Project.Tab: table 3, entry 2: error: its verb value 30 names no verb, so no command the "
      "player types matches the entry",
      "Project.Tab: table 3, entry 3: error: its noun value 50 names no noun, so no command the "
      "player types matches the entry",
      "Project.Tab: table 3, entry 4, item 1: error: GOTO 40: there is no location 40",
      "Project.Tab: table 3, entry 4, item 2: error: MES 9: there is no message 9",
      "Project.Tab: table 3, entry 4, item 3: error: INTMESS 70: there is no internal message 70, "
      "so players will see \"Error.  Message 70 not found.\"",
      "Project.Tab: table 3, entry 4, item 4: error: DROP 12: there is no object 12",
      "Project.Tab: table 3, entry 4, item 5: error: TABLE 9: there is no table 9",
      "Project.Tab: table 3, entry 4, item 6: error: item code 77 is no condition or action",
      "Project.Tab: table 3, entry 4, item 7: error: ADJECT1 5: no adjective has the value 5",
      "Project.Tab: table 3, entry 4, item 9: error: PUTIN 1 44: there is no container object 44 "
      "(nor location 44)",
      "Project.Loc: location 1: warning: exit 7 leads to location 3, but no noun has the value 7, "
      "so the player cannot type it",
      "Project.Loc: location 1: warning: exit 14 leads to location 2, but play never follows "
      "exit 14",
      "Project.Vocabulary.FBW: word LAMP: warning: appears 2 times (Noun 20, Noun 22); the parser "
      "uses only the last, Noun 22",
      "Project.Int: internal message 36: warning: is missing, but the interpreter prints it, so "
      "players will see \"Error.  Message 36 not found.\"",
      "Project.Tab: table 3, entry 4, item 8: warning: AUTOP 3: 3 is a location but not a "
      "container object, so nothing goes in or out of it",
      "Project.Tab: table 3, entry 5: warning: holds no conditions or actions",
      "Project.Loc: location 4: warning: cannot be reached: no exit, GOTO or MOVE leads here from "
      "the starting location",
      "Project.Tab: table 1, entry 1: note: its noun value 60 names no noun; only table 3 matches "
      "entries to commands, so this does no harm here",
      "Project.Tab: table 11: note: no TABLE action runs it, so play never does",
      "Project.Msg: message 2: note: no MES or MESSAGE prints it",
      "Project.Obj: object 8: note: nothing refers to a speck: no condact names it, nothing "
      "starts inside it, and it has no noun",
  };
  const std::vector<Finding> findings = CheckFolder(kFaulty);
  EXPECT_EQ(Lines(findings), expected);
  // The counts come from the findings, not from the lines, and must add up to the list above: 22 +
  // 7 + 4 = 33 lines. A new fault in the fixture changes both.
  EXPECT_EQ(SummaryLine(CountFindings(findings)), "22 errors, 7 warnings, 4 notes");
}

// A window opens the record from these fields, so they must name it exactly.
TEST(CheckProject, FindingsNameTheirRecord) {
  const std::vector<Finding> findings = CheckFolder(kFaulty);
  // Answers a copy of the first finding whose message starts this way, so `start` must be long
  // enough to match only the finding meant.
  const auto find = [&](std::string_view start) {
    for (const Finding& f : findings) {
      if (f.message.starts_with(start)) return f;
    }
    // ADD_FAILURE records the failure and goes on; the ASSERT macros cannot be used in a function
    // that returns a value. The empty Finding then lets the expectations below run.
    ADD_FAILURE() << start;
    return Finding{};
  };
  const Finding item = find("ADJECT1 5");
  EXPECT_EQ(item.file, ProjectFile::kTables);
  EXPECT_EQ(item.record.kind, RecordKind::kTable);
  // `number` is the table's own number, which another table may share, while `position` counts the
  // file's tables from 0. `entry` and `item` count from 1, as the printed line does.
  EXPECT_EQ(item.record.number, 3);
  EXPECT_EQ(item.record.position, 1u);  // the second table of the file
  EXPECT_EQ(item.record.entry, 4u);
  EXPECT_EQ(item.record.item, 7u);
  const Finding exit = find("exit 3 (EAST)");
  EXPECT_EQ(exit.record.kind, RecordKind::kLocation);
  EXPECT_EQ(exit.record.number, 1);
  // The exit as printed, from 1, not its index in Exits, which is one lower.
  EXPECT_EQ(exit.record.exit, 3);
  // Both records are location 5, so the number cannot tell them apart and only the position says
  // which one to open.
  const Finding twice = find("2 locations");
  EXPECT_EQ(twice.record.position, 4u);  // the first of the two
  const Finding word = find("appears 2 times");
  EXPECT_EQ(word.record.text, "LAMP");
  EXPECT_EQ(word.record.position, 10u);  // the LAMP the parser uses
}

TEST(CheckProject, TheSampleGameIsClean) {
  // An empty list rules out warnings and notes as well as errors. Comparing the lines, instead of
  // asking whether the list is empty, shows any stray finding when this fails.
  EXPECT_EQ(Lines(CheckFolder(kSample)), std::vector<std::string>{});
}

// The least a game needs to be played: a word, a location to start at, the internal messages
// and a table.
Project Playable() {
  Project p("unused", Access::kReadOnly);
  // Without these the check would report that the project holds no internal messages.
  AddDefaultIntMessages(p.int_messages);
  p.vocabulary.Append({"LOOK", kVerb, 1});
  p.locations.Append({1, "A room.", {}});
  // Table 3 is the one whose entries are matched to commands. It may be empty here: only a project
  // with no table at all is reported.
  p.tables.AddTable({{}, 3});
  // Must be the number of the location added above, or the check reports a start that does not
  // exist.
  p.settings.StartLocation = 1;
  return p;
}

TEST(CheckProject, SaysWhyAGameCannotBePlayed) {
  // The baseline for the cases below: Playable() alone gives no finding, so what they report comes
  // from the changed start.
  EXPECT_EQ(Lines(CheckProject(Playable())), std::vector<std::string>{});
  // A new project has no start set either, which gives the fifth line. Missing objects and
  // messages are not reported, since a game can be played without them. CheckFolder's sort is not
  // used here, so the order is CheckProject's own.
  EXPECT_EQ(Lines(CheckProject(Project("unused", Access::kReadOnly))),
            (std::vector<std::string>{
                "Project.Vocabulary.FBW: error: holds no words, so the game cannot be played",
                "Project.Loc: error: holds no locations, so the game cannot be played",
                "Project.Int: error: holds no internal messages, so the game cannot be played",
                "Project.Tab: error: holds no action tables, so the game cannot be played",
                "PROJECT.MSC: starting location: error: no starting location is set, so the game "
                "cannot be played"}));
  struct Case {
    Id start;
    std::string line;
  };
  // 0 means that no start was chosen; 7 is a choice, but Playable() has only location 1. The two
  // get different messages.
  const Case cases[] = {
      {0,
       "PROJECT.MSC: starting location: error: no starting location is set, so the game cannot "
       "be played"},
      {7,
       "PROJECT.MSC: starting location: error: the game starts at location 7, which does not "
       "exist"},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so that no change carries over to the next.
    Project p = Playable();
    p.settings.StartLocation = c.start;
    // Without a start nothing can be reached, and the one finding above says so.
    EXPECT_EQ(Lines(CheckProject(p)), std::vector<std::string>{c.line}) << c.start;
  }
}

// Six locations, of which five are reached, each in its own way: 1 is the start, 2 lies behind an
// exit, 3 is the target of GOTO, 4 is set by LET, and 6 is the inside of a container. Only 5 is
// left to report.
TEST(CheckProject, EveryWayToAPlaceCountsAsReaching) {
  Project p("unused", Access::kReadOnly);
  p.settings.StartLocation = 1;
  for (Id n = 1; n <= 6; ++n) p.locations.Append({n, "A room.", {}});
  // At(0) is location 1, the first one appended, so the exit leads out of the start. Index 12 is
  // exit 13, as slots count from 0 and exits from 1.
  p.locations.At(0).Exits[12] = 2;  // exit 13, a movement noun without a word
  MGameTable table{{}, 1};
  MGameTableEntry entry{{}, 0, 0};
  // LET 4 4 reaches location 4, since flag 4 holds the player's location. LET 5 6 sets another
  // flag, so it must not make location 5 count as reached.
  entry.TableEntry = {{CodeOf("GOTO"), 3, 0}, {CodeOf("LET"), 4, 4}, {CodeOf("LET"), 5, 6}};
  table.Table.push_back(entry);
  p.tables.AddTable(table);
  GameObject tin;
  // The same number as location 6, which is what ties that location to the tin.
  tin.Number = 6;
  tin.ShortName = "a tin";
  tin.Container = true;  // location 6 stands for its inside
  tin.Noun = 1;
  p.vocabulary.Append({"TIN", kNoun, 1});
  p.objects.AddObject(tin);
  std::vector<std::string> unreachable;
  // This project has no internal messages, among other gaps, so the check reports more than
  // reachability. Only the findings about unreachable places are kept.
  for (const Finding& f : CheckProject(p)) {
    if (f.message.starts_with("cannot be reached")) unreachable.push_back(RecordName(f.record));
  }
  // LET on another flag than the player's location moves nobody.
  EXPECT_EQ(unreachable, std::vector<std::string>{"location 5"});
}

TEST(CheckLoad, ADamagedFileIsReportedAndTheRestStillChecked) {
  testing::ScratchDir dir;
  // Works on a copy, since the damage below must not touch the fixture itself.
  for (const auto& e : fs::directory_iterator(kFaulty)) {
    fs::copy_file(e.path(), dir / e.path().filename().string());
  }
  const std::string locations = dir.Read("Project.Loc");
  // Cutting three bytes leaves the last record incomplete. That is the sixth location, the second
  // one numbered 5, so the five before it still load. The file must be at least three bytes long,
  // or the subtraction wraps around.
  dir.Write("Project.Loc", locations.substr(0, locations.size() - 3));
  const std::vector<std::string> lines = Lines(CheckFolder(dir.path()));
  // ASSERT rather than EXPECT, because reading lines[0] of an empty list would be undefined.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(
      lines[0],
      "Project.Loc: error: read beyond end of file (the file ends inside a record at byte 246); "
      "the 5 locations before it were loaded. The check covers what was loaded.");
  // The five whole locations are checked, and so is everything else.
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "Project.Loc: location 1: error: exit 3 (EAST) leads to location 99, which "
                      "does not exist"),
            lines.end());
  // This fault lies in another file, and finding it takes the locations that did load.
  EXPECT_NE(
      std::find(lines.begin(), lines.end(),
                "Project.Tab: table 3, entry 4, item 1: error: GOTO 40: there is no location 40"),
      lines.end());
}

// Thousands of repeats of one number are one finding that counts them, not thousands: the
// report and the memory stay the size of what the load keeps.
TEST(CheckLoad, RepeatedNumbersAreCountedNotListed) {
  testing::ScratchDir dir;
  std::string int_lines = "1 first\r\n";
  for (int i = 0; i < 5000; ++i) int_lines += "1 again\r\n2 two\r\n";
  dir.Write("Project.Int", int_lines);
  // An object record: number 1, two empty texts, thirteen bytes of fields, no description.
  const std::string object = std::string("\x01\x00\x1a\x1a", 4) + std::string(16, '\0');
  // The record's literal is given its length, 4, because a string made from the literal alone
  // would end at the zero byte after \x01. With the 16 zero bytes a record takes 20.
  std::string objects;
  // The first of the 3000 is kept, which leaves the 2999 others of the expected line.
  for (int i = 0; i < 3000; ++i) objects += object;
  dir.Write("Project.Obj", objects);
  std::vector<std::string> repeats;
  // The loop keeps the temporary result alive, because `findings` is a plain member of it.
  for (const Finding& f : LoadForCheck(dir.path()).findings) {
    // Findings about a file as a whole, such as how many records were left out, are skipped; only
    // those that name a record or a line are compared.
    if (f.record.kind != RecordKind::kFile) repeats.push_back(FindingLine(f));
  }
  EXPECT_EQ(repeats, (std::vector<std::string>{
                         "Project.Obj: object 1: error: the file holds 2999 other records with "
                         "this number; the load keeps only the first, so the next save loses "
                         "them",
                         "Project.Int: line 2: error: repeats internal message 1, as do 4999 "
                         "more lines; the load keeps only the first, so the next save loses them",
                         "Project.Int: line 5: error: repeats internal message 2, as do 4998 "
                         "more lines; the load keeps only the first, so the next save loses them",
                     }));
}

TEST(CheckLoad, NeverWritesInTheFolder) {
  testing::ScratchDir dir;
  // The folder is empty, so this is the case where the load has to supply the internal messages
  // itself and could be tempted to save them.
  const LoadedProject loaded = LoadForCheck(dir.path());
  EXPECT_EQ(loaded.project->int_messages.Count(), 53u);  // the defaults, in memory only
  // A missing file is no finding of the load; that a project holds no words or locations is for
  // CheckProject to say.
  EXPECT_TRUE(loaded.findings.empty());
  EXPECT_TRUE(dir.Names().empty());
}

}  // namespace
}  // namespace fw
