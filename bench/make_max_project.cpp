// fw_make_max_project FOLDER: writes a project with 65500 of every record into FOLDER, for
// bench/desktop_start_bench.sh.
#include <cstdio>
#include <filesystem>

#include "max_project.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fw_make_max_project FOLDER\n");
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  const fw::Status written = fw::bench::WriteMaximalProject(argv[1]);
  if (!written) {
    std::fprintf(stderr, "fw_make_max_project: %s\n", written.error().text.c_str());
    return 1;
  }
  return 0;
}
