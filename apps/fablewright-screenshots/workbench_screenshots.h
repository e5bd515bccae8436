#pragma once

#include <QString>

#include "analysis/windows/t_workbench.h"
#include "database/project.h"
#include "history/edit_history.h"

namespace fw::qt {

// Pictures of the workbench with each of its panes in front, as TWorkbench-Index.png,
// TWorkbench-Problems.png and TWorkbench-Map.png in `dir`: the index filtered for a word, the
// problems with an entry that did not compile, the map around the start. False when one cannot
// be written.
bool SaveWorkbenchScreenshots(TWorkbench& workbench, const QString& dir);
// The History pane as TWorkbench-History.png after three edits, the last one undone; the edits
// are undone again afterwards, so the project is as it was.
bool SaveHistoryScreenshot(TWorkbench& workbench, EditHistory& history, Project& project,
                           const QString& dir);

}  // namespace fw::qt
