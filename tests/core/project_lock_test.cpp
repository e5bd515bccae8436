// One writer in every folder, the folders that take no new file included: there the lock is the
// one in the user's runtime folder, which every writer takes as well. As root no folder can be
// made to refuse new files by its permissions, so the refusal is the file layer's, as a
// read-only or immutable folder gives it.
#include "core/project_lock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/faulty_file_layer.h"
#include "core/scratch_dir.h"
#include "core/user_folders.h"
#include "core/user_folders_here.h"

namespace fw {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class ProjectLockTest : public ::testing::Test {
 protected:
  std::size_t RuntimeLocks() const {
    std::size_t n = 0;
    for (const auto& entry : fs::directory_iterator(folders.Runtime()))
      n += entry.is_regular_file();
    return n;
  }

  testing::UserFoldersHere folders;
  testing::ScratchDir dir;
  testing::RefusingFolderLayer refusing{dir.path()};
};

TEST_F(ProjectLockTest, TheSecondWriterIsRefusedWhetherOrNotTheFolderTakesALock) {
  // The first writer's layer, the second's: a folder that refuses new files throughout, or
  // only for one of them (it was made read-only, or writable again, in between).
  const struct {
    const char* name;
    bool first_refused;
    bool second_refused;
  } cases[] = {
      {"folder takes the lock", false, false},
      {"folder takes no new file", true, true},
      {"made read-only in between", false, true},
      {"made writable in between", true, false},
  };
  for (const auto& c : cases) {
    FileLayer& first_files =
        c.first_refused ? static_cast<FileLayer&>(refusing) : SystemFileLayer();
    FileLayer& second_files =
        c.second_refused ? static_cast<FileLayer&>(refusing) : SystemFileLayer();
    {
      auto first = ProjectLock::Acquire(dir.path(), "fablewright", first_files);
      ASSERT_TRUE(first.has_value()) << c.name << ": " << first.error();
      EXPECT_TRUE(first->Held()) << c.name;
      EXPECT_EQ(first->HeldInFolder(), !c.first_refused) << c.name;
      EXPECT_EQ(dir.Has(ProjectLock::kFileName), !c.first_refused) << c.name;
      EXPECT_EQ(RuntimeLocks(), 1u) << c.name;

      const auto second = ProjectLock::Acquire(dir.path(), "fablewright-import", second_files);
      ASSERT_FALSE(second.has_value()) << c.name;
      EXPECT_THAT(second.error(),
                  StartsWith("Another copy of Fablewright (process " + std::to_string(::getpid()) +
                             " fablewright) is already working on"))
          << c.name;
      EXPECT_THAT(second.error(), HasSubstr(dir.path().string())) << c.name;
    }
    EXPECT_FALSE(dir.Has(ProjectLock::kFileName)) << c.name;
    EXPECT_EQ(RuntimeLocks(), 0u) << c.name;
    EXPECT_TRUE(ProjectLock::Acquire(dir.path(), "fablewright", second_files).has_value())
        << c.name;
  }
}

TEST_F(ProjectLockTest, EveryPathToTheFolderMeetsTheSameLock) {
  const fs::path link = dir / "link";
  fs::create_directory(dir / "project");
  fs::create_directory_symlink(dir / "project", link);
  testing::RefusingFolderLayer refusing_project(dir / "project");
  testing::RefusingFolderLayer refusing_link(link);
  const auto first = ProjectLock::Acquire(dir / "project", "fablewright", refusing_project);
  ASSERT_TRUE(first.has_value());
  EXPECT_FALSE(ProjectLock::Acquire(link, "fablewright", refusing_link).has_value());
  EXPECT_FALSE(ProjectLock::Acquire(dir / "project/../project", "fablewright", refusing_project)
                   .has_value());
  EXPECT_EQ(FolderKey(link), FolderKey(dir / "project"));
  EXPECT_NE(FolderKey(dir.path()), FolderKey(dir / "project"));
}

TEST_F(ProjectLockTest, ARuntimeLockThatIsNoPlainFileIsRefusedAndAnotherUsersFolderIsNotUsed) {
  const fs::path lock = folders.Runtime() / (FolderKey(dir.path()) + ".lock");
  ASSERT_TRUE(ProjectLock::Acquire(dir.path(), "fablewright", refusing).has_value());
  testing::ScratchDir elsewhere;
  fs::create_symlink(elsewhere / "target", lock);
  const auto refused = ProjectLock::Acquire(dir.path(), "fablewright", refusing);
  ASSERT_FALSE(refused.has_value());
  EXPECT_THAT(refused.error(), HasSubstr("is a symbolic link"));
  EXPECT_TRUE(elsewhere.Names().empty());
  fs::remove(lock);

  // A runtime folder that others may write into is no place for a lock; /tmp's is used then.
  fs::permissions(folders.Runtime(), fs::perms::all);
  EXPECT_NE(RuntimeFolder(), folders.Runtime());
  ASSERT_TRUE(RuntimeFolder().has_value());
  EXPECT_EQ(RuntimeFolder()->parent_path(), "/tmp");
}

}  // namespace
}  // namespace fw
