/*
 * Guards an in-place write with a small text record in the state folder, so that a later load can
 * tell whether the write was cut short. BeginWriteInPlace puts the sizes and checks of the old and
 * new bytes there, the caller then overwrites the file, and EndWriteInPlace removes the record.
 * TornWriteOf finds the record again and compares the file's present bytes with both. The three
 * calls share nothing in memory: they meet through the record name that RecordPath derives from
 * the path.
 */
#include "core/write_check.h"

#include <fcntl.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "core/str.h"
#include "core/user_folders.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

// Parse demands this text exactly, newline included; a record with another header counts as
// unreadable.
constexpr std::string_view kHeader = "fablewright write in place\n";
constexpr std::size_t kLongestRecord = 64 * 1024;

struct Record {
  std::string path;
  std::uint64_t old_size = 0;
  std::uint64_t old_check = 0;
  std::uint64_t new_size = 0;
  std::uint64_t new_check = 0;
};

// One spelling for a file however it is reached, since TornWriteOf compares these strings. Weakly
// canonical, so the end of the path need not exist.
std::string Canonical(const fs::path& path) {
  std::error_code ec;
  const fs::path canonical = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? fs::absolute(path).lexically_normal().string() : canonical.string();
}

std::optional<fs::path> RecordPath(const fs::path& path, bool create) {
  const auto folder = StateFolder(create);
  if (!folder) return std::nullopt;
  std::string name = path.filename().string();
  for (char& c : name) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and be replaced
    // too.
    if (static_cast<unsigned char>(c) < 0x20) c = '_';
  }
  // A bare file name has an empty parent and is keyed as the current folder.
  return *folder / Str(FolderKey(path.parent_path().empty() ? "." : path.parent_path()), ".", name,
                       ".writing");
}

// Size 5 and check 255 give "5 00000000000000ff". The longest line is 20 digits, a space, 16 hex
// digits, a newline and the terminator, 39 bytes of the 48.
std::string Line(std::uint64_t size, std::uint64_t check) {
  char text[48];
  std::snprintf(text, sizeof text, "%" PRIu64 " %016" PRIx64 "\n", size, check);
  return text;
}

std::string Serialize(const Record& r) {
  return Str(kHeader, r.path, "\n", Line(r.old_size, r.old_check), Line(r.new_size, r.new_check));
}

std::optional<Record> Parse(std::string_view text) {
  if (!text.starts_with(kHeader)) return std::nullopt;
  text.remove_prefix(kHeader.size());
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  Record r;
  r.path = std::string(text.substr(0, end));
  const std::string rest(text.substr(end + 1));
  if (std::sscanf(rest.c_str(), "%" SCNu64 " %" SCNx64 "\n%" SCNu64 " %" SCNx64, &r.old_size,
                  &r.old_check, &r.new_size, &r.new_check) != 4) {
    return std::nullopt;
  }
  return r;
}

// Written under a temporary name and renamed, flushed with its folder: the record must be on
// the disk before the file it guards is touched.
bool WriteRecord(const fs::path& path, std::string_view text) {
  const fs::path temp = path.string() + ".new";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // A short write counts as a failure.
  bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // The call stands before "&& ok" here and at the close, so that both run even after a failure
  // and the descriptor is released.
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

std::optional<std::string> ReadRecord(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text(kLongestRecord, '\0');
  const ssize_t got = ::read(fd, text.data(), text.size());
  ::close(fd);
  if (got <= 0) return std::nullopt;
  text.resize(static_cast<std::size_t>(got));
  return text;
}

bool Holds(std::string_view bytes, std::uint64_t size, std::uint64_t check) {
  return bytes.size() == size && BytesCheck(bytes) == check;
}

}  // namespace

bool BeginWriteInPlace(const fs::path& path, std::string_view old_bytes,
                       std::string_view new_bytes) {
  const auto record_path = RecordPath(path, true);
  if (!record_path) return false;
  const Record record{Canonical(path), old_bytes.size(), BytesCheck(old_bytes), new_bytes.size(),
                      BytesCheck(new_bytes)};
  return WriteRecord(*record_path, Serialize(record));
}

void EndWriteInPlace(const fs::path& path) {
  if (const auto record_path = RecordPath(path, false)) ::unlink(record_path->c_str());
}

std::optional<std::string> TornWriteOf(const fs::path& path, std::string_view bytes, bool clear) {
  const auto record_path = RecordPath(path, false);
  if (!record_path) return std::nullopt;
  const auto text = ReadRecord(*record_path);
  if (!text) return std::nullopt;
  const auto record = Parse(*text);
  if (record && record->path != Canonical(path)) return std::nullopt;
  // Old bytes mean the write never touched the file, new bytes that it finished before the record
  // was cleared. With 100 old bytes and 80 new ones, a file of 40 matches neither and is torn.
  if (record && !Holds(bytes, record->old_size, record->old_check) &&
      !Holds(bytes, record->new_size, record->new_check)) {
    return Str(path.filename().string(),
               " was cut off while it was being written over in place: it holds neither its old "
               "bytes nor the new ones, so part of it may be missing.");
  }
  // Reached for a whole file and for a record that does not parse. A torn file's record stays, so
  // the next load reports it again.
  if (clear) ::unlink(record_path->c_str());
  return std::nullopt;
}

}  // namespace fw
