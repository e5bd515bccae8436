// The project's files on disk: loading, saving, the damaged-file rule, the internal messages'
// defaults and the vocabulary's backup and emergency scheme.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/file_size_limit.h"
#include "core/scratch_dir.h"
#include "core/trace_sink.h"
#include "database/bytes.h"
#include "database/project.h"
#include "database/recorders.h"

namespace fw {
namespace {

using testing::Le;

using testing::RecordingNotifier;
using testing::RecordingPrompter;

// The seven files of a project. Tests that loop over this list count on it being complete: the
// round trip expects exactly seven names in the folder afterwards.
constexpr ProjectFile kAllFiles[] = {ProjectFile::kSettings,    ProjectFile::kMessages,
                                     ProjectFile::kIntMessages, ProjectFile::kVocabulary,
                                     ProjectFile::kLocations,   ProjectFile::kObjects,
                                     ProjectFile::kTables};

// GoogleTest builds a new fixture for each test, so the folder, the recorded boxes, the trace and
// the notices start out empty. The Project is left to the tests, because files often have to be on
// disk before it loads and some tests need read-only access or another folder.
class ProjectTest : public ::testing::Test {
 protected:
  // Hands back the Status unchecked, since many tests want the load to fail. Boxes shown during
  // the load are answered OK and stay in prompter_.shown.
  Status Load(Project& p, ProjectFile file) { return p.Load(file, prompter_); }

  testing::ScratchDir dir_;
  RecordingPrompter prompter_;
  CapturedTrace trace_;
  RecordingNotifier notifier_;
};

TEST_F(ProjectTest, NoFilesGiveEmptyCollectionsAndTheDefaultIntMessagesFile) {
  Project p(dir_.path());
  for (ProjectFile f : kAllFiles) EXPECT_TRUE(Load(p, f)) << FileName(f);
  EXPECT_EQ(p.settings.StartLocation, 0);
  EXPECT_EQ(p.messages.Count(), 0u);
  EXPECT_EQ(p.vocabulary.Count(), 0u);
  EXPECT_EQ(p.locations.Count(), 0u);
  EXPECT_EQ(p.objects.ObjectCount(), 0u);
  EXPECT_EQ(p.tables.GetTableCount(), 0u);
  // No file was there, yet this collection is full: loading the internal messages falls back to
  // the defaults and also writes them out as Project.Int.
  EXPECT_EQ(p.int_messages.Count(), 53u);
  EXPECT_EQ(p.int_messages.GetMessageText(16), " turn");
  EXPECT_EQ(dir_.Read("Project.Int"), DefaultIntMessagesFile());
  // The other six loads must not create their files just because they found none.
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"Project.Int"});
  EXPECT_TRUE(prompter_.shown.empty());
}

TEST_F(ProjectTest, ReadOnlyGetsTheDefaultsInMemoryAndWritesNothing) {
  Project p(dir_.path(), Access::kReadOnly);
  for (ProjectFile f : kAllFiles) EXPECT_TRUE(Load(p, f));
  EXPECT_EQ(p.int_messages.Count(), 53u);
  EXPECT_EQ(p.int_messages.GetMessageText(1), "It's dark.");
  // Read-only refuses the save of each file, even of the internal messages that were just filled
  // from the defaults.
  for (ProjectFile f : kAllFiles) EXPECT_FALSE(p.Save(f));
  EXPECT_FALSE(p.SaveVocabularyToDisk(trace_, notifier_));
  EXPECT_FALSE(p.WriteDefaultIntMessages());
  EXPECT_TRUE(dir_.Names().empty());
}

TEST_F(ProjectTest, DuplicateIntMessageNumbersWarnOncePerLine) {
  // Number 3 comes three times. Its first line wins, and the second and fourth lines are skipped
  // with one box each, which leaves two messages and two boxes.
  dir_.Write("Project.Int", "3 first\r\n3 second\r\n1 one\r\n3 third\r\n");
  Project p(dir_.path());
  // Repeated numbers do not make the load fail. They are reported through the prompter, and the
  // original file is still set aside at the next save.
  ASSERT_TRUE(Load(p, ProjectFile::kIntMessages));
  EXPECT_EQ(p.int_messages.Count(), 2u);
  EXPECT_EQ(p.int_messages.GetMessageText(3), "first");
  ASSERT_EQ(prompter_.shown.size(), 2u);
  for (const MessageBox& box : prompter_.shown) {
    EXPECT_EQ(box.caption, "AddMessage Failed");
    EXPECT_EQ(box.text, "Attemps to create duplicate message number detected.");
    EXPECT_EQ(box.icon, Icon::kWarning);
    EXPECT_EQ(box.buttons, Buttons::kOk);
  }
  ASSERT_TRUE(p.Save(ProjectFile::kIntMessages));
  // The save writes in number order, not in the order of loading, so 1 comes before 3.
  EXPECT_EQ(dir_.Read("Project.Int"), "1 one\r\n3 first\r\n");
  // The skipped lines are not lost: the file that held them is kept.
  EXPECT_EQ(dir_.Read("Project.Int.damaged"), "3 first\r\n3 second\r\n1 one\r\n3 third\r\n");
}

