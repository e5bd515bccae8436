// The journal: what a session that was killed left is recovered to the files that session would
// have saved, byte for byte; a torn or damaged journal keeps its whole records; a journal that
// no longer fits the files is refused and set aside.
#include "history/journal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/faulty_file_layer.h"
#include "core/scratch_dir.h"
#include "history/journal_format.h"
#include "history/recovery.h"
#include "journal_session.h"

namespace fw {
namespace {

using testing::DiskBytes;
using testing::EditCase;
using testing::EditCases;
using testing::FileBytes;
using testing::Files;
using testing::ScratchDir;
using testing::Session;

EditCase AddMessage(Id number) {
  return {"Add message", [number](Project& p) { p.messages.Append({number, "Hello"}); }};
}

EditCase AddWord(std::string text) {
  return {"Add word", [text](Project& p) { p.vocabulary.Append({text, kNoun, 20}); }};
}

class JournalTest : public ::testing::Test {
 protected:
  JournalTest() { testing::CopySample(dir_); }
  std::filesystem::path JournalPath() const { return dir_ / kJournalFileName; }

  ScratchDir dir_;
};

TEST_F(JournalTest, ASessionKilledIsRecoveredAsItWouldHaveBeenSaved) {
  const Files original = DiskBytes(dir_);
  Files live;
  std::size_t edits = 0;
  {
    Session s(dir_);
    s.StartJournal();
    for (const EditCase& c : EditCases()) s.Do(c);
    s.history.Undo();
    s.history.Undo();
    s.history.Redo();
    live = FileBytes(s.project);
    edits = s.history.Count();
  }  // killed: no end, no save

  Session s(dir_);
  const auto recovered = s.RecoverLeft();
  ASSERT_TRUE(recovered.has_value()) << recovered.error().text;
  EXPECT_TRUE(s.left->contents.dropped.empty());
  EXPECT_EQ(FileBytes(s.project), live);
  EXPECT_EQ(s.history.Count(), edits);
  EXPECT_EQ(s.history.UndoneCount(), 1u);
  EXPECT_EQ(s.history.Row(1).name, EditCases()[edits - 2].name);
  EXPECT_TRUE(s.history.VocabularyDiffersFromFile());
  s.SaveFiles();
  EXPECT_EQ(DiskBytes(dir_), live);

  // Every recovered edit can be undone, back to the files the session began with.
  s.history.UndoTo(s.history.Count() - 1);
  EXPECT_EQ(FileBytes(s.project), original);
  // And the next edit is found against the recovered project alone.
  s.Do(AddMessage(901));
  ASSERT_EQ(s.history.Row(0).changes.messages.size(), 1u);
  EXPECT_EQ(s.history.Row(0).changes.messages[0].after.size(), 1u);
}

TEST_F(JournalTest, ATornLastRecordIsDroppedAndSaidSo) {
  Files after_two;
  std::size_t whole = 0;
  {
    Session s(dir_);
    s.StartJournal();
    s.Do(EditCases()[0]);
    s.Do(AddMessage(901));
    after_two = FileBytes(s.project);
    whole = std::filesystem::file_size(JournalPath());
    s.Do(EditCases()[4]);
  }
  const std::string full = dir_.Read(kJournalFileName);
  for (std::size_t cut = whole; cut < full.size(); ++cut) {
    SCOPED_TRACE(cut);
    dir_.Write(kJournalFileName, full.substr(0, cut));
    Session s(dir_);
    const auto recovered = s.RecoverLeft();
    ASSERT_TRUE(recovered.has_value()) << recovered.error().text;
    EXPECT_EQ(FileBytes(s.project), after_two);
    EXPECT_EQ(s.history.Count(), 2u);
    EXPECT_EQ(s.left->contents.whole_bytes, whole);
    if (cut == whole) {
      EXPECT_EQ(s.left->contents.dropped, "");
    } else {
      EXPECT_EQ(s.left->contents.dropped,
                "The journal's last record was cut short, as a crash while writing it leaves it; "
                "it is dropped.");
    }
  }
}

// A byte flipped anywhere after the header loses the record it is in and what follows, never
// what comes before, and is never taken for a record.
TEST_F(JournalTest, AFlippedByteKeepsTheRecordsBeforeIt) {
  std::vector<std::size_t> ends;  // where each record ends
  {
    Session s(dir_);
    s.StartJournal();
    ends.push_back(std::filesystem::file_size(JournalPath()));
    for (std::size_t n = 0; n < 4; ++n) {
      s.Do(EditCases()[n * 5]);
      ends.push_back(std::filesystem::file_size(JournalPath()));
    }
  }
  const std::string full = dir_.Read(kJournalFileName);
  for (std::size_t pos = 0; pos < full.size(); ++pos) {
    std::string bytes = full;
    bytes[pos] = static_cast<char>(bytes[pos] ^ 0x20);
    const auto contents = ParseJournal(bytes);
    if (pos < ends[0]) {
      EXPECT_FALSE(contents.has_value()) << pos;
      continue;
    }
    ASSERT_TRUE(contents.has_value()) << pos;
    const std::size_t in_record =
        static_cast<std::size_t>(std::upper_bound(ends.begin(), ends.end(), pos) - ends.begin()) -
        1;
    EXPECT_EQ(contents->records.size(), in_record) << pos;
    EXPECT_FALSE(contents->dropped.empty()) << pos;
  }
  std::string middle = full;
  middle[ends[1] + 6] ^= 1;
  EXPECT_EQ(ParseJournal(middle)->dropped,
            "The journal is damaged: its record at byte " + std::to_string(ends[1]) +
                " does not match its checksum. The 1 records before it are read; the " +
                std::to_string(full.size() - ends[1]) + " bytes from there are dropped.");
  EXPECT_EQ(ParseJournal("Not a journal").error().text, "It is not a journal of this program.");
}

TEST_F(JournalTest, AJournalThatNoLongerFitsTheFilesIsRefusedAndSetAside) {
  {
    Session s(dir_);
    s.StartJournal();
    s.Do(AddMessage(901));
  }
  const std::string journal = dir_.Read(kJournalFileName);
  dir_.Write("Project.Msg", dir_.Read("Project.Msg") +
                                "\x0F\x27"
                                "Another program's\x1A");
  dir_.Write("PROJECT.MSC", std::string("\x05\x00\x05\x00\x05\x00", 6));
  Session s(dir_);
  const Files loaded = FileBytes(s.project);
  const auto recovered = s.RecoverLeft();
  ASSERT_FALSE(recovered.has_value());
  EXPECT_EQ(recovered.error().text,
            "The journal does not fit the project's files: PROJECT.MSC, Project.Msg changed since "
            "that session wrote it (another program?).");
  EXPECT_EQ(FileBytes(s.project), loaded);
  EXPECT_EQ(s.history.Count(), 0u);

  setenv("TZ", "UTC", 1);
  tzset();
  const auto aside = SetAside(SystemFileLayer(), *s.left);
  ASSERT_TRUE(aside.has_value()) << aside.error().text;
  EXPECT_EQ(aside->filename(), ".fablewright.journal.2022-01-08-1400");
  EXPECT_FALSE(dir_.Has(kJournalFileName));
  EXPECT_EQ(dir_.Read(aside->filename().string()), journal);
  // A second one the same minute takes the next name; nothing is written over.
  dir_.Write(kJournalFileName, journal);
  EXPECT_EQ(SetAside(SystemFileLayer(), *s.left)->filename(),
            ".fablewright.journal.2022-01-08-1400-2");
  EXPECT_EQ(dir_.Read(".fablewright.journal.2022-01-08-1400"), journal);
}

// The vocabulary is written when its editor is left; at recovery its file holds the edits
// before that checkpoint already, and those must not be applied to it twice. The checkpoint
// is journalled before the file is written, so a kill between the two is recovered too.
TEST_F(JournalTest, ACheckpointedFileGetsOnlyTheEditsAfterIt) {
  for (const bool written : {true, false}) {
    SCOPED_TRACE(written ? "file written" : "killed before the file was written");
    ScratchDir dir;
    testing::CopySample(dir);
    Files live;
    {
      Session s(dir);
      s.StartJournal();
      s.Do(AddWord("LAMP"));
      s.Do(AddMessage(901));
      if (written) {
        s.WriteVocabulary();
      } else {
        ASSERT_TRUE(s.journal->Checkpoint(ProjectFile::kVocabulary, s.project).has_value());
      }
      s.Do(AddWord("ROPE"));
      s.Do(EditCases()[4]);
      live = FileBytes(s.project);
    }
    Session s(dir);
    const auto recovered = s.RecoverLeft();
    ASSERT_TRUE(recovered.has_value()) << recovered.error().text;
    EXPECT_EQ(FileBytes(s.project), live);
    EXPECT_TRUE(s.history.VocabularyDiffersFromFile());
    s.history.Undo();
    s.history.Undo();  // ROPE undone: with the file written, memory is the file again
    EXPECT_EQ(s.history.VocabularyDiffersFromFile(), !written);
  }
}

TEST_F(JournalTest, SaveBeginsTheJournalAgainAndKeepsTheHistory) {
  const Files original = DiskBytes(dir_);
  Files live;
  {
    Session s(dir_);
    s.StartJournal();
    s.Do(AddWord("LAMP"));
    s.Do(AddMessage(901));
    s.Do(EditCases()[4]);
    s.history.Undo();
    s.Save();
    EXPECT_EQ(DiskBytes(dir_), FileBytes(s.project));
    s.history.Undo();  // an edit from before the save
    s.Do(AddMessage(902));
    live = FileBytes(s.project);
  }
  Session s(dir_);
  const RecoverySummary summary = Summarize(ReadLeftJournal(dir_ / kJournalFileName)->contents);
  EXPECT_EQ(summary.changes, 2u);  // what the save holds is no change
  const auto recovered = s.RecoverLeft();
  ASSERT_TRUE(recovered.has_value()) << recovered.error().text;
  EXPECT_EQ(FileBytes(s.project), live);
  EXPECT_EQ(s.history.Count(), 2u);  // LAMP, and 902 in place of what was undone
  s.history.UndoTo(1);
  EXPECT_EQ(FileBytes(s.project), original);
}

TEST_F(JournalTest, TestGamesNotKeptComeBack) {
  {
    Session s(dir_);
    s.StartJournal();
    ASSERT_TRUE(s.journal->TestGame(1, "> LOOK\nA cave.\n").has_value());
    ASSERT_TRUE(s.journal->TestGame(2, "> N\n").has_value());
    ASSERT_TRUE(s.journal->TestGame(2, "> N\n> S\n").has_value());
    ASSERT_TRUE(s.journal->TestGameSettled(1, true).has_value());
    ASSERT_TRUE(s.journal->TestGame(3, "> QUIT\n").has_value());
    ASSERT_TRUE(s.journal->TestGameSettled(3, false).has_value());
    s.Save();  // the games are no project file: the new journal carries them
  }
  Session s(dir_);
  const auto recovered = s.RecoverLeft();
  ASSERT_TRUE(recovered.has_value()) << recovered.error().text;
  ASSERT_EQ(recovered->games.size(), 1u);
  EXPECT_EQ(recovered->games[0].id, 2u);
  EXPECT_EQ(recovered->games[0].transcript, "> N\n> S\n");
  EXPECT_EQ(Summarize(s.left->contents).unkept_games, 1u);
}

// Recovered, the journal goes on from where it was, without its torn tail, and a second kill
// loses nothing either.
TEST_F(JournalTest, ARecoveredJournalGoesOn) {
  Files live;
  {
    Session s(dir_);
    s.StartJournal();
    s.Do(AddMessage(901));
    ASSERT_TRUE(s.journal->TestGame(7, "> LOOK\n").has_value());
  }
  dir_.Write(kJournalFileName, dir_.Read(kJournalFileName) + "\x10\x00");
  {
    Session s(dir_);
    const auto recovered = s.RecoverLeft();
    ASSERT_TRUE(recovered.has_value()) << recovered.error().text;
    auto resumed = Journal::Resume(SystemFileLayer(), s.left->path, s.left->contents.whole_bytes,
                                   recovered->games);
    ASSERT_TRUE(resumed.has_value()) << resumed.error().text;
    s.journal.emplace(std::move(*resumed));
    s.history.AddListener(*s.journal);
    s.Do(AddMessage(902));
    s.history.Undo();
    s.history.Undo();
    s.history.Redo();
    live = FileBytes(s.project);
  }
  Session s(dir_);
  const auto recovered = s.RecoverLeft();
  ASSERT_TRUE(recovered.has_value()) << recovered.error().text;
  EXPECT_TRUE(s.left->contents.dropped.empty());
  EXPECT_EQ(FileBytes(s.project), live);
  EXPECT_EQ(s.history.Count(), 2u);
  EXPECT_EQ(recovered->games.size(), 1u);
}

TEST_F(JournalTest, ACleanEndLeavesNothingAndALeftJournalIsNeverWrittenOver) {
  {
    Session s(dir_);
    s.StartJournal();
    s.Do(AddMessage(901));
    Session second(dir_);
    const auto refused =
        Journal::Start(SystemFileLayer(), second.places(), second.project, second.history, {});
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().text,
              "A journal that was not recovered is in the way: " + JournalPath().string());
    s.SaveFiles();
    ASSERT_TRUE(s.journal->End(testing::At(16, 0)).has_value());
  }
  EXPECT_FALSE(dir_.Has(kJournalFileName));
  // An ended journal that is still there (its removal failed) is no work left behind.
  {
    Session s(dir_);
    s.StartJournal();
    const std::string begun = dir_.Read(kJournalFileName);
    dir_.Write(kJournalFileName, begun + EndRecord(testing::At(16, 0)));
  }
  const auto left = ReadLeftJournal(JournalPath());
  ASSERT_TRUE(left.has_value());
  EXPECT_TRUE(left->contents.ended);
  EXPECT_FALSE(Summarize(left->contents).HasWork());
  Session s(dir_);
  s.StartJournal();
}

// Where the project's folder takes no new file, the journal goes to the state folder, under a
// name of the project's own, and recovery finds it there.
TEST_F(JournalTest, AFolderThatTakesNoNewFileJournalsInTheStateFolder) {
  ScratchDir state;
  testing::RefusingFolderLayer refusing(dir_.path());
  Files live;
  {
    Session s(dir_, refusing, state.path());
    s.StartJournal();
    EXPECT_EQ(s.journal->Path(), s.places().in_state);
    s.Do(AddMessage(901));
    live = FileBytes(s.project);
  }
  EXPECT_FALSE(dir_.Has(kJournalFileName));
  Session s(dir_, refusing, state.path());
  EXPECT_EQ(s.places().in_state.parent_path(), state.path() / "fablewright");
  EXPECT_EQ(s.places().in_state.filename().string().rfind(dir_.path().filename().string(), 0), 0u);
  const auto recovered = s.RecoverLeft();
  ASSERT_TRUE(recovered.has_value()) << recovered.error().text;
  EXPECT_EQ(FileBytes(s.project), live);

  // Another project's folder has another name there.
  ScratchDir other;
  EXPECT_NE(PlacesFor(other.path(), state.path()).in_state, s.places().in_state);
}

TEST(JournalPlacesTest, TheStateFolderIsXdgsOrTheHomesDefault) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* folder;
  };
  const Case kCases[] = {
      {"/x/state", "/home/a", "/x/state"},
      {"relative/state", "/home/a", "/home/a/.local/state"},  // not absolute: ignored
      {"", "/home/a", "/home/a/.local/state"},
      {nullptr, "/home/a", "/home/a/.local/state"},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(StateFolderFrom(c.xdg, c.home), std::filesystem::path(c.folder))
        << (c.xdg ? c.xdg : "(unset)");
  }
}

