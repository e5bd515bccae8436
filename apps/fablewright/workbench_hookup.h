#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "analysis/speller.h"
#include "database/open_target.h"
#include "database/project.h"
#include "editors/open_at_record.h"
#include "editors/windows/editor_windows.h"
#include "interpreter/windows/test_unit.h"
#include "shell/main_menu.h"

namespace fw::qt {
class CoveragePane;
class StateView;
class TranscriptsView;
class TWorkbench;
}  // namespace fw::qt

namespace fw::desktop {

// The workbench in the desktop program: made after every other window, shown beside the main
// window, opening the editors at a record and read again whenever an editor window, a dialog it
// opened or a test game closes. Everything the program does for it is here; it hears of the
// program only through what it is given.
class WorkbenchHookup final : private RecordWindows {
 public:
  struct Parts {
    Project& project;
    qt::EditorWindows& editors;
    TMainMenu& menu;
    qt::TTestUnit& play;
    QWidget* main;         // the main window, which it stands beside
    const QWidget* debug;  // the debug window, which it keeps clear of
    // Runs after an editor opened from the workbench, or a test game that Play to here started,
    // has closed.
    std::function<void()> after_modal;
    // Publish... was pressed.
    std::function<void()> publish;
  };

  WorkbenchHookup(qt::TWorkbench& workbench, Parts parts);

  // Shown at start unless the author hid it last time; read once the main window is drawn.
  void ShowAsKept();
  // Shows and hides the workbench, as its key does; kept between runs.
  void Toggle();
  // Reads the project again, when the workbench is shown.
  void Refresh();
  // An editor or a test game closed: every edit it made is in the panes already, as the history
  // told them; what the editors report and the transcripts' folder are read again, and the
  // worker brings the rest up to date off the GUI thread.
  void Follow();

  qt::TranscriptsView* transcripts() const { return transcripts_; }
  qt::StateView* state_view() const { return state_view_; }
  qt::CoveragePane* coverage() const { return coverage_; }

 private:
  void AddTranscriptsPane();
  void AddSpelling();
  void AddCoveragePane();
  void ConnectCoverage();
  // Opens the record's editor now, or once the program's modal window open now has closed:
  // one modal window of the program at a time.
  void Open(const OpenTarget& target);
  void OpenWhenClosed(const OpenTarget& target, QWidget& modal);
  void OpenWaiting();
  void PlaceStateView();
  void ShowActions() override;
  void ShowOptions() override;

  qt::TWorkbench& workbench_;
  Parts parts_;
  OpenAtRecord router_;
  qt::TranscriptsView* transcripts_ = nullptr;
  qt::StateView* state_view_ = nullptr;
  std::unique_ptr<Speller> speller_;
  qt::CoveragePane* coverage_ = nullptr;
  std::optional<OpenTarget> waiting_;
};

}  // namespace fw::desktop
