// A project folder that takes no save: told once at start-up, and at shutdown the whole project
// goes into another folder the author picks, or the author lets the changes go, asked twice.
#include "shell/save_elsewhere.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <string>
#include <vector>

#include "core/faulty_file_layer.h"
#include "core/project_lock.h"
#include "core/scratch_dir.h"
#include "editors/boxes.h"
#include "editors/script.h"

namespace fw {
namespace {

// Plays the folder dialog from a queue of answers, where an empty optional means the author
// cancelled. Each call records the folder it was started in. A call with no answer left fails the
// test and returns a cancel, since front() on an empty deque is undefined.
class ScriptedChooser final : public FolderChooser {
 public:
  std::optional<std::filesystem::path> ChooseFolder(const std::string& caption,
                                                    const std::filesystem::path& start) override {
    EXPECT_EQ(caption, "Save the project into");
    starts.push_back(start);
    if (answers.empty()) {
      ADD_FAILURE() << "the folder dialog was not expected";
      return std::nullopt;
    }
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<std::optional<std::filesystem::path>> answers;
  std::vector<std::filesystem::path> starts;
};

class SaveElsewhereTest : public ::testing::Test {
 protected:
  // The failed save is what the later offer rests on: the project remembers it, and without it
  // OfferToSaveElsewhere would ask nothing.
  void SetUp() override {
    project.SetFileLayer(refusing);
    project.locations.Append(MGameLocation{1, "A cellar", {}});
    EXPECT_FALSE(project.Save(ProjectFile::kLocations));  // no file there to write over
  }
  void TearDown() override { script.ExpectDone(); }

  MessageBox Offer() const {
    return QuestionBox("Some of the project's files could not be saved in " + dir.path().string() +
                           ", so changes of this session are not saved.\nSave the whole project "
                           "into another folder?",
                       "Project Folder");
  }
  const MessageBox kLetGo =
      QuestionBox("The changes that could not be saved will be lost.\nLeave without saving them?",
                  "Project Folder");

