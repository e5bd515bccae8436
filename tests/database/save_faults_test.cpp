// Saves cut short at each of their file calls, disks that fill part way, and what the next start
// finds: the last complete file is always under its name, and nothing is lost.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "core/faulty_file_layer.h"
#include "core/file_io.h"
#include "core/scratch_dir.h"
#include "core/trace_sink.h"
#include "core/user_folders_here.h"
#include "database/bytes.h"
#include "database/project.h"
#include "database/recorders.h"

namespace fw {
namespace {

using testing::FaultyFileLayer;
using testing::Le;
using testing::RecordingNotifier;
using testing::RecordingPrompter;

const std::string kVocab(VocabFileName);
const std::string kBackup(VocabBackupFileName);
const std::string kEmergency(VocabEmergencyFileName);
const std::string kOlder = "OLDER 2 Noun\r\n";
const std::string kOld = "OLD 1 Noun\r\n";
const std::string kNew = "OLD 1 Noun\r\nNEW 3 Verb\r\n";

bool HasTempFile(const testing::ScratchDir& dir) {
  for (const std::string& name : dir.Names()) {
    if (name.find(".tmp-") != std::string::npos) return true;
  }
  return false;
}

// One vocabulary save, in its own folder, of a list that adds NEW to the old file's word, with
// an older backup beside it.
struct VocabularySave {
  explicit VocabularySave(FaultyFileLayer& files) {
    dir.Write(kVocab, kOld);
    dir.Write(kBackup, kOlder);
    Project p(dir.path());
    EXPECT_TRUE(p.Load(ProjectFile::kVocabulary, prompter));
    p.vocabulary.Append({"NEW", kVerb, 3});
    p.SetFileLayer(files);
    status = p.SaveVocabularyToDisk(trace, notifier);
    words_after = p.vocabulary.Count();
  }

