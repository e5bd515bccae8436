/*
 * Turns the location list into the bytes of Project.Loc and back, and looks locations up by
 * number. Parse and Serialize walk the same layout (number, text up to kEndOfText, then the
 * exits), so a change to one needs the same change in the other. A number may occur twice and the
 * list need not be sorted, so the lookup scans it.
 */
#include "database/locations.h"

#include <algorithm>

#include "core/byte_reader.h"
#include "core/cp1252.h"
#include "database/file_errors.h"
#include "database/record_order.h"

namespace fw {

std::size_t Locations::FindLocation(Id number) const {
  // Testing i before lowering it lets the unsigned index stop at 0 without wrapping. With numbers
  // 4, 7, 4 a search for 4 gives position 2.
  for (std::size_t i = items_.size(); i-- > 0;) {
    if (items_[i].number == number) return i;
  }
  return kNotFound;
}

Id Locations::NextFreeLocationNumber() const {
  return LowestFreeNumber(items_, [](const MGameLocation& l) { return l.number; });
}

void Locations::SortLocations() {
  StableSortBy(items_, [](const MGameLocation& l) { return l.number; });
}

Status Locations::Parse(std::string_view bytes) {
  ByteReader in(bytes);
  // Bounded by the smallest record (31 bytes) and the most locations a project has.
  items_.reserve(items_.size() + std::min<std::size_t>(kMaxRecords, bytes.size() / 31));
  while (!in.AtEnd()) {
    const std::size_t start = in.Position();
    MGameLocation location;
    const auto number = in.U16();
    const auto text = number ? in.UntilByteView(kEndOfText) : std::nullopt;
    bool complete = text.has_value();
    for (int slot = 0; complete && slot < kExitCount; ++slot) {
      const auto exit = in.U16();
      complete = exit.has_value();
      if (complete) location.Exits[static_cast<std::size_t>(slot)] = *exit;
    }
    // A record cut off in its number, text or exits is left out whole; those appended before it
    // stay in the list.
    if (!complete) return CutOff("Project.Loc", start, items_.size(), "locations");
    location.number = *number;
    location.text = *text;
    items_.push_back(std::move(location));
  }
  return {};
}

std::string Locations::Serialize() const {
  ByteWriter out;
  std::size_t size = 0;
  for (const auto& l : items_) size += l.text.size() + 31;
  out.Reserve(size);
  for (const auto& l : items_) {
    out.U16(l.number);
    out.Bytes(l.text);
    out.U8(kEndOfText);
    for (Id exit : l.Exits) out.U16(exit);
  }
  return std::move(out.Data());
}

}  // namespace fw
