#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/error.h"
#include "core/str.h"

namespace fw {

// The text of a load that met the end of the data inside a record.
inline std::unexpected<Error> CutOff(std::string_view file, std::size_t offset, std::size_t records,
                                     std::string_view what) {
  return Fail(Str(file, ": read beyond end of file (the file ends inside a record at byte ", offset,
                  "); the ", records, " ", what, " before it were loaded."));
}

}  // namespace fw