// A file that repeats a number on every line: the first few warnings, then one that counts the
// rest, never a box per line.
TEST_F(ProjectTest, ManyDuplicateIntMessageNumbersShowAFewWarningsAndACount) {
  std::string file = "7 seven\r\n";
  // Of the 100000 repeats the first three get a box of their own, and a fourth box counts the
  // other 100000 - 3 = 99997.
  for (int i = 0; i < 100000; ++i) file += "7 again\r\n";
  dir_.Write("Project.Int", file);
  Project p(dir_.path());
  ASSERT_TRUE(Load(p, ProjectFile::kIntMessages));
  ASSERT_EQ(prompter_.shown.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(prompter_.shown[i].text, "Attemps to create duplicate message number detected.");
  }
  EXPECT_EQ(prompter_.shown[3].text,
            "99997 more lines with a duplicate message number were skipped.");
  EXPECT_EQ(prompter_.shown[3].caption, "AddMessage Failed");
  EXPECT_EQ(prompter_.shown[3].icon, Icon::kWarning);
}

// Records a loader leaves out are reported once, and the file that held them is kept before the
// shorter collection is saved over it.
TEST_F(ProjectTest, RecordsLeftOutAtLoadAreReportedAndTheirFileIsKept) {
  // Builds the bytes of one object record. Le gives a number as two bytes, low byte first, and
  // 0x1A ends a text, so the second 0x1A right after the name closes an empty text.
  const auto object = [](Id number, const std::string& name) {
    return Le(number) + name + "\x1A\x1A" + std::string(10, '\0') + std::string(3, '\0') + Le(1) +
           "d" + std::string(1, '\0');
  };
  // One table entry that announces 65501 items, one more than the 65500 allowed, followed by that
  // many items of five bytes each. All the items are really there, so the load reports the limit
  // and not a file cut short.
  std::string tab = Le(1) + Le(1) + Le(0) + Le(0) + Le(65501);
  for (int i = 0; i < 65501; ++i) tab += std::string(1, '\x65') + Le(0) + Le(0);
  struct Case {
    ProjectFile file;
    std::string bytes;
    std::string report;
  };
  // The objects come as 2, 1, 2, 2. The first 2 and the 1 are kept although they are out of order,
  // and the two later 2s are the "2 records" of the report.
  const Case cases[] = {
      {ProjectFile::kObjects, object(2, "a") + object(1, "b") + object(2, "c") + object(2, "d"),
       "Project.Obj: 2 records were left out: their numbers were already loaded, or the 65500 "
       "objects allowed were reached.\nThe damaged file will be kept as Project.Obj.damaged when "
       "the project is saved."},
      {ProjectFile::kTables, tab,
       "Project.Tab: 1 entry or item was left out, beyond the 65500 that a table or an entry can "
       "hold.\nThe damaged file will be kept as Project.Tab.damaged when the project is saved."},
  };
  for (const Case& c : cases) {
    const std::string name(FileName(c.file));
    dir_.Write(name, c.bytes);
    Project p(dir_.path());
    const Status loaded = Load(p, c.file);
    // Here the load itself returns the report as an error and shows no box, unlike repeated
    // internal message numbers, which warn through the prompter and still succeed.
    ASSERT_FALSE(loaded) << name;
    EXPECT_EQ(loaded.error().text, c.report);
    ASSERT_TRUE(p.Save(c.file));
    EXPECT_EQ(dir_.Read(name + ".damaged"), c.bytes) << name;
    // The file under the real name must have shrunk, which shows that the reduced collection was
    // written while the copy beside it kept all the bytes.
    EXPECT_LT(dir_.Read(name).size(), c.bytes.size()) << name;
  }
  EXPECT_EQ(prompter_.shown.size(), 0u);
}

