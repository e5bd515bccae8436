// fablewright: the desktop program, on the project files of the working folder or of the one
// folder given.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QSessionManager>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "end_signals.h"
#include "program.h"
#include "project_lock.h"
#include "shell/windows/program_icon.h"

namespace {

constexpr int kExitRefused = 2;

// A refusal before any window exists: on the terminal, and in a box when a person can see one.
int Refuse(const QString& text) {
  std::fprintf(stderr, "fablewright: %s\n", text.toLocal8Bit().constData());
  const QString platform = QGuiApplication::platformName();
  if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fablewright"), text);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
  }
  return kExitRefused;
}

// The folder given, else ~/Fablewright for a start from the desktop, else the working folder.
std::filesystem::path ProjectFolder(const QStringList& folders, bool from_desktop) {
  if (!folders.isEmpty()) return folders.front().toStdString();
  if (!from_desktop) return ".";
  const QString home = QDir::homePath() + QStringLiteral("/Fablewright");
  QDir().mkpath(home);
  return home.toStdString();
}

void NameTheProgram() {
  QCoreApplication::setApplicationName(QStringLiteral("fablewright"));
  QCoreApplication::setApplicationVersion(QStringLiteral("0.2"));
}

// The command line; answers the option that chooses ~/Fablewright.
QCommandLineOption Describe(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral(
      "Builds and test-plays a text adventure. Works on the project files of the folder given, "
      "or of the working folder."));
  parser.addHelpOption();
  parser.addVersionOption();
  // A desktop's menu starts programs in the home folder, which is nobody's project.
  const QCommandLineOption desktop(
      QStringLiteral("desktop"),
      QStringLiteral("Without a folder, work in ~/Fablewright (made when missing)."));
  parser.addOption(desktop);
  parser.addPositionalArgument(QStringLiteral("folder"),
                               QStringLiteral("The project folder (the working folder if none)."),
                               QStringLiteral("[folder]"));
  return desktop;
}

// --help and --version answer without a display.
void AnswerQuestionsWithoutWindows(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" ||
        arg == "--version") {
      QCoreApplication core(argc, argv);
      NameTheProgram();
      QCommandLineParser parser;
      Describe(parser);
      parser.process(core);  // prints the answer and ends the process
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  AnswerQuestionsWithoutWindows(argc, argv);
  QApplication app(argc, argv);
  NameTheProgram();
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.fablewright.Fablewright"));
  QApplication::setWindowIcon(fw::qt::ProgramIcon());
  // The debug window stays open after the main window closes; the main window ends the run.
  QApplication::setQuitOnLastWindowClosed(false);

  // Caught from the start, so that no signal between here and the first window ends the
  // process unsaved; it is acted on once the windows' event loop runs.
  std::unique_ptr<fw::desktop::DesktopProgram> program;
  const fw::desktop::EndSignals end_signals([&program] {
    if (program) program->RequestQuit();
  });

  QCommandLineParser parser;
  const QCommandLineOption desktop = Describe(parser);
  parser.process(app);
  const QStringList folders = parser.positionalArguments();
  if (folders.size() > 1) return Refuse(QStringLiteral("Give at most one project folder."));
  const std::filesystem::path dir = ProjectFolder(folders, parser.isSet(desktop));
  std::error_code error;
  if (!std::filesystem::is_directory(dir, error)) {
    return Refuse(QStringLiteral("The project folder %1 does not exist.")
                      .arg(QString::fromStdString(dir.string())));
  }

  auto lock = fw::desktop::ProjectLock::Acquire(dir);
  if (!lock) return Refuse(QString::fromStdString(lock.error()));

  program = std::make_unique<fw::desktop::DesktopProgram>(dir);
  QObject::connect(&app, &QGuiApplication::commitDataRequest, [&program](QSessionManager& manager) {
    const bool may_interact = manager.allowsInteraction();
    program->SaveForSessionEnd(may_interact);
    if (may_interact) manager.release();
  });
  program->Start();
  program->Run();
  program->Shutdown();
  return 0;
}
