#include "program.h"

#include <QApplication>
#include <cstdio>

#include "core/windows/application_title.h"
#include "core/windows/qt_text.h"
#include "window_rows.h"

namespace fw::desktop {
namespace {

// Boxes nobody can answer, while the desktop session ends, go to the standard error.
class StderrPrompter final : public Prompter {
 public:
  Answer Show(const MessageBox& box) override {
    std::fprintf(stderr, "fablewright: %s: %s\n", box.caption.c_str(), box.text.c_str());
    return box.buttons == Buttons::kYesNo ? Answer::kNo : Answer::kOk;
  }
};

// The editor window each editor button of the main window opens.
constexpr std::pair<ShellWindow, std::string_view> kEditorOpeners[] = {
    {ShellWindow::kVocabulary, "TVocabDlg"}, {ShellWindow::kLocations, "TLocationDlg"},
    {ShellWindow::kObjects, "TObjectDlg"},   {ShellWindow::kConnections, "TConnectMenu"},
    {ShellWindow::kMessages, "TMessageDlg"}, {ShellWindow::kInternalMessages, "TIntMsgDlg"},
    {ShellWindow::kActions, "TActDlg"},
};

}  // namespace

DesktopProgram::DesktopProgram(std::filesystem::path dir)
    : project_(std::move(dir)),
      trace_([this] { return debug_ ? debug_->VisibleLines() : 0; }),
      menu_(project_, prompter_, trace_, host_),
      editors_(project_, prompter_, trace_) {
  for (const auto& [button, window] : kEditorOpeners) {
    host_.SetOpener(button, [this, window] { editors_.RunModal(window); });
  }
  modal_closer_.setInterval(0);
  QObject::connect(&modal_closer_, &QTimer::timeout, [this] { CloseModalWindow(); });
}

DesktopProgram::~DesktopProgram() { Shutdown(); }

void DesktopProgram::Start() {
  SetApplicationTitle(FromBytes(fw::TMainMenu::kApplicationTitle));
  // What saves killed half way left behind would otherwise pile up in the folder.
  project_.RemoveLeftoverTempFiles();
  WarnIfFolderTakesNoSave(project_, prompter_);
  for (const WindowRow& row : kWindowRows) {
    if (row.create) row.create(*this, row.window);
    if (!row.load) continue;
    const Status loaded = project_.Load(*row.load, prompter_);
    if (!loaded) ReportError(prompter_, loaded.error().text);
  }
  if (main_ && !run_over_) main_->show();
}

template <typename Window, typename... Args>
Window* DesktopProgram::Own(std::string_view name, Args&&... args) {
  auto window = std::make_unique<Window>(std::forward<Args>(args)...);
  Window* const raw = window.get();
  windows_.push_back(std::move(window));
  created_.push_back(name);
  return raw;
}

void DesktopProgram::CreateShellWindow(std::string_view window) {
  if (window == "TMainMenu") {
    main_ = Own<qt::TMainMenu>(window, menu_);
    main_->SetOnClose([this] { EndRun(); });
    host_.SetMainWindow(main_);
  } else if (window == "TAboutBox") {
    host_.SetAboutBox(Own<qt::TAboutBox>(window, main_));
  } else if (window == "TDebugWindow") {
    debug_ = Own<qt::TDebugWindow>(window, trace_);
    host_.SetDebugWindow(debug_);
  } else if (window == "TMiscOpt") {
    host_.SetMiscOpt(Own<qt::TMiscOpt>(window, main_));
  }
}

void DesktopProgram::CreateEditorWindow(std::string_view window) {
  if (editors_.Create(window)) created_.push_back(window);
}

void DesktopProgram::CreatePlayWindow(std::string_view window) {
  qt::TTestUnit* play = Own<qt::TTestUnit>(window, project_, trace_, main_);
  host_.SetOpener(ShellWindow::kPlay, [play] { play->Run(); });
}

void DesktopProgram::Run() {
  if (run_over_) return;
  QEventLoop loop;
  loop_ = &loop;
  loop.exec();
  loop_ = nullptr;
}

void DesktopProgram::EndRun() {
  run_over_ = true;
  if (loop_) loop_->quit();
}

void DesktopProgram::RequestQuit() {
  modal_closer_.start();
  if (main_ && main_->isVisible()) {
    main_->close();
  } else {
    EndRun();
  }
}

void DesktopProgram::CloseModalWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->close();
  } else if (run_over_ && !loop_) {
    modal_closer_.stop();
  }
}

void DesktopProgram::SaveProjectFiles(Prompter& prompter) {
  for (auto row = kWindowRows.rbegin(); row != kWindowRows.rend(); ++row) {
    if (!row->save) continue;
    const Status saved = project_.Save(*row->save);
    if (!saved) ReportError(prompter, saved.error().text);
  }
}

void DesktopProgram::SaveForSessionEnd(bool may_interact) {
  StderrPrompter to_stderr;
  SaveProjectFiles(may_interact ? static_cast<Prompter&>(prompter_) : to_stderr);
}

void DesktopProgram::Shutdown() {
  if (shut_down_) return;
  shut_down_ = true;
  run_over_ = true;
  modal_closer_.stop();
  SaveProjectFiles(prompter_);
  OfferToSaveElsewhere(project_, prompter_, *chooser_);
  host_ = qt::QtShellHost{};
  debug_ = nullptr;
  main_ = nullptr;
  while (!windows_.empty()) windows_.pop_back();
}

}  // namespace fw::desktop
