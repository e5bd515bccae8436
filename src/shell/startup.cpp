/*
 * Drives loading and saving from the one start-up table, walking it forwards to load and backwards
 * to save, with failures reported row by row.
 */
#include "shell/startup.h"

namespace fw {
namespace {

void RunCreationStep(const StartUpRow& row, Project& project, Prompter& prompter, TraceLog& trace) {
  // Tracing goes on before the row's load, so that load could already be traced.
  if (row.tracing == Tracing::kSwitchOn) trace.SetTraceEnabled(true);
  if (!row.load) return;
  const Status loaded = project.Load(*row.load, prompter);
  if (!loaded) ReportError(prompter, loaded.error().text);
}

}  // namespace

void LoadProject(Project& project, Prompter& prompter, TraceLog& trace, const WindowCreator& make) {
  project.RemoveLeftoverTempFiles();
  for (const StartUpRow& row : kStartUpTable) {
    // Calling an empty std::function would throw, hence the test.
    if (make) make(row.id);
    RunCreationStep(row, project, prompter, trace);
  }
}

void SaveProject(Project& project, Prompter& prompter) {
  // Backwards, the tables are written first and the settings last.
  for (auto row = kStartUpTable.rbegin(); row != kStartUpTable.rend(); ++row) {
    if (!row->save) continue;
    const Status saved = project.Save(*row->save);
    if (!saved) ReportError(prompter, saved.error().text);
  }
}

}  // namespace fw
