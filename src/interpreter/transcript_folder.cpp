#include "interpreter/transcript_folder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace fw {
namespace {

// A folder by its device and file number, which every way to it shares.
using FolderId = std::pair<dev_t, ino_t>;

std::string NotAFileText(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISFIFO(mode)) return "it is a FIFO, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  return "it is a device, not a file";
}

class Walk {
 public:
  std::vector<FoundTranscript> found;

  // Lists the folder and goes into each folder in it; `above` are the folders on the way here.
  std::error_code Folder(const std::filesystem::path& folder, std::vector<FolderId>& above) {
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
      Entry(it->path(), above);
    }
    return error;
  }

 private:
  void Entry(const std::filesystem::path& path, std::vector<FolderId>& above) {
    const bool named = path.extension() == kTranscriptExtension;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
      // A link that leads nowhere is only a transcript lost when it is named as one; a loop of
      // links may hide a folder of them.
      if (named || errno == ELOOP)
        Report(path, std::string("cannot read: ") + std::strerror(errno));
      return;
    }
    if (S_ISREG(st.st_mode)) {
      if (named) found.push_back({path, {}});
      return;
    }
    if (!S_ISDIR(st.st_mode)) {
      if (named) Report(path, NotAFileText(st.st_mode));
      return;
    }
    const FolderId id{st.st_dev, st.st_ino};
    if (std::find(above.begin(), above.end(), id) != above.end()) {
      Report(path, "it leads back to a folder above it, a loop");
      return;
    }
    // A folder named as a transcript is reported, and what it holds is checked all the same.
    above.push_back(id);
    const std::error_code listed = Folder(path, above);
    above.pop_back();
    if (listed) {
      Report(path, "cannot list: " + listed.message());
    } else if (named) {
      Report(path, NotAFileText(st.st_mode));
    }
  }

  void Report(const std::filesystem::path& path, std::string error) {
    found.push_back({path, std::move(error)});
  }
};

}  // namespace

std::expected<std::vector<FoundTranscript>, Error> FindTranscripts(
    const std::filesystem::path& project_dir) {
  const std::filesystem::path folder = project_dir / kTranscriptsFolder;
  std::vector<FolderId> above;
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) above.push_back({st.st_dev, st.st_ino});
  Walk walk;
  if (const std::error_code listed = walk.Folder(folder, above)) {
    return Fail("cannot list " + folder.string() + ": " + listed.message());
  }
  std::stable_sort(
      walk.found.begin(), walk.found.end(),
      [](const FoundTranscript& a, const FoundTranscript& b) { return a.path < b.path; });
  return std::move(walk.found);
}

}  // namespace fw
