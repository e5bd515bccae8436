// How the program starts on damaged files and ends: every way of ending writes the project in
// the shutdown's order, a failure is reported and the next file is written, and a second copy
// on the same folder is refused.
#include <gmock/gmock.h>
#include <signal.h>
#include <unistd.h>

#include <QCloseEvent>
#include <QProcess>
#include <filesystem>
#include <utility>

#include "core/faulty_file_layer.h"
#include "core/project_lock.h"
#include "core/user_folders_here.h"
#include "database/bytes.h"
#include "desktop_fixture.h"

namespace fw {
namespace {

using testing::AnswerBox;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::Le;
using testing::SeenBox;
using ::testing::StartsWith;
using testing::WhenModal;

using ProgramEndTest = testing::DesktopTest;

// Answers the message boxes that open one after another, in order, noting each.
void AnswerBoxes(std::vector<SeenBox>* seen, std::vector<QString> answers) {
  if (answers.empty()) return;
  WhenModal([seen, answers](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr) << w->objectName().toStdString();
    seen->push_back(testing::Read(box));
    AnswerBoxes(seen, {answers.begin() + 1, answers.end()});
    testing::Press(box, answers.front());
  });
}

class OneFolder final : public FolderChooser {
 public:
  explicit OneFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::optional<std::filesystem::path> ChooseFolder(const std::string&,
                                                    const std::filesystem::path&) override {
    ++asked;
    return folder_;
  }
  int asked = 0;

 private:
  std::filesystem::path folder_;
};

const char* const kSampleFiles[] = {"PROJECT.MSC",           "Project.Int", "Project.Loc",
                                    "Project.Msg",           "Project.Obj", "Project.Tab",
                                    "Project.Vocabulary.FBW"};

TEST_F(ProgramEndTest, ExitWritesBackWhatWasReadByteForByteAndLeavesTheVocabularyAlone) {
  StartOnSample();
  const auto vocabulary_time = std::filesystem::last_write_time(dir / "Project.Vocabulary.FBW");
  Exit();
  for (const char* name : kSampleFiles) {
    EXPECT_EQ(dir.Read(name), SampleFile(name)) << name;
  }
  EXPECT_EQ(std::filesystem::last_write_time(dir / "Project.Vocabulary.FBW"), vocabulary_time);
}

// A folder that takes no new file: the files there are written over in place, and what cannot
// be saved there goes, whole, into another folder the author picks at the end.
TEST_F(ProgramEndTest, AFolderThatTakesNoNewFileLosesNothing) {
  testing::RefusingFolderLayer refusing(dir.path());
  dir.Write("PROJECT.MSC", Le(0) + Le(0) + Le(0));
  program = std::make_unique<desktop::DesktopProgram>(dir.path());
  program->project().SetFileLayer(refusing);
  std::vector<SeenBox> seen;
  // The missing Project.Int cannot be written; start-up goes on with the defaults.
  AnswerBoxes(&seen, {"OK"});
  program->Start();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, "Error");
  program->project().settings = {5, 3, 100};
  program->project().locations.Append(MGameLocation{5, "A cellar", {}});
  testing::ScratchDir other;
  OneFolder chooser(other.path());
  program->SetFolderChooser(chooser);
  seen.clear();
  // Five files cannot be made, one after another; then the offer, and the box that says where
  // the project went.
  AnswerBoxes(&seen, {"OK", "OK", "OK", "OK", "OK", "Yes", "OK"});
  Exit();
  EXPECT_EQ(dir.Read("PROJECT.MSC"), Le(5) + Le(3) + Le(100));  // written in place
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"PROJECT.MSC"});
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_THAT(seen[5].text, HasSubstr("Save the whole project into another folder?"));
  EXPECT_EQ(seen[6].text, "The project was saved in " + other.path().string() + ".");
  EXPECT_EQ(chooser.asked, 1);
  EXPECT_EQ(other.Read("PROJECT.MSC"), Le(5) + Le(3) + Le(100));
  EXPECT_EQ(other.Read("Project.Loc"), program->project().locations.Serialize());
  EXPECT_EQ(other.Names().size(), kProjectFileCount);
}

TEST_F(ProgramEndTest, AFolderThatTakesNoSaveAtAllIsToldOnceAtStartUp) {
  testing::RefusingFolderLayer refusing(dir.path(), true);
  dir.Write("PROJECT.MSC", Le(0) + Le(0) + Le(0));
  program = std::make_unique<desktop::DesktopProgram>(dir.path());
  program->project().SetFileLayer(refusing);
  std::vector<SeenBox> seen;
  AnswerBoxes(&seen, {"OK", "OK"});
  program->Start();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].caption, "Project Folder");
  EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
  EXPECT_THAT(seen[0].text, HasSubstr("lets this program save none of the project's files"));
  EXPECT_EQ(seen[1].caption, "Error");  // the missing Project.Int
  EXPECT_TRUE(program->main_window()->isVisible());
  seen.clear();
  // No file is tried: one box offers another folder at once; the author lets the changes go,
  // asked twice.
  AnswerBoxes(&seen, {"No", "Yes"});
  Exit();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_THAT(seen[0].text, HasSubstr("The folder " + dir.path().string() + " lets"));
  EXPECT_THAT(seen[0].text, HasSubstr("Save the whole project into another folder?"));
  EXPECT_THAT(seen[1].text, HasSubstr("will be lost"));
}

