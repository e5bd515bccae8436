// The files a project folder keeps: no output of the program may be written over one of them,
// in the project it is made from or in any folder that holds a project.
#include "database/kept_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/scratch_dir.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

// A role is a kind followed by the name itself. Case counts, so project.msg is not known. Suffixes
// are checked to their end: .bak may be followed by a number but not by x, and .tmp- needs
// characters behind it. They also combine, as in Project.Tab.damaged.tmp-a1B2c3.
TEST(KeptFiles, EveryNameTheProgramWritesInAProjectFolderIsKnownWithItsRole) {
  const struct {
    const char* name;
    const char* role;  // empty: not the program's
  } cases[] = {
      {"PROJECT.MSC", "own PROJECT.MSC"},
      {"Project.Msg", "own Project.Msg"},
      {"Project.Int", "own Project.Int"},
      {"Project.Vocabulary.FBW", "own Project.Vocabulary.FBW"},
      {"Project.Loc", "own Project.Loc"},
      {"Project.Obj", "own Project.Obj"},
      {"Project.Tab", "own Project.Tab"},
      {"Project.Vocabulary.Backup.FBW", "backup Project.Vocabulary.Backup.FBW"},
      {"Project.Vocabulary.Emergency.FBW", "backup Project.Vocabulary.Emergency.FBW"},
      {".fablewright.lock", "lock .fablewright.lock"},
      {".fablewright.journal", "journal .fablewright.journal"},
      {"Project.Words.txt", "word list Project.Words.txt"},
      {"Project.Words.txt.tmp-a1B2c3", "unfinished save Project.Words.txt.tmp-a1B2c3"},
      {"Project.Msg.bak", "backup Project.Msg.bak"},
      {"Project.Msg.bak.12", "backup Project.Msg.bak.12"},
      {"Project.Loc.damaged.3", "copy of a damaged file Project.Loc.damaged.3"},
      {"Project.Tab.tmp-a1B2c3", "unfinished save Project.Tab.tmp-a1B2c3"},
      {"Project.Tab.damaged.tmp-a1B2c3", "unfinished save Project.Tab.damaged.tmp-a1B2c3"},
      {"page.html", ""},
      {"Project.Msg.html", ""},
      {"Project.Msg.bak.x", ""},
      {"project.msg", ""},
      {"Project.Tab.tmp-", ""},
  };
  for (const auto& c : cases) {
    // A name without a role gives an empty optional, which value_or turns into the empty string of
    // the table.
    EXPECT_EQ(KeptFileRole(c.name).value_or(""), c.role) << c.name;
  }
}

// project is the folder the output is made from, other counts as a project because of its
// Project.Loc, and plain holds none.
TEST(KeptFiles, AnOutputIsRefusedInTheProjectAndInAnyFolderThatHoldsOne) {
  testing::ScratchDir dir;
  const fs::path project = dir / "project";
  const fs::path other = dir / "other";
  const fs::path plain = dir / "plain";
  for (const fs::path& folder : {project, other, plain}) fs::create_directory(folder);
  dir.Write("project/Project.Msg", "messages");
  dir.Write("other/Project.Loc", "rooms");
  // This name and the hard link after it lie outside a project but lead to the bytes of
  // Project.Msg, so writing to either would overwrite the messages. The check has to follow the
  // path to the file and not stop at its name.
  fs::create_symlink(project / "Project.Msg", dir / "plain/messages.html");
  fs::create_hard_link(project / "Project.Msg", dir / "plain/hard.html");
  // A second way into the project folder, which has to be recognized through the link.
  fs::create_symlink(project, dir / "via");

  // The reason names the folder only when it is not the project the output is made from. A kept
  // name is refused even if no such file exists yet, as with the lock in other.
  const struct {
    fs::path out;
    std::string reason;  // empty: may be written
  } cases[] = {
      {project / "Project.Msg", "own Project.Msg"},
      {project / "Project.Obj", "own Project.Obj"},  // not there yet: still the project's
      {project / ".fablewright.lock", "lock .fablewright.lock"},
      {dir / "via/Project.Vocabulary.Backup.FBW", "backup Project.Vocabulary.Backup.FBW"},
      {project / "../project/.fablewright.journal", "journal .fablewright.journal"},
      {project / "Project.Words.txt", "word list Project.Words.txt"},
      {dir / "plain/messages.html", "own Project.Msg"},
      {dir / "plain/hard.html", "own Project.Msg"},
      {other / "Project.Loc.bak", "backup Project.Loc.bak in " + other.string()},
      {other / ".fablewright.lock", "lock .fablewright.lock in " + other.string()},
      {project / "page.html", ""},
      {plain / ".fablewright.lock", ""},  // no project there
      {plain / "Project.Msg", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeptFileAt(c.out, project).value_or(""), c.reason) << c.out;
  }
  EXPECT_TRUE(HoldsProject(other));
  // The links to Project.Msg in plain have other names, so they do not make it a project folder.
  EXPECT_FALSE(HoldsProject(plain));
}

}  // namespace
}  // namespace fw
