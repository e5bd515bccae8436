#include "core/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/write_check.h"

namespace fw {
namespace {

constexpr std::string_view kTempMark = ".tmp-";
constexpr std::string_view kTempPattern = "XXXXXX";
constexpr std::string_view kDamagedMark = ".damaged";

std::string SystemError(const std::string& what, const std::filesystem::path& path, int err) {
  return what + " " + path.filename().string() + ": " + std::strerror(err);
}

std::unexpected<Error> CannotWrite(const std::filesystem::path& path, int err) {
  return Fail(SystemError("Cannot write", path, err));
}

// Reads to the end, whatever the size said: the file may change under us. The buffer grows
// without being cleared first, since read() fills it.
Status ReadAll(int fd, std::string& bytes, std::size_t expected) {
  int error = 0;
  std::size_t have = 0;
  for (std::size_t room = expected + 1; error == 0; room = have * 2 + 4096) {
    const auto fill = [&](char* data, std::size_t size) {
      while (have < size) {
        const ssize_t n = ::read(fd, data + have, size - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        have += static_cast<std::size_t>(n);
      }
      return have;
    };
#if defined(__cpp_lib_string_resize_and_overwrite)
    bytes.resize_and_overwrite(room, fill);
#else  // the WebAssembly build's older C++ library
    bytes.resize(room);
    bytes.resize(fill(bytes.data(), room));
#endif
    if (have < room) break;  // the end of the file, or an error
  }
  if (error != 0) return Fail(std::strerror(error));
  return {};
}

// The replacement keeps the permissions of the file it replaces; a new file gets the ones any
// newly created file would (mkstemp alone would leave it readable by its owner only).
mode_t ModeFor(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Makes the rename itself durable. Not every file system can sync a folder; that is no failure.
void SyncFolder(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string TempPattern(const std::filesystem::path& target) {
  std::string temp = target.string();
  temp += kTempMark;
  temp += kTempPattern;
  return temp;
}

// The folder itself refuses new names: its permissions, an immutable flag, a read-only mount.
bool RefusesNewFiles(int err) { return err == EACCES || err == EPERM || err == EROFS; }

// Writes over the file that is there, for a folder that takes no temporary file: the bytes go
// from the start, the rest is cut off, and the file is flushed and read back.
Status WriteInPlace(FileLayer& files, const std::filesystem::path& path, std::string_view bytes) {
  // A file with a second name (the vocabulary's backup is one) would change under that name too.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && st.st_nlink > 1) {
    return Fail("Cannot write " + path.filename().string() +
                " in place: it has another name, which would change with it");
  }
  int fd = -1;
  if (const int err = files.OpenExisting(path, fd); err != 0) return CannotWrite(path, err);
  // The record of the write goes first, so that a kill part way is found at the next load.
  const auto old = ReadWholeFile(path);
  if (old && old->has_value()) BeginWriteInPlace(path, **old, bytes);
  int err = WriteAll(files, fd, bytes);
  if (err == 0) err = files.Truncate(fd, static_cast<off_t>(bytes.size()));
  if (err == 0) err = files.Sync(fd);
  const int closed = files.Close(fd);
  if (err == 0) err = closed;
  if (err != 0) return CannotWrite(path, err);
  const auto back = ReadWholeFile(path);
  if (!back) return std::unexpected(back.error());
  if (!back->has_value() || **back != bytes) {
    return Fail("Cannot write " + path.filename().string() + ": it does not read back as written");
  }
  EndWriteInPlace(path);
  return {};
}

bool IsPatternFill(std::string_view text) {
  return text.size() == kTempPattern.size() && std::all_of(text.begin(), text.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) != 0;
         });
}

// What a name leads to when it is not a plain file, for the refusal.
std::string NotAFileText(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISFIFO(mode)) return "it is a FIFO, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  return "it is a device, not a file";
}

}  // namespace

int WriteAll(FileLayer& files, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    std::size_t written = 0;
    if (const int err = files.Write(fd, bytes, written); err != 0) return err;
    if (written == 0) return EIO;
    bytes.remove_prefix(std::min(written, bytes.size()));
  }
  return 0;
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

bool TempFileInUse(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool in_use = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return in_use;
}

std::expected<std::optional<std::string>, Error> ReadWholeFile(const std::filesystem::path& path) {
  // Opened without waiting, so that a FIFO in a file's place is refused rather than read for
  // ever; a plain file's reads never wait anyway.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::optional<std::string>{};
    return Fail(SystemError("Cannot open", path, errno));
  }
  struct stat st {};
  Status read;
  std::string bytes;
  if (::fstat(fd, &st) != 0) {
    read = Fail(std::strerror(errno));
  } else if (!S_ISREG(st.st_mode)) {
    read = Fail(NotAFileText(st.st_mode));
  } else {
    read = ReadAll(fd, bytes, static_cast<std::size_t>(st.st_size));
  }
  ::close(fd);
  if (!read) return Fail("Cannot read " + path.filename().string() + ": " + read.error().text);
  return std::optional<std::string>(std::move(bytes));
}