TEST_F(ProgramEndTest, ADamagedSettingsFileIsReportedAndStartUpGoesOn) {
  dir.Write("PROJECT.MSC", Le(5) + "\x03");
  dir.Write("Project.Loc", "");
  SeenBox seen;
  AnswerBox("OK", &seen);
  Start();
  EXPECT_EQ(seen.caption, "Error");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttons, "OK");
  EXPECT_THAT(seen.text, StartsWith("PROJECT.MSC"));
  EXPECT_TRUE(program->main_window()->isVisible());
  const GameSettings& settings = program->project().settings;
  EXPECT_EQ(settings.StartLocation, 5);
  EXPECT_EQ(settings.MaxObjects, 0);
  Exit();
  EXPECT_EQ(dir.Read("PROJECT.MSC"), Le(5) + Le(0) + Le(0));
  EXPECT_EQ(dir.Read("PROJECT.MSC.damaged"), Le(5) + "\x03");
}

// Each file replaced by a folder cannot be written; the reports come in the order of writing.
TEST_F(ProgramEndTest, EachFileThatCannotBeWrittenIsReportedInTheShutdownsOrder) {
  Start();
  const std::vector<std::string> order = {"Project.Tab", "Project.Int", "Project.Obj",
                                          "Project.Msg", "Project.Loc", "PROJECT.MSC"};
  for (const std::string& name : order) {
    std::filesystem::remove(dir / name);
    std::filesystem::create_directory(dir / name);
  }
  std::vector<std::string> reported;
  std::vector<SeenBox> offer;
  std::function<void()> answer_next = [&] {
    WhenModal([&](QWidget* box) {
      reported.push_back(qobject_cast<QMessageBox*>(box)->text().toStdString());
      testing::Press(box, QStringLiteral("OK"));
      // After the press, as the next box may take the place of this one in memory.
      if (reported.size() < order.size()) answer_next();
      // Then the offer to save the project elsewhere, declined.
      if (reported.size() == order.size()) AnswerBoxes(&offer, {"No", "Yes"});
    });
  };
  answer_next();
  Exit();
  EXPECT_EQ(offer.size(), 2u);
  ASSERT_EQ(reported.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_THAT(reported[i], HasSubstr(order[i]));
}

TEST_F(ProgramEndTest, OneFileThatCannotBeWrittenDoesNotStopTheOthers) {
  StartOnSample();
  std::filesystem::remove(dir / "Project.Obj");
  std::filesystem::create_directory(dir / "Project.Obj");
  program->project().settings.MaxWeight = 77;
  std::vector<SeenBox> seen;
  AnswerBoxes(&seen, {"OK", "No", "Yes"});  // the failure, then the offer to save elsewhere
  Exit();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_THAT(seen[0].text, HasSubstr("Project.Obj"));
  EXPECT_EQ(dir.Read("PROJECT.MSC").substr(4), Le(77));
  EXPECT_EQ(dir.Read("Project.Loc"), SampleFile("Project.Loc"));
}

// What a window manager sends for its close button, Alt+F4 or a close from the task bar.
TEST_F(ProgramEndTest, ACloseFromTheDesktopSavesLikeExit) {
  Start();
  program->project().settings.StartLocation = 12;
  QCloseEvent close;
  QApplication::sendEvent(program->main_window()->windowHandle(), &close);
  program->Run();
  program->Shutdown();
  EXPECT_EQ(dir.Read("PROJECT.MSC"), Le(12) + Le(0) + Le(0));
  EXPECT_TRUE(dir.Has("Project.Tab"));
}

// A signal while a box is open: the box goes as Esc would, and the project is written.
TEST_F(ProgramEndTest, AQuitRequestClosesTheOpenBoxesAndSaves) {
  Start();
  program->project().settings.MaxObjects = 4;
  WhenModal([&](QWidget*) { program->RequestQuit(); });
  Click("TestButton");  // the refusal box, open when the request comes
  program->Run();
  program->Shutdown();
  EXPECT_FALSE(program->main_window());
  EXPECT_EQ(dir.Read("PROJECT.MSC"), Le(0) + Le(4) + Le(0));
}

TEST_F(ProgramEndTest, TheSessionsEndWritesTheProjectAtOnceWithoutBoxes) {
  Start();
  program->project().settings.StartLocation = 3;
  std::filesystem::create_directory(dir / "Project.Tab");
  program->SaveForSessionEnd(false);  // a box here would fail the test: nobody answers it
  EXPECT_EQ(dir.Read("PROJECT.MSC"), Le(3) + Le(0) + Le(0));
  EXPECT_TRUE(program->main_window()->isVisible());
  std::filesystem::remove(dir / "Project.Tab");
}

TEST(ProjectLock, OneHolderAtATimeAndNoneAfterItEnds) {
  testing::ScratchDir dir;
  {
    auto first = ProjectLock::Acquire(dir.path());
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->Held());
    auto second = ProjectLock::Acquire(dir.path());
    ASSERT_FALSE(second.has_value());
    EXPECT_THAT(second.error(), HasSubstr("Another copy of Fablewright (process "));
    EXPECT_THAT(second.error(), HasSubstr(dir.path().string()));
  }
  EXPECT_FALSE(dir.Has(ProjectLock::kFileName));
  // A lock file left by a copy that crashed holds nobody off: the kernel let go of its lock.
  dir.Write(ProjectLock::kFileName, "99999\n");
  EXPECT_TRUE(ProjectLock::Acquire(dir.path()).has_value());
}

