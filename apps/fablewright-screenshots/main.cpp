// fablewright-screenshots DIR [PROJECT]: runs the desktop program on a copy of a project (the
// sample game unless one is given) and saves a picture of each window into DIR.
// fablewright-screenshots --guide DIR: the pictures of the author's guide (docs/guide/).
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>

#include "editor_screenshots.h"
#include "guide_pictures.h"
#include "history_hookup.h"
#include "live_screenshots.h"
#include "play_screenshots.h"
#include "program.h"
#include "shell/windows/program_icon.h"
#include "shell_screenshots.h"
#include "transcripts_screenshots.h"
#include "workbench_screenshots.h"

namespace {

// The program writes the project back when it ends, so it works on a copy.
bool CopyProject(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(from, error)) {
    if (!entry.is_regular_file()) continue;
    std::filesystem::copy_file(entry.path(), to / entry.path().filename(), error);
    if (error) return false;
  }
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(fw::qt::ProgramIcon());
  // A steady text cursor: a picture taken on a busy machine shows it as a quick one does.
  QApplication::setCursorFlashTime(0);
  const QStringList args = QApplication::arguments();
  if (args.size() == 3 && args.at(1) == QLatin1String("--guide")) {
    return fw::guide::SaveGuidePictures(args.at(2)) ? 0 : 1;
  }
  if (args.size() < 2 || args.size() > 3) {
    std::fprintf(stderr, "usage: fablewright-screenshots DIR [PROJECT] | --guide DIR\n");
    return 2;
  }
  const QString out = args.at(1);
  const std::filesystem::path project = args.size() == 3
                                            ? std::filesystem::path(args.at(2).toStdString())
                                            : std::filesystem::path(FW_SAMPLE_DIR);
  QTemporaryDir work;
  if (!QDir().mkpath(out) || !work.isValid() || !CopyProject(project, work.path().toStdString())) {
    std::fprintf(stderr, "fablewright-screenshots: cannot prepare %s or copy %s\n",
                 out.toLocal8Bit().constData(), project.c_str());
    return 1;
  }

  fw::desktop::DesktopProgram program(work.path().toStdString());
  program.Start();
  QApplication::processEvents();
  bool saved = fw::qt::SaveShellScreenshots(program.host(), program.project(), out);
  saved &= fw::qt::SavePlayScreenshots(program.project(), out);
  saved &= fw::qt::SaveEditorScreenshots(program.editors(), out);
  if (fw::qt::TWorkbench* workbench = program.workbench()) {
    saved &= fw::qt::SaveWorkbenchScreenshots(*workbench, out);
    if (fw::desktop::HistoryHookup* edits = program.history()) {
      saved &= fw::qt::SaveHistoryScreenshot(*workbench, edits->history(), program.project(), out);
    }
  }
  saved &= fw::qt::SaveTranscriptsScreenshots(program.project(), out);
  saved &= fw::qt::SaveLiveScreenshot(program.project(), out);
  program.Shutdown();
  if (!saved) std::fprintf(stderr, "fablewright-screenshots: a picture could not be saved\n");
  return saved ? 0 : 1;
}