  testing::ScratchDir dir;
  RecordingPrompter prompter;
  CapturedTrace trace;
  RecordingNotifier notifier;
  Status status;
  std::size_t words_after = 0;
};

std::size_t CallsOfACleanSave() {
  FaultyFileLayer files;
  const VocabularySave save(files);
  EXPECT_TRUE(save.status);
  return files.calls().size();
}

TEST(SaveFaults, TheNewVocabularyIsOnDiskBeforeTheOldFileBecomesTheBackup) {
  FaultyFileLayer files;
  const VocabularySave save(files);
  ASSERT_TRUE(save.status);
  EXPECT_EQ(files.calls(), (std::vector<std::string>{"create", "write", "mode", "sync", "remove",
                                                     "link", "rename", "close"}));
  EXPECT_EQ(save.dir.Read(kVocab), kNew);
  EXPECT_EQ(save.dir.Read(kBackup), kOld);
  EXPECT_EQ(save.dir.Names().size(), 2u);
  EXPECT_EQ(save.trace.lines,
            std::vector<std::string>{"***Vcbstuff.SaveVocabularyToDisk.DoSave***"});
}

// Wherever the save stops, the next start finds a whole vocabulary, the old list or the new one,
// and clears the temporary file the stop left behind.
TEST(SaveFaults, AVocabularySaveStoppedAtAnyCallLeavesAWholeFileForTheNextStart) {
  const std::size_t calls = CallsOfACleanSave();
  for (std::size_t stop = 1; stop <= calls; ++stop) {
    SCOPED_TRACE(stop);
    FaultyFileLayer files;
    files.StopAt(stop);
    const VocabularySave save(files);
    const std::string on_disk = save.dir.Read(kVocab);
    EXPECT_TRUE(on_disk == kOld || on_disk == kNew) << on_disk;
    if (save.dir.Has(kBackup)) {
      const std::string backup = save.dir.Read(kBackup);
      EXPECT_TRUE(backup == kOlder || backup == kOld) << backup;
    }

    Project next(save.dir.path());
    next.RemoveLeftoverTempFiles();
    RecordingPrompter prompter;
    EXPECT_TRUE(next.Load(ProjectFile::kVocabulary, prompter));
    EXPECT_EQ(next.vocabulary.Serialize(), on_disk);
    EXPECT_FALSE(HasTempFile(save.dir));
    EXPECT_FALSE(save.dir.Has(kEmergency));
  }
}

// A call that fails, wherever it is: the save says so or goes to the emergency file after the
// notice; the old list stays under its name until the new one replaces it whole.
TEST(SaveFaults, AVocabularySaveThatFailsAtAnyCallKeepsEveryListWhole) {
  const std::size_t calls = CallsOfACleanSave();
  for (std::size_t fail = 1; fail <= calls; ++fail) {
    SCOPED_TRACE(fail);
    FaultyFileLayer files;
    files.FailAt(fail, EIO);
    const VocabularySave save(files);
    const std::string on_disk = save.dir.Read(kVocab);
    EXPECT_EQ(save.words_after, 2u);
    EXPECT_EQ(save.trace.lines.size(), 1u);
    if (!save.notifier.notices.empty()) {
      // No backup could be made: the list went to the emergency file, the old file stays.
      EXPECT_TRUE(files.calls()[fail - 1] == "remove" || files.calls()[fail - 1] == "link");
      EXPECT_EQ(save.dir.Read(kEmergency), kNew);
      EXPECT_EQ(on_disk, kOld);
    } else if (save.status) {
      EXPECT_EQ(on_disk, kNew);
    } else {
      EXPECT_NE(save.status.error().text.find("Input/output error"), std::string::npos)
          << save.status.error().text;
      EXPECT_TRUE(on_disk == kOld || on_disk == kNew) << on_disk;
    }
    EXPECT_FALSE(HasTempFile(save.dir));
  }
}

TEST(SaveFaults, AFileSystemWithoutHardLinksGetsACopyAsTheBackup) {
  FaultyFileLayer probe;
  (void)VocabularySave(probe);
  const auto link = std::find(probe.calls().begin(), probe.calls().end(), "link");
  ASSERT_NE(link, probe.calls().end());

  FaultyFileLayer files;
  files.FailAt(static_cast<std::size_t>(link - probe.calls().begin()) + 1, EPERM);
  const VocabularySave save(files);
  ASSERT_TRUE(save.status);
  EXPECT_TRUE(save.notifier.notices.empty());
  EXPECT_EQ(save.dir.Read(kBackup), kOld);
  EXPECT_EQ(save.dir.Read(kVocab), kNew);
  EXPECT_FALSE(HasTempFile(save.dir));
}

// What a kill between the old two steps used to leave: the backup, and no vocabulary file.
TEST(SaveFaults, AStartWithOnlyTheBackupLoadsItKeepsItAndSaysSo) {
  testing::ScratchDir dir;
  dir.Write(kBackup, kNew);
  Project p(dir.path());
  RecordingPrompter prompter;
  const Status loaded = p.Load(ProjectFile::kVocabulary, prompter);
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().text,
            "Project.Vocabulary.FBW was not found, so the vocabulary was loaded from its backup, "
            "Project.Vocabulary.Backup.FBW, which is kept as it is.");
  EXPECT_EQ(p.vocabulary.Serialize(), kNew);
  EXPECT_FALSE(p.LoadFailed(ProjectFile::kVocabulary));

  // Two saves later the words are still there.
  CapturedTrace trace;
  RecordingNotifier notifier;
  ASSERT_TRUE(p.SaveVocabularyToDisk(trace, notifier));
  EXPECT_EQ(dir.Read(kBackup), kNew);
  ASSERT_TRUE(p.SaveVocabularyToDisk(trace, notifier));
  EXPECT_EQ(dir.Read(kVocab), kNew);
  EXPECT_EQ(dir.Read(kBackup), kNew);

