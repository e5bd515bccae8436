// How the program starts on damaged files and ends: every way of ending writes the project in
// the shutdown's order, a failure is reported and the next file is written, and a second copy
// on the same folder is refused.
#include <gmock/gmock.h>
#include <signal.h>

#include <QCloseEvent>
#include <QProcess>
#include <filesystem>
#include <utility>

#include "database/bytes.h"
#include "desktop_fixture.h"
#include "project_lock.h"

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
  std::function<void()> answer_next = [&] {
    WhenModal([&](QWidget* box) {
      reported.push_back(qobject_cast<QMessageBox*>(box)->text().toStdString());
      testing::Press(box, QStringLiteral("OK"));
      // After the press, as the next box may take the place of this one in memory.
      if (reported.size() < order.size()) answer_next();
    });
  };
  answer_next();
  Exit();
  ASSERT_EQ(reported.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_THAT(reported[i], HasSubstr(order[i]));
}

TEST_F(ProgramEndTest, OneFileThatCannotBeWrittenDoesNotStopTheOthers) {
  StartOnSample();
  std::filesystem::remove(dir / "Project.Obj");
  std::filesystem::create_directory(dir / "Project.Obj");
  program->project().settings.MaxWeight = 77;
  SeenBox seen;
  AnswerBox("OK", &seen);
  Exit();
  EXPECT_THAT(seen.text, HasSubstr("Project.Obj"));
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
    auto first = desktop::ProjectLock::Acquire(dir.path());
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->Held());
    auto second = desktop::ProjectLock::Acquire(dir.path());
    ASSERT_FALSE(second.has_value());
    EXPECT_THAT(second.error(), HasSubstr("Another copy of Fablewright (process "));
    EXPECT_THAT(second.error(), HasSubstr(dir.path().string()));
  }
  EXPECT_FALSE(dir.Has(desktop::ProjectLock::kFileName));
  // A lock file left by a copy that crashed holds nobody off: the kernel let go of its lock.
  dir.Write(desktop::ProjectLock::kFileName, "99999\n");
  EXPECT_TRUE(desktop::ProjectLock::Acquire(dir.path()).has_value());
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
    return QTest::qWaitFor([this] { return dir.Has(desktop::ProjectLock::kFileName); }, 20000);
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
    EXPECT_FALSE(dir.Has(desktop::ProjectLock::kFileName)) << signal;
  }
}

}  // namespace
}  // namespace fw
