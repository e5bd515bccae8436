#include "project_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "core/str.h"

namespace fw::desktop {
namespace {

// The number the holder wrote into the lock file, for the refusal's text.
std::string HolderOf(int fd) {
  char text[32] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  if (got <= 0) return "another process";
  std::string pid(text, static_cast<std::size_t>(got));
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  return Str("process ", pid);
}

// The lock file may have been removed by its holder between our open and our lock; a lock on a
// removed file keeps nobody out, so it only counts when the name still leads to our file.
bool StillNamed(int fd, const std::filesystem::path& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

std::expected<ProjectLock, std::string> ProjectLock::Acquire(const std::filesystem::path& dir) {
  const std::filesystem::path path = dir / kFileName;
  for (;;) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return ProjectLock(-1, {});
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      std::string holder = HolderOf(fd);
      ::close(fd);
      if (error != EWOULDBLOCK) return ProjectLock(-1, {});
      return std::unexpected(
          Str("Another copy of Fablewright (", holder, ") is already working on the project in\n",
              std::filesystem::absolute(dir).lexically_normal().string(),
              "\nTwo copies would write over each other's work when they close, so this one will "
              "not start. Use the copy that is open, or close it first."));
    }
    if (!StillNamed(fd, path)) {
      ::close(fd);
      continue;
    }
    const std::string pid = Str(::getpid(), "\n");
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
      // The number is only for the refusal's text; the lock holds without it.
    }
    return ProjectLock(fd, path);
  }
}

ProjectLock::ProjectLock(ProjectLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

ProjectLock::~ProjectLock() {
  if (fd_ < 0) return;
  // Removed while still held, so that no other copy can lock the file on its way out.
  ::unlink(path_.c_str());
  ::close(fd_);
}

}  // namespace fw::desktop