// The real program in its own process, as the desktop starts it.
class RunningProgram : public ::testing::Test {
 protected:
  void StartProgram(QProcess& process) const {
    StartProgram(process, {QString::fromStdString(dir.path().string())});
  }
  static void StartProgram(QProcess& process, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(FW_DESKTOP_BINARY), args);
    ASSERT_TRUE(process.waitForStarted());
  }
  // The lock is taken before the windows are made; the main window follows within moments.
  bool Running() const {
    return QTest::qWaitFor([this] { return dir.Has(ProjectLock::kFileName); }, 20000);
  }

  testing::ScratchDir dir;
};

TEST_F(RunningProgram, ASecondCopyOnTheSameFolderIsRefused) {
  QProcess first;
  StartProgram(first);
  ASSERT_TRUE(Running());
  QProcess second;
  StartProgram(second);
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitCode(), 1);
  EXPECT_THAT(second.readAllStandardError().toStdString(), HasSubstr("is already working on"));
  first.terminate();
  ASSERT_TRUE(first.waitForFinished(20000));
  EXPECT_EQ(first.exitCode(), 0);
}

// A folder that takes no new file has no lock of its own; the one in the runtime folder keeps
// the second copy out. Only where the permissions stop this user (not root): the same in
// process, through the file layer, is ProjectLockTest's.
TEST_F(RunningProgram, ASecondCopyOnAFolderThatTakesNoNewFileIsRefused) {
  testing::UserFoldersHere folders;  // the programs started inherit it
  dir.Write("PROJECT.MSC", Le(0) + Le(0) + Le(0));
  std::filesystem::permissions(dir.path(), std::filesystem::perms(0555));
  const bool refuses = ::access(dir.path().c_str(), W_OK) != 0;
  if (!refuses) {
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    GTEST_SKIP() << "this user writes into read-only folders";
  }
  QProcess first;
  StartProgram(first);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        std::error_code ec;
        return std::filesystem::exists(folders.Runtime(), ec) &&
               !std::filesystem::is_empty(folders.Runtime(), ec);
      },
      20000));
  QProcess second;
  StartProgram(second);
  EXPECT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitCode(), 1);
  EXPECT_THAT(second.readAllStandardError().toStdString(), HasSubstr("is already working on"));
  // Its shutdown would offer another folder for the files it could not save: not waited for.
  first.kill();
  EXPECT_TRUE(first.waitForFinished(20000));
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
  EXPECT_FALSE(dir.Has(ProjectLock::kFileName));
}

TEST_F(RunningProgram, AFolderThatIsNoneOrTwoFoldersAreRefused) {
  const QString here = QString::fromStdString(dir.path().string());
  const std::pair<QStringList, std::string> cases[] = {
      {{here + QStringLiteral("/missing")}, "does not exist"},
      {{here, here}, "at most one project folder"},
  };
  for (const auto& [args, text] : cases) {
    QProcess program;
    StartProgram(program, args);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 2) << text;
    EXPECT_THAT(program.readAllStandardError().toStdString(), HasSubstr(text));
  }
  EXPECT_TRUE(dir.Names().empty());  // nothing written anywhere
}

TEST_F(RunningProgram, EachEndingSignalSavesTheProject) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    std::filesystem::remove(dir / "PROJECT.MSC");
    QProcess program;
    StartProgram(program);
    ASSERT_TRUE(Running());
    ::kill(static_cast<pid_t>(program.processId()), signal);
    ASSERT_TRUE(program.waitForFinished(20000)) << signal;
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << signal;
    EXPECT_EQ(program.exitCode(), 0) << signal;
    EXPECT_EQ(dir.Read("PROJECT.MSC"), Le(0) + Le(0) + Le(0)) << signal;
    EXPECT_FALSE(dir.Has(ProjectLock::kFileName)) << signal;
  }
}

}  // namespace
}  // namespace fw