// A damaged line of megabytes is quoted by its start, with its line number.
TEST_F(ProjectTest, AnEndlessBadFieldIsQuotedShort) {
  dir_.Write("Project.Int", "1 one\r\n" + std::string(10'000'000, '9') + "x\r\n");
  dir_.Write("Project.Vocabulary.FBW", "GET " + std::string(1'000'000, 'z') + " Verb\r\n");
  Project p(dir_.path());
  const Status int_load = Load(p, ProjectFile::kIntMessages);
  const Status vocab_load = Load(p, ProjectFile::kVocabulary);
  ASSERT_FALSE(int_load);
  ASSERT_FALSE(vocab_load);
  EXPECT_TRUE(int_load.error().text.starts_with("Project.Int, line 2: '" + std::string(40, '9') +
                                                "...' is not a valid integer value"))
      << int_load.error().text.substr(0, 200);
  EXPECT_TRUE(vocab_load.error().text.starts_with("Project.Vocabulary.FBW, line 1: '" +
                                                  std::string(40, 'z') + "...'"))
      << vocab_load.error().text.substr(0, 200);
  // Bounds the whole text, not just the quote, so no later part of the message may repeat the long
  // field.
  EXPECT_LT(int_load.error().text.size(), 300u);
  EXPECT_LT(vocab_load.error().text.size(), 300u);
}

TEST_F(ProjectTest, SettingsRoundTripTheirSixBytes) {
  // Three numbers of two bytes each. MaxWeight is the last, so 100 is stored as 64 00 in hex at
  // the end.
  const std::string bytes = Le(5) + Le(3) + Le(100);
  dir_.Write("PROJECT.MSC", bytes);
  Project p(dir_.path());
  ASSERT_TRUE(Load(p, ProjectFile::kSettings));
  EXPECT_EQ(p.settings.MaxWeight, 100);
  // With the old file gone, the bytes compared below can only come from the save.
  std::filesystem::remove(dir_ / "PROJECT.MSC");
  ASSERT_TRUE(p.Save(ProjectFile::kSettings));
  EXPECT_EQ(dir_.Read("PROJECT.MSC"), bytes);
}

TEST_F(ProjectTest, EveryCollectionSurvivesASaveAndALoad) {
  Project p(dir_.path());
  p.settings = {1, 2, 3};
  p.messages.Append({4, "message"});
  p.vocabulary.Append({"LAMP", kNoun, 20});
  p.locations.Append({1, "room", {}});
  GameObject lamp;
  lamp.Number = 1;
  lamp.ShortName = "lamp";
  lamp.Description = "bright";
  p.objects.AddObject(lamp);
  p.tables.AddTable(MGameTable{{}, 9});
  // There is no Project.Int yet, so this load fills the collection with the 53 defaults instead of
  // having the test add them by hand.
  ASSERT_TRUE(Load(p, ProjectFile::kIntMessages));
  for (ProjectFile f : kAllFiles) ASSERT_TRUE(p.Save(f)) << FileName(f);

  // A second Project on the same folder shares no memory with the first, so what it holds must
  // have come from the files.
  Project q(dir_.path());
  for (ProjectFile f : kAllFiles) ASSERT_TRUE(Load(q, f)) << FileName(f);
  EXPECT_EQ(q.settings.MaxWeight, 3);
  EXPECT_EQ(q.messages.At(0).text, "message");
  EXPECT_EQ(q.vocabulary.WordValueOf("LAMP"), 20);
  EXPECT_EQ(q.locations.At(0).text, "room");
  EXPECT_EQ(q.objects.ObjectByNumber(1)->Description, "bright");
  // The test never sets CurrentTable itself. After the load it is 9, the number of the only table.
  EXPECT_EQ(q.tables.CurrentTable, 9);
  EXPECT_EQ(q.int_messages.Count(), 53u);
  // Nothing but the project files: no temporaries, no damaged copies.
  EXPECT_EQ(dir_.Names().size(), 7u);
}

TEST_F(ProjectTest, ALoadEmptiesWhatWasThereBefore) {
  Project p(dir_.path());
  p.messages.Append({1, "stale"});
  p.tables.AddTable(MGameTable{{}, 4});
  p.tables.CurrentTable = 4;
  dir_.Write("Project.Msg", Le(2) + "fresh\x1A");
  ASSERT_TRUE(Load(p, ProjectFile::kMessages));
  // Project.Tab does not exist, and that must still clear the old table and put CurrentTable back
  // to 0. Otherwise it would name a table that is gone.
  ASSERT_TRUE(Load(p, ProjectFile::kTables));
  ASSERT_EQ(p.messages.Count(), 1u);
  EXPECT_EQ(p.messages.At(0).text, "fresh");
  EXPECT_EQ(p.tables.GetTableCount(), 0u);
  EXPECT_EQ(p.tables.CurrentTable, 0);
}

