#pragma once

#include <cstddef>

#include "core/ids.h"

namespace fw {

// The editor dialog that shows a record.
enum class OpenDialog {
  kNone,          // nothing to open: the files as a whole
  kLocationText,  // the location's change dialog
  kConnections,   // the connections dialog of the location
  kObject,        // the object's modify dialog
  kMessage,       // the message's modify dialog
  kIntMessage,    // the internal message's modify dialog
  kTable,         // the actions window with the table current
  kEntry,         // the entry's modify dialog
  kWord,          // the word's line in View Vocabulary
  kStart,         // the starting location, which the main window's options hold
};
inline constexpr std::size_t kOpenDialogCount = static_cast<std::size_t>(OpenDialog::kStart) + 1;

// A record of the project as the editor that shows it is asked to open it.
struct OpenTarget {
  OpenDialog dialog = OpenDialog::kNone;
  Id number = 0;          // the record's number; the entry's table
  std::size_t place = 0;  // a word's place in the vocabulary; an entry's place in its table
  bool operator==(const OpenTarget&) const = default;
};

}  // namespace fw
