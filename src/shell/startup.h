#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "core/prompter.h"
#include "database/project.h"
#include "shell/trace_log.h"

namespace fw {

// Every window of the program, in the order of creation at start-up. Each has one row in
// kStartUpTable, at its own place.
enum class WindowId {
  kMainMenu,
  kAddWordDlg,
  kAboutBox,
  kVocabDlg,
  kViewVcbDlg,
  kDelWordDlg,
  kLocationDlg,
  kChangeLocDlg,
  kEnterNumberDlg,
  kMessageDlg,
  kObjectDlg,
  kNewObjDlg,
  kNoMoreMessagesDlg,
  kClashDlg,
  kConnectMenu,
  kChngCnctDlg,
  kIntMsgDlg,
  kModifyMessage,
  kNoMoreIntMsgsDlg,
  kTestUnit,
  kDebugWindow,
  kActDlg,
  kViewInfoDlg,
  kNewEntryDlg,
  kEnterEntryDlg,
  kMiscOpt,
  kMatchDialog,
  kSaveToEmergencyFileDlg,
  kWorkbench,  // the overview beside the editors
  kLast = kWorkbench,
};

// What a window's creation does to the debug trace.
enum class Tracing { kUnchanged, kSwitchOn };

// One window: what its creation loads and does to tracing, and what its destruction writes.
struct StartUpRow {
  WindowId id;
  std::string_view name;  // the window's class, which is also its objectName
  std::optional<ProjectFile> load = std::nullopt;
  std::optional<ProjectFile> save = std::nullopt;
  Tracing tracing = Tracing::kUnchanged;
};

// The windows are created from the first row on and destroyed from the last. The vocabulary
// is never saved here: only its editor saves it. Trace lines before the debug window's row
// are dropped.
inline constexpr std::array kStartUpTable = {
    StartUpRow{WindowId::kMainMenu, "TMainMenu", ProjectFile::kSettings, ProjectFile::kSettings},
    StartUpRow{WindowId::kAddWordDlg, "TAddWordDlg"},
    StartUpRow{WindowId::kAboutBox, "TAboutBox"},
    StartUpRow{WindowId::kVocabDlg, "TVocabDlg", ProjectFile::kVocabulary},
    StartUpRow{WindowId::kViewVcbDlg, "TViewVcbDlg"},
    StartUpRow{WindowId::kDelWordDlg, "TDelWordDlg"},
    StartUpRow{WindowId::kLocationDlg, "TLocationDlg", ProjectFile::kLocations,
               ProjectFile::kLocations},
    StartUpRow{WindowId::kChangeLocDlg, "TChangeLocDlg"},
    StartUpRow{WindowId::kEnterNumberDlg, "TEnterNumberDlg"},
    StartUpRow{WindowId::kMessageDlg, "TMessageDlg", ProjectFile::kMessages,
               ProjectFile::kMessages},
    StartUpRow{WindowId::kObjectDlg, "TObjectDlg", ProjectFile::kObjects, ProjectFile::kObjects},
    StartUpRow{WindowId::kNewObjDlg, "TNewObjDlg"},
    StartUpRow{WindowId::kNoMoreMessagesDlg, "TNoMoreMessagesDlg"},
    StartUpRow{WindowId::kClashDlg, "TClashDlg"},
    StartUpRow{WindowId::kConnectMenu, "TConnectMenu"},
    StartUpRow{WindowId::kChngCnctDlg, "TChngCnctDlg"},
    StartUpRow{WindowId::kIntMsgDlg, "TIntMsgDlg", ProjectFile::kIntMessages,
               ProjectFile::kIntMessages},
    StartUpRow{WindowId::kModifyMessage, "TModifyMessage"},
    StartUpRow{WindowId::kNoMoreIntMsgsDlg, "TNoMoreIntMsgsDlg"},
    StartUpRow{WindowId::kTestUnit, "TTestUnit"},
    StartUpRow{WindowId::kDebugWindow, "TDebugWindow", std::nullopt, std::nullopt,
               Tracing::kSwitchOn},
    StartUpRow{WindowId::kActDlg, "TActDlg", ProjectFile::kTables, ProjectFile::kTables},
    StartUpRow{WindowId::kViewInfoDlg, "TViewInfoDlg"},
    StartUpRow{WindowId::kNewEntryDlg, "TNewEntryDlg"},
    StartUpRow{WindowId::kEnterEntryDlg, "TEnterEntryDlg"},
    StartUpRow{WindowId::kMiscOpt, "TMiscOpt"},
    StartUpRow{WindowId::kMatchDialog, "TMatchDialog"},
    StartUpRow{WindowId::kSaveToEmergencyFileDlg, "TSaveToEmergencyFileDlg"},
    StartUpRow{WindowId::kWorkbench, "TWorkbench"},
};
inline constexpr std::size_t kWindowCount = kStartUpTable.size();

constexpr std::size_t WindowIndex(WindowId id) { return static_cast<std::size_t>(id); }

// Each id has its row at its own place, so an id finds its row at once.
constexpr bool EachRowAtItsPlace() {
  for (std::size_t i = 0; i < kWindowCount; ++i) {
    if (WindowIndex(kStartUpTable[i].id) != i) return false;
  }
  return true;
}
static_assert(EachRowAtItsPlace(), "the rows must follow the order of WindowId");
static_assert(kWindowCount == WindowIndex(WindowId::kLast) + 1, "every WindowId needs its row");

constexpr const StartUpRow& RowOf(WindowId id) { return kStartUpTable[WindowIndex(id)]; }

// Makes the window of a row; the start-up without windows makes none.
using WindowCreator = std::function<void(WindowId)>;

// Clears away what killed saves left behind, then walks the table: each row's window is made,
// then its creation step runs (tracing, then the load). A failed load is shown through the
// general error report and the start-up goes on with the next row.
void LoadProject(Project& project, Prompter& prompter, TraceLog& trace,
                 const WindowCreator& make = nullptr);

// Writes the files of the destruction steps, last row first, whether or not anything
// changed; a failure is shown the same way and the next file is written all the same.
void SaveProject(Project& project, Prompter& prompter);

}  // namespace fw
