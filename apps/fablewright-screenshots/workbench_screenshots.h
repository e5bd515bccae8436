#pragma once

#include <QString>

#include "analysis/windows/t_workbench.h"

namespace fw::qt {

// Pictures of the workbench with each of its panes in front, as TWorkbench-Index.png,
// TWorkbench-Problems.png and TWorkbench-Map.png in `dir`: the index filtered for a word, the
// problems with an entry that did not compile, the map around the start. False when one cannot
// be written.
bool SaveWorkbenchScreenshots(TWorkbench& workbench, const QString& dir);

}  // namespace fw::qt
