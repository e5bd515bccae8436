#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace fw::desktop {

// Keeps a second copy of the program off a project folder that one copy works on: the second
// would write its own copy of the project over the first's at shutdown. The lock is the kernel's
// lock on an open file, so it goes with the process however that ends, a crash included.
class ProjectLock {
 public:
  static constexpr const char* kFileName = ".fablewright.lock";

  // Answers why not when another copy holds the folder. A folder where no lock file can be made
  // (read-only) is not refused: nothing can be saved there anyway.
  static std::expected<ProjectLock, std::string> Acquire(const std::filesystem::path& dir);

  ProjectLock(ProjectLock&& other) noexcept;
  ProjectLock& operator=(ProjectLock&&) = delete;
  ~ProjectLock();

  bool Held() const { return fd_ >= 0; }

 private:
  ProjectLock(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}

  int fd_ = -1;
  std::filesystem::path path_;
};

}  // namespace fw::desktop
