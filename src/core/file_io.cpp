#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace fw {
namespace {

std::string SystemError(const std::string& what, const std::filesystem::path& path, int err) {
  return what + " " + path.filename().string() + ": " + std::strerror(err);
}

Status WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(std::strerror(errno));
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

// Reads to the end, whatever the size said: the file may change under us. The buffer grows
// without being cleared first, since read() fills it.
Status ReadAll(int fd, std::string& bytes, std::size_t expected) {
  int error = 0;
  std::size_t have = 0;
  for (std::size_t room = expected + 1; error == 0; room = have * 2 + 4096) {
    bytes.resize_and_overwrite(room, [&](char* data, std::size_t size) {
      while (have < size) {
        const ssize_t n = ::read(fd, data + have, size - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        have += static_cast<std::size_t>(n);
      }
      return have;
    });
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

}  // namespace

bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

std::expected<std::optional<std::string>, Error> ReadWholeFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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
    read = Fail("it is not a file");
  } else {
    read = ReadAll(fd, bytes, static_cast<std::size_t>(st.st_size));
  }
  ::close(fd);
  if (!read) return Fail("Cannot read " + path.filename().string() + ": " + read.error().text);
  return std::optional<std::string>(std::move(bytes));
}

Status WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, bool flush) {
  std::string temp = path.string() + ".tmp-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return Fail(SystemError("Cannot create a temporary file for", path, errno));
  Status written = WriteAll(fd, bytes);
  if (written && ::fchmod(fd, ModeFor(path)) != 0) written = Fail(std::strerror(errno));
  if (written && flush && ::fsync(fd) != 0) written = Fail(std::strerror(errno));
  if (::close(fd) != 0 && written) written = Fail(std::strerror(errno));
  if (written && ::rename(temp.c_str(), path.c_str()) != 0) written = Fail(std::strerror(errno));
  if (!written) {
    ::unlink(temp.c_str());
    return Fail("Cannot write " + path.filename().string() + ": " + written.error().text);
  }
  if (flush) SyncFolder(path);
  return {};
}

std::filesystem::path FreeDamagedName(const std::filesystem::path& path) {
  std::filesystem::path candidate = path.string() + ".damaged";
  for (int n = 1; FileExists(candidate); ++n) {
    candidate = path.string() + ".damaged." + std::to_string(n);
  }
  return candidate;
}

std::expected<std::filesystem::path, Error> KeepDamagedCopy(const std::filesystem::path& path) {
  const std::filesystem::path target = FreeDamagedName(path);
  std::error_code ec;
  std::filesystem::copy_file(path, target, std::filesystem::copy_options::none, ec);
  if (ec) return Fail("Cannot keep the damaged " + path.filename().string() + ": " + ec.message());
  return target;
}

}  // namespace fw
