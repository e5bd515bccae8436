#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/expected.h"
#include "core/file_layer.h"

namespace fw {

// Keeps a second writer off a project folder: every program that writes project files takes
// this lock first, since two writers would save their own copies over each other's. The lock
// is the kernel's lock on an open file, so it goes with the process however that ends, a crash
// included.
//
// It is two lock files: one in the folder, and one in the user's runtime folder named after the
// project's folder, which holds where the folder takes no new file (read-only with writable
// files, immutable): there every save is a write in place, and two writers would tear each
// other's files all the same. Every writer takes both, so whichever one of them the folder
// allows keeps the second writer out.
class ProjectLock {
 public:
  static constexpr const char* kFileName = ".fablewright.lock";

  // Answers why not when another program holds the folder, or when the lock's name is taken by
  // something that is not a plain lock file (a link, a folder, a FIFO): that is damage or a
  // trick, and following it could write outside the folder. Where no lock file can be made at
  // all (nor a runtime folder found), the folder is not refused: `program` is named to whoever
  // is refused while this lock holds. `files` makes the lock files, for a test to refuse them.
  static std::expected<ProjectLock, std::string> Acquire(const std::filesystem::path& dir,
                                                         std::string_view program = "fablewright");
  static std::expected<ProjectLock, std::string> Acquire(const std::filesystem::path& dir,
                                                         std::string_view program,
                                                         FileLayer& files);

  ProjectLock(ProjectLock&& other) noexcept;
  ProjectLock& operator=(ProjectLock&&) = delete;
  ~ProjectLock();

  bool Held() const { return in_folder_.fd >= 0 || in_runtime_.fd >= 0; }
  // Whether the lock in the project's folder is held; where the folder takes none, only the one
  // in the runtime folder is.
  bool HeldInFolder() const { return in_folder_.fd >= 0; }

  // One lock file held: its descriptor and its name, or none.
  struct File {
    int fd = -1;
    std::filesystem::path path;
  };

 private:
  ProjectLock(File in_folder, File in_runtime)
      : in_folder_(std::move(in_folder)), in_runtime_(std::move(in_runtime)) {}

  File in_folder_;
  File in_runtime_;
};

}  // namespace fw
