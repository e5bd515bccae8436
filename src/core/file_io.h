#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/expected.h"

#include "core/error.h"
#include "core/file_layer.h"

namespace fw {

// The whole file, or no value when it does not exist.
std::expected<std::optional<std::string>, Error> ReadWholeFile(const std::filesystem::path& path);

// A file's new bytes, written under a temporary name beside it and flushed when asked, but not
// yet in place. Until it is put in place, or when it is dropped, the old file is untouched.
class PendingFile {
 public:
  // `create_error`, when given, receives the errno of a temporary file the folder refused.
  static std::expected<PendingFile, Error> Write(FileLayer& files,
                                                 const std::filesystem::path& target,
                                                 std::string_view bytes, bool flush = true,
                                                 int* create_error = nullptr);
  PendingFile(PendingFile&& other) noexcept;
  PendingFile& operator=(PendingFile&&) = delete;
  ~PendingFile();

  // Renames it over `target`, a name in the same folder: whoever looks finds the old file or
  // the new one, never half of one. When the rename fails the file is still pending.
  Status PutInPlace(const std::filesystem::path& target);
  // Closes it where it is, for a journal that names it to put it in place later.
  void Keep();
  const std::filesystem::path& TempPath() const { return temp_; }

 private:
  PendingFile(FileLayer& files, std::filesystem::path temp, int fd, bool flush)
      : files_(&files), temp_(std::move(temp)), fd_(fd), flush_(flush) {}
  void Discard();

  FileLayer* files_;
  std::filesystem::path temp_;
  int fd_;  // kept open, and so locked, until the file is in place or gone
  bool flush_;
};

// Writes a temporary file beside `path`, flushes it to disk when asked, and renames it over
// `path`, so a crash leaves either the old file or the new one, never half of one. Where the
// folder takes no new file (read-only, immutable) but `path` is there and may be written, it is
// written over in place instead, flushed, and read back to be sure it holds the bytes.
Status WriteFileAtomic(FileLayer& files, const std::filesystem::path& path, std::string_view bytes,
                       bool flush = true);
Status WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                       bool flush = true);

// A program's output file: where `path` leads to a pipe, a FIFO or a device, the bytes are
// written into it as a stream, since a rename would put a plain file in its place; otherwise it
// is written as WriteFileAtomic writes. A folder is refused.
Status WriteOutputFile(const std::filesystem::path& path, std::string_view bytes);

// Writes all of `bytes` to an open file, as many writes as it takes; answers 0 or the errno.
int WriteAll(FileLayer& files, int fd, std::string_view bytes);

bool FileExists(const std::filesystem::path& path);

// Whether a live save holds the temporary file open (and so locked); false when it is not there.
bool TempFileInUse(const std::filesystem::path& path);

// Whether a save into `dir` can work at all: a new file can be made there, or one of `names`
// there can be written over in place. Changes nothing in the folder.
bool FolderTakesSaves(FileLayer& files, const std::filesystem::path& dir,
                      const std::vector<std::string_view>& names);

// The first of `<name>.damaged`, `<name>.damaged.1`, `<name>.damaged.2`, ... that does not exist.
std::filesystem::path FreeDamagedName(const std::filesystem::path& path);

// Copies a file whose load failed aside before a save can overwrite it, with the same flushed
// atomic write as a save, and reads the copy back; answers where it went. A copy that cannot be
// made whole leaves nothing behind and is a failure naming its cause.
std::expected<std::filesystem::path, Error> KeepDamagedCopy(FileLayer& files,
                                                            const std::filesystem::path& path);
std::expected<std::filesystem::path, Error> KeepDamagedCopy(const std::filesystem::path& path);

// Whether a file name is the temporary file of a save of `target_name` (or of one of its
// damaged copies): `<target_name>[.damaged[.N]].tmp-XXXXXX`.
bool IsTempFileOf(std::string_view name, std::string_view target_name);

}  // namespace fw
