#include "shell/startup.h"

namespace fw {

void LoadProject(Project& project, Prompter& prompter, TraceLog& trace) {
  project.RemoveLeftoverTempFiles();
  for (ProjectFile file : kStartUpLoadOrder) {
    if (file == ProjectFile::kTables) trace.SetTraceEnabled(true);
    const Status loaded = project.Load(file, prompter);
    if (!loaded) ReportError(prompter, loaded.error().text);
  }
}

void SaveProject(Project& project, Prompter& prompter) {
  for (ProjectFile file : kShutdownSaveOrder) {
    const Status saved = project.Save(file);
    if (!saved) ReportError(prompter, saved.error().text);
  }
}

}  // namespace fw