  // The terminal player, which never writes, gets the backup too.
  std::filesystem::remove(dir / kVocab);
  Project read_only(dir.path(), Access::kReadOnly);
  EXPECT_FALSE(read_only.Load(ProjectFile::kVocabulary, prompter));
  EXPECT_EQ(read_only.vocabulary.Count(), 2u);
}

TEST(SaveFaults, ADamagedBackupThatWasLoadedIsKeptBeforeASaveReplacesIt) {
  testing::ScratchDir dir;
  const std::string damaged = "GET 5 Verb\r\nLAMP x Noun\r\nNORTH 1 Noun\r\n";
  dir.Write(kBackup, damaged);
  Project p(dir.path());
  RecordingPrompter prompter;
  const Status loaded = p.Load(ProjectFile::kVocabulary, prompter);
  ASSERT_FALSE(loaded);
  EXPECT_NE(loaded.error().text.find("Project.Vocabulary.Backup.FBW, line 2: 'x'"),
            std::string::npos)
      << loaded.error().text;
  EXPECT_NE(loaded.error().text.find("kept as Project.Vocabulary.Backup.FBW.damaged"),
            std::string::npos)
      << loaded.error().text;
  CapturedTrace trace;
  RecordingNotifier notifier;
  ASSERT_TRUE(p.SaveVocabularyToDisk(trace, notifier));
  ASSERT_TRUE(p.SaveVocabularyToDisk(trace, notifier));
  EXPECT_EQ(dir.Read(kBackup + ".damaged"), damaged);
  EXPECT_EQ(dir.Read(kBackup), "GET 5 Verb\r\n");
  EXPECT_TRUE(notifier.notices.empty());
}

// A damaged file is copied aside before the save overwrites it; a disk that fills part way
// through the copy refuses the save with the real cause and leaves the original alone.
TEST(SaveFaults, ADamagedCopyCutShortByAFullDiskRefusesTheSave) {
  testing::ScratchDir dir;
  const std::string damaged = Le(1) + "lamp\x1A" + std::string(200, 'x');
  dir.Write("Project.Obj", damaged);
  Project p(dir.path());
  RecordingPrompter prompter;
  ASSERT_FALSE(p.Load(ProjectFile::kObjects, prompter));

  FaultyFileLayer full;
  full.FillDiskAfter(100);
  p.SetFileLayer(full);
  const Status refused = p.Save(ProjectFile::kObjects);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().text,
            "Cannot keep the damaged Project.Obj: Cannot write Project.Obj.damaged: No space left "
            "on device\nProject.Obj was not saved, so it is left as it was.");
  EXPECT_EQ(dir.Read("Project.Obj"), damaged);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"Project.Obj"});

  FaultyFileLayer room;
  p.SetFileLayer(room);
  ASSERT_TRUE(p.Save(ProjectFile::kObjects));
  EXPECT_EQ(dir.Read("Project.Obj.damaged"), damaged);
  EXPECT_EQ(dir.Read("Project.Obj"), "");
}

TEST(SaveFaults, StartUpRemovesOnlyTheLeftoversOfTheProjectsOwnSaves) {
  testing::ScratchDir dir;
  const std::vector<std::string> leftovers = {"Project.Obj.tmp-AbC123",
                                              "Project.Vocabulary.FBW.tmp-x1y2z3",
                                              "Project.Vocabulary.Backup.FBW.tmp-000000",
                                              "Project.Loc.damaged.tmp-QWERTY",
                                              "Project.Msg.damaged.12.tmp-a1B2c3",
                                              "PROJECT.MSC.tmp-zzzzzz"};
  const std::vector<std::string> others = {"Project.Obj",
                                           "Project.Obj.tmp-12345",
                                           "Project.Obj.tmp-1234567",
                                           "notes.tmp-abcdef",
                                           "Project.Objx.tmp-abcdef",
                                           "Project.Obj.tmp-abc-12",
                                           "project.obj.tmp-abcdef",
                                           "Project.Loc.damaged.x.tmp-abcdef"};
  for (const auto& name : leftovers) dir.Write(name, "x");
  for (const auto& name : others) dir.Write(name, "x");
  // A save that is running right now holds its temporary file open.
  auto live = PendingFile::Write(SystemFileLayer(), dir / "Project.Tab", "live");
  ASSERT_TRUE(live);

  Project p(dir.path(), Access::kReadOnly);
  EXPECT_EQ(p.RemoveLeftoverTempFiles(), leftovers.size());
  std::vector<std::string> expected = others;
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> left = dir.Names();
  ASSERT_EQ(left.size(), expected.size() + 1);
  const auto live_name = std::find_if(left.begin(), left.end(), [](const std::string& n) {
    return n.starts_with("Project.Tab.tmp-");
  });
  ASSERT_NE(live_name, left.end());
  left.erase(live_name);
  EXPECT_EQ(left, expected);
  ASSERT_TRUE(live->PutInPlace(dir / "Project.Tab"));
  EXPECT_EQ(dir.Read("Project.Tab"), "live");
}

}  // namespace
}  // namespace fw

