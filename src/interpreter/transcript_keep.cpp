/*
 * Saves a played session as a new transcript file that the checker can later find and replay.
 * KeepTranscript first has CheckTranscriptName judge the name, then makes the folder, refuses a
 * name already taken and writes the text.
 */
#include "interpreter/transcript_keep.h"

#include <system_error>

#include "core/file_io.h"
#include "interpreter/transcript_check.h"

namespace fw {
namespace {

constexpr std::size_t kMaxNameBytes = 120;
// Besides the separators, what the file systems of other systems refuse in a name.
constexpr std::string_view kRefusedCharacters = "/\\:*?\"<>|";

}  // namespace

Status CheckTranscriptName(std::string_view name) {
  if (name.empty()) return Fail("The name is empty.");
  if (name.size() > kMaxNameBytes) {
    return Fail("The name is longer than " + std::to_string(kMaxNameBytes) + " characters.");
  }
  for (char c : name) {
    // Where char is signed, a byte such as 0xC3 is negative and would pass for a control character
    // below 0x20; the cast prevents that.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return Fail("The name holds a control character.");
    if (kRefusedCharacters.find(c) != std::string_view::npos) {
      return Fail(std::string("The name may not hold ") + c + " (one of " +
                  std::string(kRefusedCharacters) + ").");
    }
  }
  // front() and back() need a name that is not empty, which the first check ensures.
  if (name.front() == '.') return Fail("The name may not begin with a dot.");
  if (name.front() == ' ' || name.back() == ' ' || name.back() == '.') {
    return Fail("The name may not begin or end with a blank, nor end with a dot.");
  }
  return {};
}

std::expected<std::filesystem::path, Error> KeepTranscript(const std::filesystem::path& project_dir,
                                                           std::string_view name,
                                                           const ReplaySettings& settings,
                                                           const std::vector<std::string>& lines) {
  // Checked before the disk is touched, so a refused name leaves no new folder behind.
  if (Status valid = CheckTranscriptName(name); !valid) return std::unexpected(valid.error());
  const std::filesystem::path folder = project_dir / kTranscriptsFolder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Fail("Cannot make the folder " + folder.string() + ": " + error.message());
  // The extension is appended, not replaced, so a name with a dot keeps all its parts: "walk.v2"
  // becomes "walk.v2.transcript".
  const std::filesystem::path path =
      folder / (std::string(name) + std::string(kTranscriptExtension));
  if (std::filesystem::exists(path, error)) {
    return Fail("A transcript named " + std::string(name) + " exists already.");
  }
  if (Status written = WriteFileAtomic(path, TranscriptText(settings, lines)); !written) {
    return std::unexpected(written.error());
  }
  return path;
}

}  // namespace fw
