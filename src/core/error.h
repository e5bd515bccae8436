#pragma once

#include <string>

#include "core/expected.h"

namespace fw {

// A failure as the author will read it in an error box.
struct Error {
  std::string text;
};

using Status = std::expected<void, Error>;

inline std::unexpected<Error> Fail(std::string text) {
  return std::unexpected(Error{std::move(text)});
}

}  // namespace fw
