/*
 * Reads and writes the records of Project.Msg and finds messages by number. A record is a number,
 * its text and one kEndOfText byte, and Parse and Serialize must agree on that. Nothing here
 * refuses a repeated number, so the list can hold one twice and the search from the end decides
 * which is found.
 */
#include "database/messages.h"

#include <algorithm>

#include "core/byte_reader.h"
#include "core/cp1252.h"
#include "database/file_errors.h"
#include "database/record_order.h"

namespace fw {

std::size_t GameMessages::FindMessage(Id number) const {
  for (std::size_t i = items_.size(); i-- > 0;) {
    if (items_[i].number == number) return i;
  }
  return kNotFound;
}

Id GameMessages::NextFreeMessageNumber() const {
  return LowestFreeNumber(items_, [](const MGameMessage& m) { return m.number; });
}

void GameMessages::SortMessages() {
  StableSortBy(items_, [](const MGameMessage& m) { return m.number; });
}

Status GameMessages::Parse(std::string_view bytes) {
  ByteReader in(bytes);
  // Bounded by the smallest record (3 bytes) and the most messages a project has.
  items_.reserve(items_.size() + std::min<std::size_t>(kMaxRecords, bytes.size() / 3));
  while (!in.AtEnd()) {
    const std::size_t start = in.Position();
    const auto number = in.U16();
    // Without a number the text has no value either, so the one test below catches a cut in either
    // part.
    const auto text = number ? in.UntilByteView(kEndOfText) : std::nullopt;
    if (!text) return CutOff("Project.Msg", start, items_.size(), "messages");
    items_.push_back({*number, std::string(*text)});
  }
  return {};
}

std::string GameMessages::Serialize() const {
  ByteWriter out;
  std::size_t size = 0;
  // The 3 is two bytes of number and one end mark: a text of 10 bytes takes 13.
  for (const auto& m : items_) size += m.text.size() + 3;
  out.Reserve(size);
  for (const auto& m : items_) {
    out.U16(m.number);
    out.Bytes(m.text);
    out.U8(kEndOfText);
  }
  return std::move(out.Data());
}

}  // namespace fw
