#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/error.h"

namespace fw {

// The whole file, or no value when it does not exist.
std::expected<std::optional<std::string>, Error> ReadWholeFile(const std::filesystem::path& path);

// Writes a temporary file beside `path`, flushes it to disk when asked, and renames it over
// `path`, so a crash leaves either the old file or the new one, never half of one.
Status WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                       bool flush = true);

bool FileExists(const std::filesystem::path& path);

// The first of `<name>.damaged`, `<name>.damaged.1`, `<name>.damaged.2`, ... that does not exist.
std::filesystem::path FreeDamagedName(const std::filesystem::path& path);

// Copies a file whose load failed aside before a save can overwrite it; answers where it went.
std::expected<std::filesystem::path, Error> KeepDamagedCopy(const std::filesystem::path& path);

}  // namespace fw