// A write that fails stops the journal where its records are still whole, and says why.
TEST_F(JournalTest, AFailedWriteStopsTheJournalWhole) {
  testing::FaultyFileLayer faulty;
  {
    Session s(dir_, faulty);
    s.StartJournal();
    s.Do(AddMessage(901));
    faulty.FailAt(faulty.calls().size() + 2, ENOSPC);  // the flush of the next record
    s.Do(AddMessage(902));
    ASSERT_TRUE(s.journal->Failure().has_value());
    EXPECT_EQ(s.journal->Failure()->text,
              "Cannot write the journal " + JournalPath().string() + ": No space left on device");
    s.Do(AddMessage(903));
    EXPECT_FALSE(s.journal->TestGame(1, "x").has_value());
  }
  const auto left = ReadLeftJournal(JournalPath());
  ASSERT_TRUE(left.has_value());
  EXPECT_EQ(left->contents.records.size(), 1u);
  EXPECT_TRUE(left->contents.dropped.empty());
}

TEST(RecoveryQuestionTest, SaysWhatComesBack) {
  setenv("TZ", "UTC", 1);
  tzset();
  struct Case {
    RecoverySummary summary;
    const char* text;
  };
  const EditTime at = testing::At(14, 32);
  const Case kCases[] = {
      {{3, "Add word LAMP", at, 0, ""},
       "The last session on this project ended without saving: 3 changes, the last at 14:32 "
       "(Add word LAMP). Recover them?"},
      {{1, "Delete message 5", at, 0, ""},
       "The last session on this project ended without saving: 1 change, at 14:32 (Delete "
       "message 5). Recover it?"},
      {{2, "Undo Add word LAMP", at, 1, ""},
       "The last session on this project ended without saving: 2 changes, the last at 14:32 "
       "(Undo Add word LAMP), and 1 test game not kept. Recover them?"},
      {{0, "", at, 2, "The journal's last record was cut short."},
       "The last session on this project ended without saving: 2 test games not kept. Recover "
       "them?\n\nThe journal's last record was cut short."},
  };
  for (const Case& c : kCases) {
    const MessageBox box = RecoveryQuestion(c.summary);
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.buttons, Buttons::kYesNo);
  }
}

TEST_F(JournalTest, TheSummaryCountsTheSessionsStepsAndNamesTheLast) {
  {
    Session s(dir_);
    s.StartJournal();
    s.Do(EditCases()[0]);
    s.Do(AddMessage(901));
    s.history.Undo();
  }
  const RecoverySummary summary = Summarize(ReadLeftJournal(JournalPath())->contents);
  EXPECT_EQ(summary.changes, 3u);
  EXPECT_EQ(summary.last_name, "Undo Add message");
  EXPECT_EQ(summary.last_time, testing::At(14, 3));
  EXPECT_TRUE(summary.HasWork());
}

}  // namespace
}  // namespace fw
