#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/project.h"

namespace fw {

// What a project file's bytes were, to tell later whether the file still holds them: its size
// and a 64-bit digest. It finds accidents (another program wrote the file), not forgeries.
struct FileDigest {
  std::uint64_t size = 0;
  std::uint64_t hash = 0;
  bool operator==(const FileDigest&) const = default;
};

using ProjectDigests = std::array<FileDigest, kProjectFileCount>;

FileDigest DigestOf(std::string_view bytes);

// The bytes a save of `file` would write now.
std::string SerializedFile(const Project& project, ProjectFile file);
// The digests of every file as a save would write them now: after a load or a save, those of
// the files themselves.
ProjectDigests DigestsOf(const Project& project);

}  // namespace fw