std::expected<PendingFile, Error> PendingFile::Write(FileLayer& files,
                                                     const std::filesystem::path& target,
                                                     std::string_view bytes, bool flush,
                                                     int* create_error) {
  std::string temp = TempPattern(target);
  int fd = -1;
  if (const int err = files.CreateTemp(temp, fd); err != 0) {
    if (create_error) *create_error = err;
    return Fail(SystemError("Cannot create a temporary file for", target, err));
  }
  PendingFile pending(files, temp, fd, flush);
  int err = WriteAll(files, fd, bytes);
  if (err == 0) err = files.SetMode(fd, ModeFor(target));
  if (err == 0 && flush) err = files.Sync(fd);
  if (err != 0) return CannotWrite(target, err);
  return pending;
}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : files_(other.files_), temp_(std::move(other.temp_)), fd_(other.fd_), flush_(other.flush_) {
  other.fd_ = -1;
}

PendingFile::~PendingFile() { Discard(); }

void PendingFile::Discard() {
  if (fd_ < 0) return;
  files_->Remove(temp_);
  files_->Close(fd_);
  fd_ = -1;
}

Status PendingFile::PutInPlace(const std::filesystem::path& target) {
  if (fd_ < 0) return CannotWrite(target, EBADF);
  if (const int err = files_->Rename(temp_, target); err != 0) return CannotWrite(target, err);
  // Closed only now: until the rename the lock tells a clean-up that this file is in use.
  const int closed = files_->Close(fd_);
  fd_ = -1;
  if (closed != 0) return CannotWrite(target, closed);
  if (flush_) SyncFolder(target);
  return {};
}

void PendingFile::Keep() {
  if (fd_ < 0) return;
  files_->Close(fd_);
  fd_ = -1;
}

Status WriteFileAtomic(FileLayer& files, const std::filesystem::path& path, std::string_view bytes,
                       bool flush) {
  int create_error = 0;
  auto pending = PendingFile::Write(files, path, bytes, flush, &create_error);
  if (pending) {
    const Status placed = pending->PutInPlace(path);
    // Whole now, whatever an earlier write in place left of it.
    if (placed) EndWriteInPlace(path);
    return placed;
  }
  // Without a new file there is no atomic save; the file itself is still better written than
  // the session's changes lost.
  if (!RefusesNewFiles(create_error) || !FileExists(path)) return std::unexpected(pending.error());
  if (const Status written = WriteInPlace(files, path, bytes); !written) {
    return Fail(pending.error().text + "\n" + written.error().text);
  }
  return {};
}

Status WriteOutputFile(const std::filesystem::path& path, std::string_view bytes) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return WriteFileAtomic(path, bytes);
  const auto cannot = [&](const std::string& why) {
    return Fail("Cannot write " + path.string() + ": " + why);
  };
  if (S_ISDIR(st.st_mode)) return cannot(NotAFileText(st.st_mode));
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return cannot(std::strerror(errno));
  int err = WriteAll(SystemFileLayer(), fd, bytes);
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) return cannot(std::strerror(err));
  return {};
}

bool FolderTakesSaves(FileLayer& files, const std::filesystem::path& dir,
                      const std::vector<std::string_view>& names) {
  std::string probe = TempPattern(dir / (names.empty() ? "probe" : names.front()));
  int fd = -1;
  if (files.CreateTemp(probe, fd) == 0) {
    files.Remove(probe);
    files.Close(fd);
    return true;
  }
  for (std::string_view name : names) {
    if (files.OpenExisting(dir / name, fd) == 0) {
      files.Close(fd);
      return true;
    }
  }
  return false;
}

Status WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, bool flush) {
  return WriteFileAtomic(SystemFileLayer(), path, bytes, flush);
}

std::filesystem::path FreeDamagedName(const std::filesystem::path& path) {
  std::filesystem::path candidate = path.string() + std::string(kDamagedMark);
  for (int n = 1; FileExists(candidate); ++n) {
    candidate = path.string() + std::string(kDamagedMark) + "." + std::to_string(n);
  }
  return candidate;
}

std::expected<std::filesystem::path, Error> KeepDamagedCopy(FileLayer& files,
                                                            const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  const auto cannot = [&](const std::string& why) {
    return Fail("Cannot keep the damaged " + name + ": " + why);
  };
  const auto original = ReadWholeFile(path);
  if (!original) return cannot(original.error().text);
  if (!original->has_value()) return cannot(SystemError("Cannot open", path, ENOENT));
  const std::filesystem::path target = FreeDamagedName(path);
  if (const Status written = WriteFileAtomic(files, target, **original, true); !written) {
    return cannot(written.error().text);
  }
  const auto copy = ReadWholeFile(target);
  if (!copy || !copy->has_value() || **copy != **original) {
    files.Remove(target);
    return cannot("the copy " + target.filename().string() + " does not match the original");
  }
  return target;
}

std::expected<std::filesystem::path, Error> KeepDamagedCopy(const std::filesystem::path& path) {
  return KeepDamagedCopy(SystemFileLayer(), path);
}

bool IsTempFileOf(std::string_view name, std::string_view target_name) {
  if (!name.starts_with(target_name)) return false;
  std::string_view rest = name.substr(target_name.size());
  if (rest.starts_with(kDamagedMark)) {
    rest.remove_prefix(kDamagedMark.size());
    if (rest.starts_with('.') && rest.size() > 1 &&
        std::isdigit(static_cast<unsigned char>(rest[1]))) {
      rest.remove_prefix(1);
      while (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front()))) {
        rest.remove_prefix(1);
      }
    }
  }
  return rest.starts_with(kTempMark) && IsPatternFill(rest.substr(kTempMark.size()));
}

}  // namespace fw
