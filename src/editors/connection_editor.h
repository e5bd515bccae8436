#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "editors/connection_forms.h"
#include "editors/connection_rows.h"
#include "editors/editor_context.h"

namespace fw {

// The connections editor: sets one location's exits, or shows every location's, in the
// fourteen-row dialog. Every step goes to the trace.
class TConnectMenu {
 public:
  static constexpr std::string_view kCaption = "Connections";

  explicit TConnectMenu(EditorContext context) : ctx_(context) {}

  // Each showing of the menu starts the rows afresh.
  void FormShow() { rows_.ResetRows(); }
  void ChngCnctClick();
  void ViewCnctClick();
  void ExitBtnClick();
  // Modify Connections for this location, without asking for its number; traced the same way.
  void ChangeConnectionsOf(Id number);

 private:
  bool ChangeConnections();
  // From the number on: false where the action ends early.
  bool ChangeConnectionsOfNumber(std::optional<Id> number);
  void VerifyRows(std::size_t location_pos, const RowLabels& labels);
  void ReturnToMenu();

  EditorContext ctx_;
  TChngCnctDlg rows_;
};

}  // namespace fw
