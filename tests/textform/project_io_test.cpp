// Writing the imported files (the refusal to overwrite, the backups --force keeps) and reading a
// folder or a single file for the export.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/faulty_file_layer.h"
#include "core/project_lock.h"
#include "core/scratch_dir.h"
#include "core/user_folders_here.h"
#include "database/bytes.h"
#include "textform/project_io.h"

namespace fw {
namespace {

using testing::Le;
using testing::ScratchDir;

// The smallest import the tests need: one section holding message 2, so a written Project.Msg must
// begin with the number 2.
constexpr std::string_view kMessagesOnly = "messages\n  2 \"Hello\"\n";

// Reads the text into a new project on the folder and writes it there. The result is either one
// note for each old file kept or the reason for refusing. The text must parse, because the parsed
// files are used straight after the check.
std::expected<std::vector<std::string>, Error> Import(std::string_view text, const ScratchDir& dir,
                                                      bool force) {
  Project p(dir.path());
  const auto files = ReadProjectText(text, p);
  EXPECT_TRUE(files);
  return WriteProjectFiles(p, *files, force);
}

TEST(ProjectIoTest, RefusesExistingProjectFilesWithoutForce) {
  ScratchDir dir;
  dir.Write("Project.Msg", "old");
  dir.Write("Project.Tab", "old tables");
  const auto written = Import(kMessagesOnly, dir, false);
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().text, dir.path().string() +
                                      " already holds Project.Msg, Project.Tab; give --force to "
                                      "replace them (the old files are then kept as backups).");
  // The exact listing shows that the refusal came before any write: no backup, no new file and
  // nothing left over.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Project.Msg", "Project.Tab"}));
  EXPECT_EQ(dir.Read("Project.Msg"), "old");
}

TEST(ProjectIoTest, ForceKeepsTheOldFilesAsBackups) {
  ScratchDir dir;
  dir.Write("Project.Msg", "old");
  dir.Write("Project.Tab", "old tables");
  const auto first = Import(kMessagesOnly, dir, true);
  ASSERT_TRUE(first) << first.error().text;
  EXPECT_EQ(*first, (std::vector<std::string>{"kept the old Project.Msg as Project.Msg.bak",
                                              "kept the old Project.Tab as Project.Tab.bak"}));
  // A record is its number in two bytes, the text, then 0x1A as the end mark.
  EXPECT_EQ(dir.Read("Project.Msg"), Le(2) + "Hello\x1A");
  EXPECT_EQ(dir.Read("Project.Msg.bak"), "old");
  // The text has no tables, so the project has none either.
  EXPECT_FALSE(dir.Has("Project.Tab"));
  EXPECT_EQ(dir.Read("Project.Tab.bak"), "old tables");

  // Project.Tab was moved away by the first import, so only Project.Msg is left to keep. Its plain
  // .bak name is taken, so the numbered name is used and the oldest backup survives.
  const auto second = Import(kMessagesOnly, dir, true);
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, std::vector<std::string>{"kept the old Project.Msg as Project.Msg.bak.1"});
  EXPECT_EQ(dir.Read("Project.Msg.bak"), "old");
  EXPECT_EQ(dir.Read("Project.Msg.bak.1"), Le(2) + "Hello\x1A");
}

// A desktop on a folder that takes no new file holds the lock in the user's runtime folder
// alone; the import meets it there. The refusal is the file layer's: as root no folder can be
// made to refuse new files by its permissions.
TEST(ProjectIoTest, ADesktopOnAFolderThatTakesNoNewFileKeepsTheImportOut) {
  testing::UserFoldersHere folders;
  ScratchDir dir;
  dir.Write("Project.Msg", "old");
  testing::RefusingFolderLayer refusing(dir.path());
  // The lock stays held until this variable goes out of scope at the end of the test, so the
  // import below runs against a live holder.
  const auto desktop = ProjectLock::Acquire(dir.path(), "fablewright", refusing);
  ASSERT_TRUE(desktop.has_value());
  ASSERT_FALSE(desktop->HeldInFolder());
  Project p(dir.path());
  p.SetFileLayer(refusing);
  const auto files = ReadProjectText(kMessagesOnly, p);
  ASSERT_TRUE(files);
  // With force on, the existing Project.Msg is no ground for refusal, so an error here has to come
  // from the lock.
  const auto written = WriteProjectFiles(p, *files, true);
  ASSERT_FALSE(written);
  // Only the start is compared, since the process number differs from run to run.
  EXPECT_TRUE(written.error().text.starts_with("Another copy of Fablewright (process "))
      << written.error().text;
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"Project.Msg"});
  EXPECT_EQ(dir.Read("Project.Msg"), "old");
}

