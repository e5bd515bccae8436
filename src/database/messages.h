#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/ids.h"
#include "database/record_splice.h"

namespace fw {

struct MGameMessage {
  Id number = 0;
  std::string text;  // Windows-1252; line breaks are CR LF
};

// The game's messages, in the order of the file and of the editor's additions.
class GameMessages {
 public:
  // Position of the last message with this number, or kNotFound.
  std::size_t FindMessage(Id number) const;
  Id NextFreeMessageNumber() const;
  // Ascending by number; equal numbers keep their order.
  void SortMessages();

  void Append(MGameMessage message) { items_.push_back(std::move(message)); }
  // Position outside the list: nothing changes.
  void RemoveAt(std::size_t pos) {
    if (pos < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
  }
  const MGameMessage& At(std::size_t pos) const { return items_[pos]; }
  MGameMessage& At(std::size_t pos) { return items_[pos]; }
  std::size_t Count() const { return items_.size(); }
  const std::vector<MGameMessage>& All() const { return items_; }
  void Clear() { items_.clear(); }
  // Puts back or does again what an edit changed; the records come from this list's own past.
  void Splice(std::size_t pos, std::size_t count, std::span<const MGameMessage> with) {
    SpliceRecords(items_, pos, count, with);
  }

  // Project.Msg. Parsing appends every complete record and fails at a record the file cuts off.
  Status Parse(std::string_view bytes);
  std::string Serialize() const;

 private:
  std::vector<MGameMessage> items_;
};

}  // namespace fw
