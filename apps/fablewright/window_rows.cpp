#include "window_rows.h"

#include "program.h"

namespace fw::desktop {
namespace {

void CreateShellWindow(DesktopProgram& program, std::string_view window) {
  program.CreateShellWindow(window);
}

void CreateEditorWindow(DesktopProgram& program, std::string_view window) {
  program.CreateEditorWindow(window);
}

void CreatePlayWindow(DesktopProgram& program, std::string_view window) {
  program.CreatePlayWindow(window);
}

void CreateWorkbenchWindow(DesktopProgram& program, std::string_view window) {
  program.CreateWorkbenchWindow(window);
}

constexpr auto kShell = &CreateShellWindow;
constexpr auto kEditor = &CreateEditorWindow;
using PF = ProjectFile;

}  // namespace

const std::array<WindowRow, 29> kWindowRows = {{
    {"TMainMenu", kShell, PF::kSettings, PF::kSettings},
    {"TAddWordDlg", kEditor, {}, {}},
    {"TAboutBox", kShell, {}, {}},
    {"TVocabDlg", kEditor, PF::kVocabulary, {}},
    {"TViewVcbDlg", kEditor, {}, {}},
    {"TDelWordDlg", kEditor, {}, {}},
    {"TLocationDlg", kEditor, PF::kLocations, PF::kLocations},
    {"TChangeLocDlg", kEditor, {}, {}},
    {"TEnterNumberDlg", kEditor, {}, {}},
    {"TMessageDlg", kEditor, PF::kMessages, PF::kMessages},
    {"TObjectDlg", kEditor, PF::kObjects, PF::kObjects},
    {"TNewObjDlg", kEditor, {}, {}},
    {"TNoMoreMessagesDlg", kEditor, {}, {}},
    {"TClashDlg", kEditor, {}, {}},
    {"TConnectMenu", kEditor, {}, {}},
    {"TChngCnctDlg", kEditor, {}, {}},
    {"TIntMsgDlg", kEditor, PF::kIntMessages, PF::kIntMessages},
    {"TModifyMessage", kEditor, {}, {}},
    {"TNoMoreIntMsgsDlg", kEditor, {}, {}},
    {"TTestUnit", &CreatePlayWindow, {}, {}},
    {"TDebugWindow", kShell, {}, {}},
    {"TActDlg", kEditor, PF::kTables, PF::kTables},
    {"TViewInfoDlg", kEditor, {}, {}},
    {"TNewEntryDlg", kEditor, {}, {}},
    {"TEnterEntryDlg", kEditor, {}, {}},
    {"TMiscOpt", kShell, {}, {}},
    {"TMatchDialog", kEditor, {}, {}},
    {"TSaveToEmergencyFileDlg", kEditor, {}, {}},
    // Not one of the Parts' windows: the overview beside them, made once they all exist.
    {"TWorkbench", &CreateWorkbenchWindow, {}, {}},
}};

}  // namespace fw::desktop