// A file whose load failed is kept before a save replaces it; each failure gets its own copy.
TEST_F(ProjectTest, ADamagedFileIsKeptBeforeTheSaveOverwritesIt) {
  struct Case {
    ProjectFile file;
    std::string damaged;
  };
  // Each entry fails its own loader: the settings stop after three of their six bytes, the second
  // message lacks its closing 0x1A, and one internal message line does not start with a number.
  // The vocabulary is tested separately below, because it has its own way of saving.
  const Case cases[] = {
      {ProjectFile::kSettings, Le(5) + "\x03"},
      {ProjectFile::kMessages, Le(1) + "whole\x1A" + Le(2) + "cut"},
      {ProjectFile::kIntMessages, "1 one\r\nbad line\r\n"},
      {ProjectFile::kLocations, Le(1) + "room\x1A" + std::string(27, '\0')},
      {ProjectFile::kObjects, Le(1) + "lamp\x1A\x1A"},
      {ProjectFile::kTables, Le(1) + Le(2) + Le(0) + Le(0) + Le(0)},
  };
  for (const Case& c : cases) {
    const std::string name(FileName(c.file));
    dir_.Write(name, c.damaged);
    Project p(dir_.path());
    const Status loaded = Load(p, c.file);
    ASSERT_FALSE(loaded) << name;
    EXPECT_TRUE(p.LoadFailed(c.file));
    // The error already names the copy, but the copy is only made when the project is saved.
    EXPECT_NE(loaded.error().text.find("kept as " + name + ".damaged"), std::string::npos)
        << loaded.error().text;
    ASSERT_TRUE(p.Save(c.file)) << name;
    EXPECT_EQ(dir_.Read(name + ".damaged"), c.damaged) << name;
    // A good save clears the mark. If it stayed set, the next save would take the newly written
    // file for a damaged one and copy that as well.
    EXPECT_FALSE(p.LoadFailed(c.file));
    ASSERT_TRUE(p.Save(c.file));  // a second save has nothing more to keep
    EXPECT_FALSE(dir_.Has(name + ".damaged.1")) << name;

    // The next damaged load of the same file goes beside the first copy, never over it.
    dir_.Write(name, c.damaged + "x");
    // This Project knows nothing of the first round. It has to see on disk that the .damaged name
    // is taken and move on to .damaged.1.
    Project again(dir_.path());
    const Status second = Load(again, c.file);
    if (second) continue;  // "x" may complete a record; the first round is what counts then
    EXPECT_NE(second.error().text.find(name + ".damaged.1"), std::string::npos)
        << second.error().text;
    ASSERT_TRUE(again.Save(c.file));
    EXPECT_EQ(dir_.Read(name + ".damaged"), c.damaged);
    EXPECT_EQ(dir_.Read(name + ".damaged.1"), c.damaged + "x");
  }
}

TEST_F(ProjectTest, ADamagedLoadKeepsWhatItReadAndSavesIt) {
  // The first message is complete and the second ends without its 0x1A. The load fails, yet the
  // first message stays usable, and the save writes it back without the cut one.
  dir_.Write("Project.Msg", Le(1) + "whole\x1A" + Le(2) + "cut");
  Project p(dir_.path());
  ASSERT_FALSE(Load(p, ProjectFile::kMessages));
  ASSERT_EQ(p.messages.Count(), 1u);
  ASSERT_TRUE(p.Save(ProjectFile::kMessages));
  EXPECT_EQ(dir_.Read("Project.Msg"), Le(1) + "whole\x1A");
}

TEST_F(ProjectTest, ReadOnlyLeavesADamagedFileAlone) {
  const std::string damaged = Le(1) + "cut";
  dir_.Write("Project.Loc", damaged);
  Project p(dir_.path(), Access::kReadOnly);
  const Status loaded = Load(p, ProjectFile::kLocations);
  ASSERT_FALSE(loaded);
  // A read-only project cannot make the copy, so its error must not promise one.
  EXPECT_EQ(loaded.error().text.find("damaged"), std::string::npos);
  EXPECT_FALSE(p.Save(ProjectFile::kLocations));
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"Project.Loc"});
  EXPECT_EQ(dir_.Read("Project.Loc"), damaged);
}