TEST(ProjectIoTest, CreatesTheFolder) {
  ScratchDir dir;
  // Neither "new" nor "new/game" exists yet, so both levels have to be made.
  Project p(dir / "new" / "game");
  const auto files = ReadProjectText(kMessagesOnly, p);
  ASSERT_TRUE(files);
  ASSERT_TRUE(WriteProjectFiles(p, *files, false));
  EXPECT_TRUE(dir.Has("new/game/Project.Msg"));
}

TEST(ProjectIoTest, ADamagedFileIsReportedAndWhatLoadedIsKept) {
  ScratchDir dir;
  // The first record takes 2 + 5 + 1 = 8 bytes, so the second starts at byte 8, the place the
  // report names. It lacks its 0x1A, so the file ends inside it.
  dir.Write("Project.Msg", Le(1) + "whole\x1A" + Le(2) + "cut off");
  // Both lines claim number 1. The first is kept, as the exported text shows with "a", and the
  // second is reported.
  dir.Write("Project.Int", "1 a\r\n1 b\r\n");
  LoadedProject loaded(dir.path());
  LoadFolder(loaded);
  EXPECT_TRUE(loaded.damaged);
  ASSERT_EQ(loaded.reports.size(), 2u);
  EXPECT_EQ(loaded.reports[0],
            "Project.Msg: read beyond end of file (the file ends inside a record at byte 8); the 1 "
            "messages before it were loaded.");
  EXPECT_EQ(loaded.reports[1],
            "AddMessage Failed: Attemps to create duplicate message number detected.");
  const std::string text = WriteProjectText(loaded.project, loaded.files);
  EXPECT_NE(text.find("messages\n  1 \"whole\"\n\ninternal messages\n  1 \"a\"\n"),
            std::string::npos)
      << text;
  // Loading and exporting leave the folder as it was, even when files are damaged.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Project.Int", "Project.Msg"}));
}

TEST(ProjectIoTest, OneFileByItsNameAsGitPassesIt) {
  // The folder part is ignored and a prefix before the project file's name is accepted, but a
  // suffix such as .bak is not.
  EXPECT_EQ(ProjectFileNamed("/tmp/git-blob-a1/Project.Tab"), ProjectFile::kTables);
  EXPECT_EQ(ProjectFileNamed("/tmp/a1b2c3_PROJECT.MSC"), ProjectFile::kSettings);
  EXPECT_EQ(ProjectFileNamed("Project.Vocabulary.Backup.FBW"), ProjectFile::kVocabulary);
  EXPECT_EQ(ProjectFileNamed("Project.Tab.bak"), std::nullopt);
  EXPECT_EQ(ProjectFileNamed("notes.txt"), std::nullopt);

  ScratchDir dir;
  dir.Write("copy_Project.Tab", Le(3) + Le(1) + Le(10) + Le(0) + Le(1) + "\x72" + Le(0) + Le(0));
  // This file lies in the same folder as a lure: were it read too, verb 10 would come out as GET.
  dir.Write("Project.Vocabulary.FBW", "GET 10 Verb\r\n");
  LoadedProject loaded(dir.path());
  LoadOneFile(loaded, dir / "copy_Project.Tab", ProjectFile::kTables);
  EXPECT_FALSE(loaded.damaged);
  // The words are in another file, so the verb is its number.
  const std::string text = WriteProjectText(loaded.project, loaded.files);
  // The comparison runs from the heading to the end of the text, so anything written after the
  // table would fail it too.
  EXPECT_EQ(text.substr(text.find("\ntables")), "\ntables\n  table 3\n    10 *: DONE\n");
}

}  // namespace
}  // namespace fw
