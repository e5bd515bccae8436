#pragma once

#include <functional>
#include <string_view>

#include "editors/editor_context.h"
#include "editors/object_forms.h"

namespace fw {

// The objects editor: creates, changes, deletes and shows objects in the one object dialog.
class TObjectDlg {
 public:
  static constexpr std::string_view kCaption = "Objects";

  explicit TObjectDlg(EditorContext context) : ctx_(context) {}

  void NewObjectClick();
  void ChngObjectClick();
  void DelObjectClick();
  void ViewObjsClick();
  // The modify dialog of Change Object for this object, without asking for its number; the
  // number dialog's error when there is no such object.
  void ChangeObject(Id number);

 private:
  void ModifyObject();
  void ModifyObject(const GameObject& object);
  GameObject* AskObject(std::string_view caption, std::string_view prompt, Icon not_found_icon);
  // The object dialog's OK handler: its texts must suit the file.
  std::function<bool()> TextsCheck();

  EditorContext ctx_;
  TNewObjDlg dialog_;
};

}  // namespace fw
