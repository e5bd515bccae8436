#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/ids.h"
#include "database/record_splice.h"

namespace fw {

struct IntMessage {
  Id number = 0;
  std::string text;  // one line; "_" and "&" are placeholders the interpreter fills in
};

inline constexpr int kDefaultIntMessageCount = 53;
// Default text n (1 to 53).
std::string_view DefaultIntMessage(int number);
// The 53 defaults as Project.Int holds them.
std::string DefaultIntMessagesFile();

// What a game prints for a message number that no message has: "Error.  Message N not found.".
std::string MessageNotFoundText(Id number);

// What the load found: how many lines repeated a number (each skipped with a warning), and the
// failure that ended it, if any.
struct IntMessageLoad {
  std::size_t duplicates = 0;
  Status status;
};

// The internal messages, always in ascending order of number, no number twice.
class MGameIntMessage {
 public:
  bool AddMessage(Id number, std::string text);
  // The text, or MessageNotFoundText.
  std::string GetMessageText(Id number) const;
  // 0 when a message was replaced, -1 when it was added.
  int ChangeMessage(Id number, std::string text);
  std::size_t IndexOf(Id number) const;
  const IntMessage* MessageAt(std::size_t pos) const;
  Id NextFreeNumber() const;
  std::size_t Count() const { return items_.size(); }
  const std::vector<IntMessage>& All() const { return items_; }
  void Clear() { items_.clear(); }
  // Puts back or does again what an edit changed; the records come from this list's own past.
  void Splice(std::size_t pos, std::size_t count, std::span<const IntMessage> with) {
    SpliceRecords(items_, pos, count, with);
  }

  // Project.Int: lines of "number text", CR LF ended.
  IntMessageLoad Parse(std::string_view bytes);
  std::string Serialize() const;

 private:
  std::vector<IntMessage> items_;
};

// Adds the 53 default texts under their numbers, as a new project's Project.Int holds them.
void AddDefaultIntMessages(MGameIntMessage& messages);

}  // namespace fw