namespace fw {
namespace {

using testing::RefusingFolderLayer;

// A folder that takes no new file: each file there is written over in place, and what cannot be
// saved there at all is marked unsaved until the whole project goes to another folder.
TEST(RefusingFolder, FilesThereAreWrittenInPlaceAndTheRestWaitForAnotherFolder) {
  testing::ScratchDir dir;
  dir.Write("Project.Loc", "old bytes that are longer than the new ones");
  Project project(dir.path());
  project.locations.Append(MGameLocation{1, "A cellar", {}});
  const std::string locations = project.locations.Serialize();
  RefusingFolderLayer refusing(dir.path());
  project.SetFileLayer(refusing);

  EXPECT_TRUE(project.Save(ProjectFile::kLocations));
  EXPECT_EQ(dir.Read("Project.Loc"), locations);
  EXPECT_FALSE(project.AnySaveFailed());

  const Status missing = project.Save(ProjectFile::kMessages);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().text,
            "Cannot create a temporary file for Project.Msg: Permission denied");
  EXPECT_TRUE(project.AnySaveFailed());
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"Project.Loc"});

  RefusingFolderLayer files_too(dir.path(), true);
  project.SetFileLayer(files_too);
  const Status refused = project.Save(ProjectFile::kLocations);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().text,
            "Cannot create a temporary file for Project.Loc: Permission denied\n"
            "Cannot write Project.Loc: Permission denied");
  EXPECT_EQ(dir.Read("Project.Loc"), locations);  // as it was

  // A file that has a second name is not written over: the other name would change too.
  std::filesystem::create_hard_link(dir / "Project.Loc", dir / "Project.Loc.link");
  project.SetFileLayer(refusing);
  EXPECT_FALSE(project.Save(ProjectFile::kLocations));
  EXPECT_EQ(dir.Read("Project.Loc.link"), locations);
  std::filesystem::remove(dir / "Project.Loc.link");

  // The vocabulary's own save marks it unsaved too.
  dir.Write(kVocab, kOld);
  project.vocabulary.Append({"NEW", kVerb, 3});
  CapturedTrace trace;
  RecordingNotifier notifier;
  EXPECT_FALSE(project.SaveVocabularyToDisk(trace, notifier));
  EXPECT_EQ(dir.Read(kVocab), kOld);

  testing::ScratchDir other;
  EXPECT_TRUE(project.SaveAllTo(other.path()));
  EXPECT_EQ(other.Names(),
            (std::vector<std::string>{"PROJECT.MSC", "Project.Int", "Project.Loc", "Project.Msg",
                                      "Project.Obj", "Project.Tab", "Project.Vocabulary.FBW"}));
  EXPECT_EQ(other.Read("Project.Loc"), locations);
  EXPECT_EQ(other.Read(kVocab), project.vocabulary.Serialize());
  EXPECT_FALSE(project.AnySaveFailed());
}

TEST(RefusingFolder, TheStartUpCheckAsksWhetherAnySaveCanWork) {
  testing::ScratchDir dir;
  Project project(dir.path());
  EXPECT_TRUE(project.FolderTakesSaves());
  EXPECT_EQ(dir.Names(), std::vector<std::string>{});  // the probe leaves nothing

  RefusingFolderLayer refusing(dir.path());
  project.SetFileLayer(refusing);
  EXPECT_FALSE(project.FolderTakesSaves());  // nothing there to write over
  dir.Write("PROJECT.MSC", Le(1) + Le(2) + Le(3));
  EXPECT_TRUE(project.FolderTakesSaves());
  RefusingFolderLayer files_too(dir.path(), true);
  project.SetFileLayer(files_too);
  EXPECT_FALSE(project.FolderTakesSaves());
}

