#pragma once

#include "database/open_target.h"
#include "editors/editor_set.h"

namespace fw {

// What the router asks of the program for the targets that open a window of their own rather
// than an editor's dialog.
class RecordWindows {
 public:
  virtual ~RecordWindows() = default;

  // The actions window, with the target's table made current.
  virtual void ShowActions() = 0;
  // The main window's options, which hold the starting location.
  virtual void ShowOptions() = 0;
};

// Opens the editor that shows a target's record, at that record: the location's text, its
// connections, the object, the message, the internal message, the entry in the condact
// language, the word's line in View Vocabulary; the actions window for a table and the options
// for the start. One row per kind of target (open_at_record.cpp).
class OpenAtRecord {
 public:
  OpenAtRecord(EditorSet& editors, RecordWindows& windows) : editors_(editors), windows_(windows) {}

  // False, and nothing shown, for a target that names no record (OpenDialog::kNone).
  bool Open(const OpenTarget& target) const;

 private:
  EditorSet& editors_;
  RecordWindows& windows_;
};

}  // namespace fw
