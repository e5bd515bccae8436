#pragma once

#include <cstdint>

#include "core/ids.h"
#include "core/trace_sink.h"
#include "database/condacts.h"
#include "database/project.h"

namespace fw {

// Whether the project accepts this value for a data item of this kind. A word item needs a word
// of word_type with that value; with kNoType any value will do.
bool AcceptsDataItem(const Project& project, ParamKind kind, WordType word_type, Id value);

// Checks every data item of the condact by its kind, tracing one line per item that has a kind:
// two blanks, the value as read, and the verdict (e.g. "  5 Location OK"). The low 16 bits of a
// value are what is checked. All items are checked even after one is refused; answers whether
// every one was accepted.
bool CheckDataItems(const Project& project, TraceSink& trace, const CondActInfo& condact,
                    std::int32_t data1, std::int32_t data2);

}  // namespace fw
