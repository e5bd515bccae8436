/*
 * Carries out the file-system port with plain POSIX calls, handing back errno where one fails. An
 * atomic save runs through it as create, write, set mode, sync, rename, close; the lock taken at
 * creation lasts until that close, and the guarded removal tests for it. Descriptors belong to the
 * caller, who must close them.
 */
#include "core/file_layer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fw {
namespace {

// Must wrap the call directly, since another call in between could overwrite errno.
int Result(int rc) { return rc == 0 ? 0 : errno; }

class PosixFileLayer final : public FileLayer {
 public:
  int CreateTemp(std::string& pattern, int& fd) override {
    fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    ::flock(fd, LOCK_EX);
    return 0;
  }

  int CreateNew(const std::filesystem::path& path, int& fd) override {
    fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    return fd < 0 ? errno : 0;
  }

  int OpenExisting(const std::filesystem::path& path, int& fd) override {
    fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat st {};
    // Checks the opened descriptor rather than the name, which could lead elsewhere by now.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return 0;
    ::close(fd);
    fd = -1;
    return EINVAL;
  }

  int Write(int fd, std::string_view bytes, std::size_t& written) override {
    written = 0;
    for (;;) {
      const ssize_t n = ::write(fd, bytes.data(), bytes.size());
      // A signal arrived before any byte was written, so trying again repeats nothing.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      // May be short: with 5 of 8 bytes taken, WriteAll calls again with the last 3.
      written = static_cast<std::size_t>(n);
      return 0;
    }
  }

  int SetMode(int fd, mode_t mode) override { return Result(::fchmod(fd, mode)); }
  int Truncate(int fd, off_t size) override { return Result(::ftruncate(fd, size)); }
  int Sync(int fd) override { return Result(::fsync(fd)); }
  int DataSync(int fd) override { return Result(::fdatasync(fd)); }
  int Close(int fd) override { return Result(::close(fd)); }

  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return Result(::rename(from.c_str(), to.c_str()));
  }

  int Link(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return Result(::link(from.c_str(), to.c_str()));
  }

  int Remove(const std::filesystem::path& path) override { return Result(::unlink(path.c_str())); }

  int RemoveUnlessInUse(const std::filesystem::path& path) override {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    // Stands whenever the lock is not obtained, so the file is then left alone.
    int result = EBUSY;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) result = Result(::unlink(path.c_str()));
    ::close(fd);
    return result;
  }
};

}  // namespace

FileLayer& SystemFileLayer() {
  static PosixFileLayer layer;
  return layer;
}

}  // namespace fw
