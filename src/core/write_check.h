#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

// A write over a file in place is not atomic: a kill or a full disk part way leaves a file that
// may still read as a shorter, valid one. So a record of it is kept outside the file's folder
// (which takes no new file, or the write would not be in place): set, flushed, before the file
// is touched, naming the file and the size and check of its old bytes and its new ones, and
// cleared once the file reads back whole. A record still there at the next load tells a torn
// file from a whole one.

// Sets the record; false when none can be kept (the write then goes on without one).
bool BeginWriteInPlace(const std::filesystem::path& path, std::string_view old_bytes,
                       std::string_view new_bytes);

// Clears the record of `path`, if there is one: it is whole now.
void EndWriteInPlace(const std::filesystem::path& path);

// When a record of an unfinished write names `path` and `bytes`, what the file holds now, are
// neither its old bytes nor its new ones: why the file is damaged. A record whose file is whole
// is cleared when `clear`, as one that names another file is left alone.
std::optional<std::string> TornWriteOf(const std::filesystem::path& path, std::string_view bytes,
                                       bool clear);

}  // namespace fw