  testing::ScratchDir dir;
  testing::ScratchDir other;
  // Declared before the project that is given this layer, so that it is destroyed after it.
  testing::RefusingFolderLayer refusing{dir.path()};
  Project project{dir.path()};
  testing::Script script;
  ScriptedChooser chooser;
};

TEST_F(SaveElsewhereTest, TheWholeProjectGoesIntoTheFolderChosen) {
  script.Box(Offer(), Answer::kYes);
  // A cancelled folder dialog leads back to the offer, not out of it, so the offer is scripted
  // twice and both dialogs start in the project's own folder.
  chooser.answers = {std::nullopt, other.path()};  // cancelled first: asked again
  script.Box(Offer(), Answer::kYes);
  script.Box(InfoBox("The project was saved in " + other.path().string() + ".", "Project Folder"));
  OfferToSaveElsewhere(project, script, chooser);
  EXPECT_EQ(chooser.starts, (std::vector<std::filesystem::path>{dir.path(), dir.path()}));
  EXPECT_EQ(other.Read("Project.Loc"), project.locations.Serialize());
  // All project files are written, although just the locations had failed to save, so the new
  // folder holds a complete project.
  EXPECT_EQ(other.Names().size(), kProjectFileCount);
  EXPECT_TRUE(dir.Names().empty());
}

TEST_F(SaveElsewhereTest, AnotherProjectsFilesAreReplacedOnlyWhenTheAuthorAgrees) {
  other.Write("Project.Loc", "theirs");
  const MessageBox replace =
      QuestionBox("The folder " + other.path().string() +
                      " already holds project files.\nReplace them with this project?",
                  "Project Folder");
  script.Box(Offer(), Answer::kYes);
  // Declining the replacement returns to the offer. Answering No there and No again to leaving
  // unsaved returns to it once more, so the folder dialog is opened twice in all.
  script.Box(replace, Answer::kNo);
  script.Box(Offer(), Answer::kNo);
  script.Box(kLetGo, Answer::kNo);  // not after all
  script.Box(Offer(), Answer::kYes);
  script.Box(replace, Answer::kYes);
  script.Box(InfoBox("The project was saved in " + other.path().string() + ".", "Project Folder"));
  chooser.answers = {other.path(), other.path()};
  OfferToSaveElsewhere(project, script, chooser);
  EXPECT_EQ(other.Read("Project.Loc"), project.locations.Serialize());
}

TEST_F(SaveElsewhereTest, AFolderThatFailsTooIsReportedAndTheOfferStands) {
  testing::RefusingFolderLayer both{other.path()};  // the other folder refuses as well
  // The failure remembered from SetUp still counts after the layer is changed, so the offer is
  // made.
  project.SetFileLayer(both);
  script.Box(Offer(), Answer::kYes);
  script.ErrorReport();
  script.Box(Offer(), Answer::kNo);
  // The failed attempt is reported and the offer repeated; agreeing to lose the changes is what
  // ends the loop.
  script.Box(kLetGo, Answer::kYes);
  chooser.answers = {other.path()};
  OfferToSaveElsewhere(project, script, chooser);
  EXPECT_TRUE(other.Names().empty());
}

// Another program working on the folder would save its own project over this one when it ends:
// the folder is refused, the holder named as the lock names it, before the replace question.
TEST_F(SaveElsewhereTest, AFolderThatAnotherProgramHoldsIsRefusedNamingTheHolder) {
  other.Write("Project.Loc", "theirs");
  const auto held = ProjectLock::Acquire(other.path(), "fablewright");
  ASSERT_TRUE(held.has_value());
  script.Box(Offer(), Answer::kYes);
  script.Box(MessageBox{"Another copy of Fablewright (process " + std::to_string(::getpid()) +
                            " fablewright) is already working on the project in\n" +
                            other.path().string() +
                            "\nTwo programs writing one project would write over each other's "
                            "work, so this one will not go on. Use the copy that is open, or "
                            "close it first.",
                        "Error", Icon::kError, Buttons::kOk});
  script.Box(Offer(), Answer::kNo);
  script.Box(kLetGo, Answer::kYes);
  chooser.answers = {other.path()};
  OfferToSaveElsewhere(project, script, chooser);
  EXPECT_EQ(other.Read("Project.Loc"), "theirs");
  EXPECT_FALSE(ProjectLock::Acquire(other.path(), "fablewright").has_value()) << "still held";
}

TEST_F(SaveElsewhereTest, NothingIsAskedWhenEverySaveWorkedAndTheStartUpTellsOnlyARefusal) {
  project.SetFileLayer(SystemFileLayer());
  // A successful save of the same file clears the remembered failure, so nothing is offered next.
  EXPECT_TRUE(project.Save(ProjectFile::kLocations));
  OfferToSaveElsewhere(project, script, chooser);
  EXPECT_FALSE(WarnIfFolderTakesNoSave(project, script));

  project.SetFileLayer(refusing);  // Project.Loc is there now, to be written over
  EXPECT_FALSE(WarnIfFolderTakesNoSave(project, script));
  // With true the layer also refuses to write over existing files. Without it the existing
  // Project.Loc could still be saved, and one file that can be saved is enough to hold back the
  // warning.
  testing::RefusingFolderLayer files_too(dir.path(), true);
  project.SetFileLayer(files_too);
  script.Box(WarningBox("The folder " + dir.path().string() +
                            " lets this program save none of the project's files, so changes "
                            "cannot be saved there.\nWhen the program ends, it will offer to save "
                            "the project into another folder.",
                        "Project Folder"));
  EXPECT_TRUE(WarnIfFolderTakesNoSave(project, script));
}

// Nothing can be written there, as was known at start-up: the shutdown tries no file, and its one
// box offers the other folder at once, naming this one by its whole path even when the program
// was started on a relative one.
TEST_F(SaveElsewhereTest, AFolderThatTakesNoSaveGetsTheOfferAtOnceInOneBox) {
  const std::filesystem::path relative = std::filesystem::relative(dir.path());
  ASSERT_TRUE(relative.is_relative());
  Project here{relative};
  testing::RefusingFolderLayer files_too(relative, true);
  here.SetFileLayer(files_too);
  here.locations.Append(MGameLocation{1, "A cellar", {}});
  ASSERT_FALSE(here.FolderTakesSaves());
  script.Box(QuestionBox("The folder " + dir.path().string() +
                             " lets this program save none of the project's files, so changes of "
                             "this session are not saved there.\nSave the whole project into "
                             "another folder?",
                         "Project Folder"),
             Answer::kYes);
  script.Box(InfoBox("The project was saved in " + other.path().string() + ".", "Project Folder"));
  chooser.answers = {other.path()};
  SaveAtShutdown(here, script, chooser);
  EXPECT_EQ(other.Read("Project.Loc"), here.locations.Serialize());
  EXPECT_TRUE(dir.Names().empty());
}

}  // namespace
}  // namespace fw