TEST_F(ProjectTest, AFileThatCannotBeReadIsNotOverwritten) {
  // A folder under the file's name cannot be read as a file, whatever rights the user has. With
  // something inside, it cannot simply be replaced by a file either.
  std::filesystem::create_directory(dir_ / "Project.Obj");
  dir_.Write("Project.Obj/inside", "x");
  Project p(dir_.path());
  ASSERT_FALSE(Load(p, ProjectFile::kObjects));
  // Nothing could be read, so there is no content to set aside first. The save has to refuse
  // rather than put an empty collection in its place.
  EXPECT_FALSE(p.Save(ProjectFile::kObjects));
  EXPECT_EQ(dir_.Read("Project.Obj/inside"), "x");
}

TEST_F(ProjectTest, DefaultsThatCannotBeWrittenLeaveTheInternalMessagesEmpty) {
  // The project's folder does not exist, so Project.Int can be neither found nor created. The load
  // then fails and leaves the collection empty, unlike read-only access, which gets the defaults
  // in memory without writing.
  Project p(dir_ / "missing folder");
  const Status s = Load(p, ProjectFile::kIntMessages);
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().text.find("Project.Int"), std::string::npos);
  EXPECT_EQ(p.int_messages.Count(), 0u);
}

TEST_F(ProjectTest, VocabularySaveWithoutAFileWritesItDirectly) {
  Project p(dir_.path());
  p.vocabulary.Append({"GET", kVerb, 5});
  ASSERT_TRUE(p.SaveVocabularyToDisk(trace_, notifier_));
  // Without an old file there is nothing to back up, so no backup appears.
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"Project.Vocabulary.FBW"});
  EXPECT_EQ(dir_.Read("Project.Vocabulary.FBW"), "GET 5 Verb\r\n");
  EXPECT_EQ(trace_.lines, std::vector<std::string>{"***Vcbstuff.SaveVocabularyToDisk.DoSave***"});
  EXPECT_TRUE(notifier_.notices.empty());
}

TEST_F(ProjectTest, VocabularySaveMovesTheOldFileToTheBackup) {
  dir_.Write("Project.Vocabulary.FBW", "OLD 1 Noun\r\n");
  dir_.Write("Project.Vocabulary.Backup.FBW", "OLDER 2 Noun\r\n");
  Project p(dir_.path());
  ASSERT_TRUE(Load(p, ProjectFile::kVocabulary));
  p.vocabulary.Append({"NEW", kVerb, 3});
  ASSERT_TRUE(p.SaveVocabularyToDisk(trace_, notifier_));
  // Only one older version is kept: OLD takes the place of OLDER, which is then gone.
  EXPECT_EQ(dir_.Read("Project.Vocabulary.Backup.FBW"), "OLD 1 Noun\r\n");
  // Loaded words keep their place, and the added one follows them.
  EXPECT_EQ(dir_.Read("Project.Vocabulary.FBW"), "OLD 1 Noun\r\nNEW 3 Verb\r\n");
  EXPECT_EQ(dir_.Names().size(), 2u);
  EXPECT_TRUE(notifier_.notices.empty());
}

TEST_F(ProjectTest, VocabularyGoesToTheEmergencyFileWhenNoBackupCanBeMade) {
  dir_.Write("Project.Vocabulary.FBW", "OLD 1 Noun\r\n");
  // A folder with something in it cannot be deleted, whatever the user's rights.
  std::filesystem::create_directory(dir_ / "Project.Vocabulary.Backup.FBW");
  dir_.Write("Project.Vocabulary.Backup.FBW/keep", "k");
  Project p(dir_.path());
  // This Project never loaded the old file, so its list holds NEW alone. That makes the two lists
  // easy to tell apart in the files checked below.
  p.vocabulary.Append({"NEW", kVerb, 3});
  // Writing to the emergency file counts as success. Only the notice tells the user that the words
  // are not under the usual name, so it must be shown exactly once.
  ASSERT_TRUE(p.SaveVocabularyToDisk(trace_, notifier_));
  ASSERT_EQ(notifier_.notices.size(), 1u);
  EXPECT_EQ(notifier_.notices[0].CallingDialogBox, "Attempt to save vocabulary failed");
  EXPECT_EQ(notifier_.notices[0].EmergencyFileName, "Project.Vocabulary.Emergency.FBW");
  EXPECT_EQ(notifier_.notices[0].CurrentFileName, "Project.Vocabulary.FBW");
  EXPECT_EQ(dir_.Read("Project.Vocabulary.Emergency.FBW"), "NEW 3 Verb\r\n");
  EXPECT_EQ(dir_.Read("Project.Vocabulary.FBW"), "OLD 1 Noun\r\n");
  EXPECT_EQ(dir_.Read("Project.Vocabulary.Backup.FBW/keep"), "k");
  EXPECT_EQ(trace_.lines, std::vector<std::string>{"***Vcbstuff.SaveVocabularyToDisk.DoSave***"});
}

