#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

// The user's own folders outside every project, for what a project folder cannot hold when it
// takes no new file: the lock, and the check records of writes made in place there.

// Where locks go: $XDG_RUNTIME_DIR/fablewright, or, without one, fablewright-<uid> in /tmp. Made
// when missing; only a folder of this user's alone (no link, not open to others) is answered, since
// another user could otherwise take the lock or plant links there.
std::optional<std::filesystem::path> RuntimeFolder();

// Where check records go: $XDG_STATE_HOME/fablewright, or ~/.local/state/fablewright. Unlike the
// runtime folder it survives a restart, as a torn file does. `create` makes it when missing.
std::optional<std::filesystem::path> StateFolder(bool create = true);

// A name for a project folder, the same for every path that leads to it: its canonical path
// hashed, after the folder's own name for a reader.
std::string FolderKey(const std::filesystem::path& dir);

// FNV-1a, 64 bits: a cheap check that bytes are the ones meant, not a defence against anyone.
std::uint64_t BytesCheck(std::string_view bytes);

}  // namespace fw
