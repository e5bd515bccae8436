// The locations editor's windows as an author sees them on the loaded project.
#include "editor_screenshots.h"
#include "editors/form_text.h"
#include "editors/windows/t_change_loc_dlg.h"
#include "editors/windows/t_enter_number_dlg.h"

namespace fw::qt {

bool SaveLocationScreenshots(EditorWindows& windows, const QString& dir) {
  const Locations& locations = windows.project().locations;
  QtDialogHost& host = windows.Host();
  bool saved = SaveWindowPicture(windows.Window("TLocationDlg"), dir);

  fw::TEnterNumberDlg number;
  number.Prepare("Enter Location number", "Enter the number of the location you wish to change.");
  TEnterNumberDlg& number_window = host.Dialog<TEnterNumberDlg>();
  number_window.Present(number, [&] { number_window.Load(number); });
  saved = SaveWindowPicture(&number_window, dir) && saved;

  fw::TChangeLocDlg text;
  text.caption = "Modify Location Text";
  text.location_number = locations.Count() ? std::to_string(locations.At(0).number) : "1";
  text.memo.text = locations.Count() ? FormText(locations.At(0).text) : "A small room.";
  TChangeLocDlg& text_window = host.Dialog<TChangeLocDlg>();
  text_window.Present(text, [&] { text_window.Load(text); });
  return SaveWindowPicture(&text_window, dir) && saved;
}

}  // namespace fw::qt
