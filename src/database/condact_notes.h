#pragma once

#include <array>
#include <string_view>

#include "database/condacts.h"

namespace fw {

// What a condact does, in one line for the author, and what each of its data items stands for.
struct CondActNote {
  std::string_view does;
  std::array<std::string_view, 2> items{};  // empty past the condact's data items
};

// The note of a catalogue row.
const CondActNote& NoteOf(const CondActInfo& row);

// What the values of a data item of this kind are, as the compiler accepts them.
std::string_view KindName(ParamKind kind);
std::string_view KindValues(ParamKind kind);

}  // namespace fw
