/*
 * Works out the two paths a project's journal may have, picks those where a file exists, and moves
 * a journal out of the way under a dated name. PlacesFor takes a state folder such as
 * UserStateFolder answers, and JournalsAt filters the pair it returns. SetJournalAside goes
 * through the FileLayer and, where second names are possible, gives the journal its new name
 * before the old one is removed.
 */
#include "history/journal_place.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/file_io.h"
#include "core/str.h"
#include "history/file_digest.h"

namespace fw {
namespace {

// Symbolic links are resolved, so that one folder reached by two spellings gives one digest in
// PlacesFor. If that fails, the path is only tidied as text and links in it stay.
std::filesystem::path Canonical(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::path path =
      std::filesystem::weakly_canonical(std::filesystem::absolute(dir), ec);
  return ec ? std::filesystem::absolute(dir).lexically_normal() : path;
}

std::string Hex(std::uint64_t v) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  // Filled from the last digit, four bits at a time, so the width stays 16: 0x2af gives thirteen
  // zeros and then 2af.
  for (int i = 15; i >= 0; --i, v >>= 4) text[static_cast<std::size_t>(i)] = kDigits[v & 15];
  return text;
}

std::string DateText(EditTime when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d-%H%M", &local);
  return text;
}

}  // namespace

JournalPlaces PlacesFor(const std::filesystem::path& project_dir,
                        const std::filesystem::path& state_folder) {
  const std::filesystem::path folder = Canonical(project_dir);
  std::string name = folder.filename().string();
  // The root folder has no last component, and the file name would otherwise begin with the dash.
  if (name.empty()) name = "root";
  const std::string key = Hex(DigestOf(folder.string()).hash);
  return {project_dir / kJournalFileName,
          state_folder / "fablewright" / Str(name, "-", key, ".journal")};
}

std::filesystem::path StateFolderFrom(const char* xdg_state_home, const char* home) {
  if (xdg_state_home != nullptr && xdg_state_home[0] == '/') return xdg_state_home;
  if (home != nullptr && home[0] != '\0') return std::filesystem::path(home) / ".local" / "state";
  return {};
}

std::filesystem::path UserStateFolder() {
  return StateFolderFrom(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

std::vector<std::filesystem::path> JournalsAt(const JournalPlaces& places) {
  std::vector<std::filesystem::path> found;
  for (const std::filesystem::path& path : {places.in_project, places.in_state}) {
    if (!path.empty() && FileExists(path)) found.push_back(path);
  }
  return found;
}

std::expected<std::filesystem::path, Error> SetJournalAside(FileLayer& files,
                                                            const std::filesystem::path& path,
                                                            EditTime when) {
  const std::string base = Str(path.string(), ".", DateText(when));
  std::filesystem::path aside = base;
  // With the plain dated name and its -2 taken, n reaches 3 and that name is tried.
  for (int n = 2; FileExists(aside); ++n) aside = Str(base, "-", n);
  // A second name first: where the name was taken meanwhile, the link fails and nothing is
  // written over.
  int err = files.Link(path, aside);
  if (err == EPERM || err == ENOTSUP || err == EOPNOTSUPP || err == ENOSYS) {
    err = files.Rename(path, aside);  // a file system without second names
  } else if (err == 0) {
    err = files.Remove(path);
    // The old name could not be removed, so the new one goes again and the journal keeps a single
    // name; err still holds the first failure for the message.
    if (err != 0) files.Remove(aside);
  }
  if (err != 0) {
    return Fail(
        Str("Cannot set the journal ", path.filename().string(), " aside: ", std::strerror(err)));
  }
  return aside;
}

}  // namespace fw
