#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "editors/edit_names.h"
#include "editors/editor_context.h"

namespace fw {

// The locations editor: creates, changes, deletes and shows locations, through the shared
// number and text dialogs. Deleting a location first offers to clear what refers to it.
class TLocationDlg {
 public:
  static constexpr std::string_view kCaption = "Locations";

  explicit TLocationDlg(EditorContext context) : ctx_(context) {}

  void NewLocClick();
  void ChngLocClick();
  void DelLocClick();
  void ViewLocsClick();
  // The change dialog of Modify Location for this location, without asking for its number; the
  // number dialog's error when there is no such location.
  void ChangeLocation(Id number);

 private:
  // Asks for a location's number; its position, or kNotFound once the action has ended.
  std::size_t AskLocation(std::string_view caption, std::string_view prompt);
  void ChangeLocationAt(std::size_t pos, std::string_view shown_number);
  // The text dialog's OK handler: the text must suit the file.
  std::function<bool()> MemoCheck();
  // The stages of a deletion: false when the author refuses; what they cleared is added to
  // `cleared`.
  bool ClearStartingLocations(Id number, ClearedPlaces& cleared);
  bool BreakLinks(Id number, ClearedPlaces& cleared);
  bool ConfirmDelete();

  EditorContext ctx_;
};

}  // namespace fw