TEST_F(ProjectTest, ADamagedVocabularyIsKeptBeforeItsBackupCanBeReplaced) {
  // The first line loads and the second fails on its number, so one word is left in memory while
  // the file on disk still holds both lines.
  dir_.Write("Project.Vocabulary.FBW", "GOOD 1 Noun\r\nBAD x Noun\r\n");
  Project p(dir_.path());
  const Status loaded = Load(p, ProjectFile::kVocabulary);
  ASSERT_FALSE(loaded);
  EXPECT_NE(loaded.error().text.find("'x' is not a valid integer value"), std::string::npos);
  EXPECT_NE(loaded.error().text.find("Project.Vocabulary.FBW.damaged"), std::string::npos);
  // One save turns the previous file into the backup, and the next one replaces that backup. After
  // two saves the BAD line would be gone for good if the damaged file had not been set aside
  // first.
  ASSERT_TRUE(p.SaveVocabularyToDisk(trace_, notifier_));
  ASSERT_TRUE(p.SaveVocabularyToDisk(trace_, notifier_));  // the second save deletes that backup
  EXPECT_EQ(dir_.Read("Project.Vocabulary.FBW.damaged"), "GOOD 1 Noun\r\nBAD x Noun\r\n");
  EXPECT_EQ(dir_.Read("Project.Vocabulary.FBW"), "GOOD 1 Noun\r\n");
}

TEST_F(ProjectTest, AFailedVocabularySaveLeavesTheOldFileInPlace) {
  dir_.Write("Project.Vocabulary.FBW", "OLD 1 Noun\r\n");
  Project p(dir_.path());
  // Each line, "WORD 1 Noun" with its line end, takes 13 bytes, so the list needs 1300 bytes
  // against the limit of 100. Append accepts the same word again and again, which is why the count
  // below is 100.
  for (int i = 0; i < 100; ++i) p.vocabulary.Append({"WORD", kNoun, 1});
  Status s;
  {
    // The inner block confines the limit to the save, so the checks after it run without it.
    testing::FileSizeLimit disk_full(100);
    s = p.SaveVocabularyToDisk(trace_, notifier_);
  }
  ASSERT_FALSE(s);
  EXPECT_EQ(dir_.Read("Project.Vocabulary.FBW"), "OLD 1 Noun\r\n");
  // The list in memory must outlive the failure, so that the user can try the save again.
  EXPECT_EQ(p.vocabulary.Count(), 100u);
  // The trace line is written for a save that fails too, so it does not prove that anything was
  // saved.
  EXPECT_EQ(trace_.lines.size(), 1u);
}

TEST_F(ProjectTest, AFailedSaveKeepsTheFileItWouldHaveReplaced) {
  dir_.Write("Project.Loc", "");
  Project p(dir_.path());
  // A text of 500 characters cannot fit under the limit of 100, so the write is cut off part way.
  p.locations.Append({1, std::string(500, 'x'), {}});
  Status s;
  {
    testing::FileSizeLimit disk_full(100);
    s = p.Save(ProjectFile::kLocations);
  }
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().text.find("Project.Loc"), std::string::npos);
  // Besides the old file being there, this shows that the half-written temporary file was removed.
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"Project.Loc"});
}

TEST_F(ProjectTest, SavingWithoutFlushWritesTheSameBytes) {
  Project p(dir_.path());
  // Leaving out the flush may change when the data reaches the disk, but not what is written.
  p.SetFlushOnSave(false);
  p.messages.Append({2, "Hello"});
  ASSERT_TRUE(p.Save(ProjectFile::kMessages));
  // The number 2 as 02 00, the five letters of Hello, and the closing 1A.
  EXPECT_EQ(dir_.Read("Project.Msg"),
            testing::Bytes({0x02, 0x00, 0x48, 0x65, 0x6C, 0x6C, 0x6F, 0x1A}));
}

}  // namespace
}  // namespace fw
