#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace fw {

// The file-system calls that change a project's folder, one port so a test can make any one of
// them fail, or stop there as a crash would. Each answers 0 or the errno of its failure.
class FileLayer {
 public:
  virtual ~FileLayer() = default;
  // Creates and opens a new file from a mkstemp pattern, whose XXXXXX it fills in. The file is
  // locked while it is open, so a clean-up never takes it for the leftover of a killed save.
  virtual int CreateTemp(std::string& pattern, int& fd) = 0;
  // Creates and opens a new file of a fixed name for reading and writing, mode 0644; fails with
  // EEXIST when the name is taken (by anything, a link too), and never waits on a FIFO.
  virtual int CreateNew(const std::filesystem::path& path, int& fd) = 0;
  // Opens a regular file that exists, for writing over it in place; its bytes stay as they are
  // until they are written over.
  virtual int OpenExisting(const std::filesystem::path& path, int& fd) = 0;
  // Writes some of the bytes and says how many.
  virtual int Write(int fd, std::string_view bytes, std::size_t& written) = 0;
  virtual int SetMode(int fd, mode_t mode) = 0;
  // Cuts the file to `size` bytes.
  virtual int Truncate(int fd, off_t size) = 0;
  virtual int Sync(int fd) = 0;
  // Flushes the file's bytes and what reading them back needs (its size), not its times: what an
  // append-only log pays for each record.
  virtual int DataSync(int fd) { return Sync(fd); }
  virtual int Close(int fd) = 0;
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // A second name for a file; fails when `to` exists.
  virtual int Link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual int Remove(const std::filesystem::path& path) = 0;
  // Removes a temporary file unless a live save still holds it open.
  virtual int RemoveUnlessInUse(const std::filesystem::path& path) = 0;
};

// The operating system's own calls. It holds no state, so one serves every project.
FileLayer& SystemFileLayer();

}  // namespace fw
