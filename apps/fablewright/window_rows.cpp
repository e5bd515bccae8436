#include "window_rows.h"

#include "program.h"

namespace fw::desktop {
namespace {

void CreateShellWindow(DesktopProgram& program, std::string_view window) {
  program.CreateShellWindow(window);
}

void CreatePlayWindow(DesktopProgram& program, std::string_view window) {
  program.CreatePlayWindow(window);
}

constexpr auto kShell = &CreateShellWindow;
using PF = ProjectFile;

}  // namespace

// Windows of other layers join at their rows as they are built.
const std::array<WindowRow, 28> kWindowRows = {{
    {"TMainMenu", kShell, PF::kSettings, PF::kSettings},
    {"TAddWordDlg", nullptr, {}, {}},
    {"TAboutBox", kShell, {}, {}},
    {"TVocabDlg", nullptr, PF::kVocabulary, {}},
    {"TViewVcbDlg", nullptr, {}, {}},
    {"TDelWordDlg", nullptr, {}, {}},
    {"TLocationDlg", nullptr, PF::kLocations, PF::kLocations},
    {"TChangeLocDlg", nullptr, {}, {}},
    {"TEnterNumberDlg", nullptr, {}, {}},
    {"TMessageDlg", nullptr, PF::kMessages, PF::kMessages},
    {"TObjectDlg", nullptr, PF::kObjects, PF::kObjects},
    {"TNewObjDlg", nullptr, {}, {}},
    {"TNoMoreMessagesDlg", nullptr, {}, {}},
    {"TClashDlg", nullptr, {}, {}},
    {"TConnectMenu", nullptr, {}, {}},
    {"TChngCnctDlg", nullptr, {}, {}},
    {"TIntMsgDlg", nullptr, PF::kIntMessages, PF::kIntMessages},
    {"TModifyMessage", nullptr, {}, {}},
    {"TNoMoreIntMsgsDlg", nullptr, {}, {}},
    {"TTestUnit", &CreatePlayWindow, {}, {}},
    {"TDebugWindow", kShell, {}, {}},
    {"TActDlg", nullptr, PF::kTables, PF::kTables},
    {"TViewInfoDlg", nullptr, {}, {}},
    {"TNewEntryDlg", nullptr, {}, {}},
    {"TEnterEntryDlg", nullptr, {}, {}},
    {"TMiscOpt", kShell, {}, {}},
    {"TMatchDialog", nullptr, {}, {}},
    {"TSaveToEmergencyFileDlg", nullptr, {}, {}},
}};

}  // namespace fw::desktop
