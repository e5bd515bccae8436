/*
 * Reduces the bytes a save would write for each project file to a size and a 64-bit hash.
 * DigestsOf goes through the file numbers, SerializedFile picks each one's serializer from a
 * table, and DigestOf hashes the text in memory.
 */
#include "history/file_digest.h"

#include <cstring>

namespace fw {
namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * kMultiplier;
  // Multiplying carries a difference only towards higher bits; the shift brings it back down
  // before the next word.
  return hash ^ (hash >> 29);
}

// In the order of ProjectFile.
using Serializer = std::string (*)(const Project&);
// Indexed by the file's number: a missing last entry would still compile and leave a null pointer
// to call.
constexpr std::array<Serializer, kProjectFileCount> kSerializers = {
    [](const Project& p) { return SerializeSettings(p.settings); },
    [](const Project& p) { return p.messages.Serialize(); },
    [](const Project& p) { return p.int_messages.Serialize(); },
    [](const Project& p) { return p.vocabulary.Serialize(); },
    [](const Project& p) { return p.locations.Serialize(); },
    [](const Project& p) { return p.objects.Serialize(); },
    [](const Project& p) { return p.tables.Serialize(); },
};

}  // namespace

// Eight bytes at a time: a maximal project's files are digested in milliseconds.
FileDigest DigestOf(std::string_view bytes) {
  std::uint64_t hash = 0x6A09E667F3BCC908ull ^ bytes.size();
  std::size_t pos = 0;
  for (; pos + 8 <= bytes.size(); pos += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + pos, 8);
    hash = Mix(hash, word);
  }
  std::uint64_t tail = 0;
  // 20 bytes make two words and a zero-padded tail of 4.
  if (pos < bytes.size()) std::memcpy(&tail, bytes.data() + pos, bytes.size() - pos);
  hash = Mix(Mix(hash, tail), bytes.size());
  return {bytes.size(), hash};
}

std::string SerializedFile(const Project& project, ProjectFile file) {
  return kSerializers[static_cast<std::size_t>(file)](project);
}

ProjectDigests DigestsOf(const Project& project) {
  ProjectDigests digests;
  for (std::size_t f = 0; f < kProjectFileCount; ++f) {
    digests[f] = DigestOf(SerializedFile(project, static_cast<ProjectFile>(f)));
  }
  return digests;
}

}  // namespace fw
