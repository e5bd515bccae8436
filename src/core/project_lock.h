#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/expected.h"

namespace fw {

// Keeps a second writer off a project folder: every program that writes project files takes
// this lock first, since two writers would save their own copies over each other's. The lock
// is the kernel's lock on an open file, so it goes with the process however that ends, a crash
// included.
class ProjectLock {
 public:
  static constexpr const char* kFileName = ".fablewright.lock";

  // Answers why not when another program holds the folder, or when the lock's name is taken by
  // something that is not a plain lock file (a link, a folder, a FIFO): that is damage or a
  // trick, and following it could write outside the folder. A folder where no lock file can be
  // made (read-only) is not refused: nothing can be saved there anyway. `program` is named to
  // whoever is refused while this lock holds.
  static std::expected<ProjectLock, std::string> Acquire(const std::filesystem::path& dir,
                                                         std::string_view program = "fablewright");

  ProjectLock(ProjectLock&& other) noexcept;
  ProjectLock& operator=(ProjectLock&&) = delete;
  ~ProjectLock();

  bool Held() const { return fd_ >= 0; }

 private:
  ProjectLock(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}

  int fd_ = -1;
  std::filesystem::path path_;
};

}  // namespace fw
