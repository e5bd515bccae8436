#include "core/project_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "core/str.h"
#include "core/user_folders.h"

namespace fw {
namespace {

// Never follows a link, never waits on a FIFO, never truncates.
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
// A lock file that keeps being replaced under us is someone's game; give up rather than spin.
constexpr int kAttempts = 16;

std::string FolderText(const std::filesystem::path& dir) {
  return std::filesystem::absolute(dir).lexically_normal().string();
}

// What the holder wrote into the lock file, for the refusal's text.
std::string HolderOf(int fd) {
  char text[64] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  if (got <= 0) return "another process";
  std::string holder(text, static_cast<std::size_t>(got));
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
  for (char& c : holder) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return Str("process ", holder);
}

std::string HeldText(const std::string& holder, const std::filesystem::path& dir) {
  return Str("Another copy of Fablewright (", holder, ") is already working on the project in\n",
             FolderText(dir),
             "\nTwo programs writing one project would write over each other's work, so this one "
             "will not go on. Use the copy that is open, or close it first.");
}

std::string DamagedText(const std::filesystem::path& lock, std::string_view what) {
  return Str("The project lock ", lock.filename().string(), " in\n", FolderText(lock.parent_path()),
             "\n", what,
             ", so it cannot keep a second program off the project, and nothing will be written "
             "there. Remove it if no other Fablewright program is running on this folder.");
}

std::string_view KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "is a symbolic link";
  if (S_ISDIR(mode)) return "is a folder";
  if (S_ISFIFO(mode)) return "is a FIFO";
  if (S_ISSOCK(mode)) return "is a socket";
  if (S_ISREG(mode)) return "is a file with more than one name (a hard link)";
  return "is a device";
}

// The file itself, for writing when we may and for reading only when it is another user's:
// a lock held on a read-only descriptor keeps the others out all the same.
int OpenExisting(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDWR | kOpenFlags);
  if (fd >= 0 || errno != EACCES) return fd;
  return ::open(path.c_str(), O_RDONLY | kOpenFlags);
}

// A refusal when the name is taken by something other than a plain file with one name.
std::optional<std::string> NotALockFile(const std::filesystem::path& lock, const struct stat& st) {
  if (S_ISREG(st.st_mode) && st.st_nlink == 1) return std::nullopt;
  return DamagedText(lock, KindOf(st.st_mode));
}

// The lock file may have been removed by its holder between our open and our lock; a lock on a
// removed file keeps nobody out, so it only counts when the name still leads to our file.
bool StillNamed(int fd, const std::filesystem::path& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

void WriteHolder(int fd, std::string_view program) {
  const std::string holder = Str(::getpid(), " ", program, "\n");
  if (::pwrite(fd, holder.data(), holder.size(), 0) < 0) {
    // The number is only for the refusal's text; the lock holds without it.
  }
}

void Release(const ProjectLock::File& file) {
  if (file.fd < 0) return;
  // Removed while still held, so that no other copy can lock the file on its way out; only
  // when the name is still ours, so that nobody else's file goes.
  if (StillNamed(file.fd, file.path)) ::unlink(file.path.c_str());
  ::close(file.fd);
}

// Takes the lock file `path`, for the project in `dir`: held, or none where none can be made.
std::expected<ProjectLock::File, std::string> LockAt(FileLayer& files,
                                                     const std::filesystem::path& path,
                                                     const std::filesystem::path& dir,
                                                     std::string_view program) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    int fd = -1;
    const int create_error = files.CreateNew(path, fd);
    const bool created = create_error == 0;
    // Some refusals of a new name come before the look for an old one.
    struct stat there {};
    const bool existed = !created && ::lstat(path.c_str(), &there) == 0;
    if (existed) fd = OpenExisting(path);
    if (fd < 0) {
      const int error = existed ? errno : create_error;
      struct stat named {};
      if (::lstat(path.c_str(), &named) != 0) {
        if (existed) continue;       // removed between our two opens
        return ProjectLock::File{};  // no lock file can be made here
      }
      if (auto refused = NotALockFile(path, named)) return std::unexpected(*refused);
      return std::unexpected(
          DamagedText(path, Str("cannot be opened (", std::strerror(error), ")")));
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
      ::close(fd);
      return ProjectLock::File{};
    }
    if (auto refused = NotALockFile(path, opened)) {
      ::close(fd);
      return std::unexpected(*refused);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      std::string holder = HolderOf(fd);
      ::close(fd);
      if (error != EWOULDBLOCK) return ProjectLock::File{};
      return std::unexpected(HeldText(holder, dir));
    }
    if (!StillNamed(fd, path)) {
      ::close(fd);
      continue;
    }
    if (created) {
      WriteHolder(fd, program);
      return ProjectLock::File{fd, path};
    }
    // A lock file left by a copy that ended without removing it: it is not ours to truncate,
    // so it goes and a fresh one is made. Where it cannot be removed, its lock serves.
    if (::unlink(path.c_str()) != 0) return ProjectLock::File{fd, path};
    ::close(fd);
  }
  return std::unexpected(DamagedText(path, "keeps being replaced"));
}

// The project's lock in the user's runtime folder, named after the project's folder.
std::expected<ProjectLock::File, std::string> LockInRuntimeFolder(FileLayer& files,
                                                                  const std::filesystem::path& dir,
                                                                  std::string_view program) {
  const auto runtime = RuntimeFolder();
  if (!runtime) return ProjectLock::File{};
  return LockAt(files, *runtime / Str(FolderKey(dir), ".lock"), dir, program);
}

}  // namespace

std::expected<ProjectLock, std::string> ProjectLock::Acquire(const std::filesystem::path& dir,
                                                             std::string_view program) {
  return Acquire(dir, program, SystemFileLayer());
}

std::expected<ProjectLock, std::string> ProjectLock::Acquire(const std::filesystem::path& dir,
                                                             std::string_view program,
                                                             FileLayer& files) {
  // The folder's first, always in this order, so that of two writers starting at once the
  // second is refused by the first lock it meets rather than each by the other's.
  auto in_folder = LockAt(files, dir / kFileName, dir, program);
  if (!in_folder) return std::unexpected(in_folder.error());
  auto in_runtime = LockInRuntimeFolder(files, dir, program);
  if (!in_runtime) {
    Release(*in_folder);
    return std::unexpected(in_runtime.error());
  }
  return ProjectLock(std::move(*in_folder), std::move(*in_runtime));
}

ProjectLock::ProjectLock(ProjectLock&& other) noexcept
    : in_folder_(std::exchange(other.in_folder_, {})),
      in_runtime_(std::exchange(other.in_runtime_, {})) {}

ProjectLock::~ProjectLock() {
  Release(in_folder_);
  Release(in_runtime_);
}

}  // namespace fw
