// fw_make_max_project FOLDER: writes a project with 65500 of every record into FOLDER, for
// bench/desktop_start_bench.sh.
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "core/project_lock.h"
#include "max_project.h"

int main(int argc, char** argv) {
  constexpr const char* kUsage = "usage: fw_make_max_project FOLDER\n";
  const std::string_view arg = argc == 2 ? argv[1] : "";
  if (arg == "-h" || arg == "--help") {
    std::fputs(kUsage, stdout);
    std::fputs("Writes a project with every collection at its largest into FOLDER.\n", stdout);
    return 0;
  }
  // A folder whose name begins with "-" is given as ./-name, as with every other program.
  if (argc != 2 || arg.empty() || arg.front() == '-') {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  const auto lock = fw::ProjectLock::Acquire(argv[1], "fw_make_max_project");
  if (!lock) {
    std::fprintf(stderr, "fw_make_max_project: %s\n", lock.error().c_str());
    return 1;
  }
  const fw::Status written = fw::bench::WriteMaximalProject(argv[1]);
  if (!written) {
    std::fprintf(stderr, "fw_make_max_project: %s\n", written.error().text.c_str());
    return 1;
  }
  return 0;
}