// A write in place cut short, by a kill at any of its calls or by a full disk at any byte: the
// next load finds the file whole, old or new, or reports it damaged, also where what is left
// still reads as a shorter valid file; and its save then keeps the damaged copy first.
TEST(RefusingFolder, AWriteInPlaceCutShortIsReportedAtTheNextLoadAsADamagedFile) {
  testing::UserFoldersHere folders;
  const std::string old_bytes = [] {
    Project old;
    for (std::uint16_t n = 1; n <= 6; ++n) {
      old.locations.Append(MGameLocation{n, "An old room with a long description", {}});
    }
    return old.locations.Serialize();
  }();
  const auto add_new_rooms = [](Project& project) {
    for (std::uint16_t n = 1; n <= 4; ++n) project.locations.Append(MGameLocation{n, "New", {}});
  };
  Project next;
  add_new_rooms(next);
  const std::string new_bytes = next.locations.Serialize();
  ASSERT_LT(new_bytes.size(), old_bytes.size());

  std::size_t torn = 0;
  std::size_t torn_but_valid = 0;
  const auto cut = [&](const std::function<void(FaultyFileLayer&)>& plant, std::size_t at) {
    testing::ScratchDir dir;
    dir.Write("Project.Loc", old_bytes);
    RefusingFolderLayer refusing(dir.path());
    FaultyFileLayer files(refusing);
    plant(files);
    Project project(dir.path());
    add_new_rooms(project);
    project.SetFileLayer(files);
    const Status saved = project.Save(ProjectFile::kLocations);
    Project reopened(dir.path());
    RecordingPrompter prompter;
    const Status loaded = reopened.Load(ProjectFile::kLocations, prompter);
    const std::string bytes = dir.Read("Project.Loc");
    if (bytes == old_bytes || bytes == new_bytes) {
      EXPECT_TRUE(loaded) << at << ": " << loaded.error().text;
      EXPECT_TRUE(!saved || bytes == new_bytes) << at;
    } else {
      ++torn;
      ASSERT_FALSE(loaded) << at;
      EXPECT_THAT(loaded.error().text,
                  ::testing::StartsWith("Project.Loc was cut off while it was being written over "
                                        "in place: it holds neither its old bytes nor the new "
                                        "ones, so part of it may be missing."))
          << at;
      EXPECT_THAT(loaded.error().text,
                  ::testing::EndsWith("The damaged file will be kept as Project.Loc.damaged when "
                                      "the project is saved."))
          << at;
      if (Project plain; plain.locations.Parse(bytes)) ++torn_but_valid;
      // The save keeps the torn file first; from then on the file is whole again.
      EXPECT_TRUE(reopened.Save(ProjectFile::kLocations)) << at;
      EXPECT_EQ(dir.Read("Project.Loc.damaged"), bytes) << at;
      EXPECT_TRUE(reopened.Load(ProjectFile::kLocations, prompter)) << at;
    }
    std::error_code ec;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folders.State(), ec), {}), 0)
        << at << ": a record was left";
  };
  for (std::size_t call = 1; call <= 8; ++call) {
    cut([call](FaultyFileLayer& files) { files.StopAt(call); }, call);
  }
  for (std::size_t room = 0; room <= new_bytes.size(); ++room) {
    cut([room](FaultyFileLayer& files) { files.FillDiskAfter(room); }, room);
  }
  EXPECT_GT(torn, new_bytes.size() / 2);
  EXPECT_GT(torn_but_valid, 0u) << "no cut left a file that reads as a valid one";
}

// The same with the system's own refusal, where the permissions stop this user.
TEST(RefusingFolder, AReadOnlyFolderTakesTheSaveInPlace) {
  testing::ScratchDir dir;
  dir.Write("PROJECT.MSC", Le(0) + Le(0) + Le(0));
  std::filesystem::permissions(
      dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (::access(dir.path().c_str(), W_OK) == 0) {  // root, whom the permissions do not stop
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    GTEST_SKIP() << "this user writes into read-only folders";
  }
  Project project(dir.path());
  project.settings = {5, 3, 100};
  const Status saved = project.Save(ProjectFile::kSettings);
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
  EXPECT_TRUE(saved) << saved.error().text;
  EXPECT_EQ(dir.Read("PROJECT.MSC"), Le(5) + Le(3) + Le(100));
  EXPECT_FALSE(HasTempFile(dir));
}

}  // namespace
}  // namespace fw
