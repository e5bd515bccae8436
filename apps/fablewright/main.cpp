// fablewright: the desktop program, on the project files of the working folder or of the one
// folder given.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "common/command_line.h"
#include "core/project_lock.h"
#include "end_signals.h"
#include "program.h"
#include "shell/windows/program_icon.h"

namespace {

constexpr const char* kUsage = "usage: fablewright [--desktop] [folder]";

// A refusal before any window exists: on the terminal, and in a box when a person can see one.
int Refuse(const QString& text, int status) {
  std::fprintf(stderr, "fablewright: %s\n", text.toLocal8Bit().constData());
  const QString platform = QGuiApplication::platformName();
  if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fablewright"), text);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
  }
  return status;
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
  QCoreApplication::setApplicationVersion(QStringLiteral(FW_VERSION));
}

// The command line; answers the option that chooses ~/Fablewright.
QCommandLineOption Describe(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Builds and test-plays a text adventure. Works on the project files of the "
                     "folder given, or of the working folder.\n\n") +
      QString::fromStdString(
          fw::cli::ExitStatusText("the program was closed",
                                  "another copy of the program works on the project folder"))
          .trimmed());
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

// An option error: one line on the terminal, and the usage status.
int UsageError(const QString& text) {
  QString line = text;
  if (line.endsWith(u'.')) line.chop(1);
  std::fprintf(stderr, "fablewright: %s; %s\n", line.toLocal8Bit().constData(), kUsage);
  return fw::cli::kExitUsage;
}

// Reads the command line; answers the exit status when the run ends here.
std::optional<int> ParseOrEnd(QCommandLineParser& parser, const QStringList& arguments) {
  if (!parser.parse(arguments)) return UsageError(parser.errorText());
  if (parser.isSet(QStringLiteral("help"))) {
    // The program's own name in the usage line, not the path it was started by.
    QString help = parser.helpText();
    const qsizetype name_end = help.indexOf(u' ', 7);
    if (help.startsWith(QStringLiteral("Usage: ")) && name_end > 7) {
      help.replace(7, name_end - 7, QStringLiteral("fablewright"));
    }
    std::fputs(help.toLocal8Bit().constData(), stdout);
    return fw::cli::kExitOk;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    std::printf("%s\n", fw::cli::VersionLine("fablewright").c_str());
    return fw::cli::kExitOk;
  }
  return std::nullopt;
}

// --help, --version and option errors answer without a display, unless an argument may be one
// of Qt's own single-dash options (-platform, -style...), which only the windows' start takes.
void AnswerBeforeWindows(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.size() > 2 && arg[0] == '-' && arg[1] != '-') return;
  }
  QCoreApplication core(argc, argv);
  NameTheProgram();
  QCommandLineParser parser;
  Describe(parser);
  if (const auto end = ParseOrEnd(parser, core.arguments())) std::exit(*end);
}

}  // namespace

int main(int argc, char** argv) {
  AnswerBeforeWindows(argc, argv);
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
  if (const auto end = ParseOrEnd(parser, app.arguments())) return *end;
  const QStringList folders = parser.positionalArguments();
  if (folders.size() > 1)
    return Refuse(QStringLiteral("Give at most one project folder."), fw::cli::kExitUsage);
  const std::filesystem::path dir = ProjectFolder(folders, parser.isSet(desktop));
  std::error_code error;
  if (!std::filesystem::is_directory(dir, error)) {
    return Refuse(QStringLiteral("The project folder %1 does not exist.")
                      .arg(QString::fromStdString(dir.string())),
                  fw::cli::kExitUsage);
  }

  auto lock = fw::ProjectLock::Acquire(dir);
  if (!lock) return Refuse(QString::fromStdString(lock.error()), fw::cli::kExitFailed);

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
