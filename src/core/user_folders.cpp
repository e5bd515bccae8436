/*
 * Picks per-user folders from the environment and derives a stable file name for a project folder.
 * Both folder lookups end in the same ownership and permission check, so a folder that fails it is
 * answered as none. FolderKey takes its hash from BytesCheck over the whole canonical path.
 */
#include "core/user_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "core/str.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProgramFolder = "fablewright";

// A folder from the environment counts only when it is a whole path.
std::optional<fs::path> FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // A relative value would change meaning with the working directory; an empty one fails here too,
  // its first char being the terminator.
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return fs::path(value);
}

// A folder of this user's that nobody else may change, made so when missing.
bool OwnPrivateFolder(const fs::path& path, bool create) {
  // EEXIST goes on to the checks below, since whoever made the folder may be another user.
  if (create && ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  // lstat does not follow a link, so a link to a folder fails S_ISDIR.
  if (::lstat(path.c_str(), &st) != 0) return false;
  // 022 is write for group and others: 0755 passes, 0775 leaves 020 and is refused.
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 022) == 0;
}

std::optional<fs::path> ProgramFolderIn(const fs::path& base, std::string_view name, bool create) {
  const fs::path folder = base / name;
  if (!OwnPrivateFolder(folder, create)) return std::nullopt;
  return folder;
}

}  // namespace

std::optional<fs::path> RuntimeFolder() {
  if (const auto runtime = FromEnvironment("XDG_RUNTIME_DIR")) {
    if (auto folder = ProgramFolderIn(*runtime, kProgramFolder, true)) return folder;
  }
  // /tmp itself rather than $TMPDIR, which two sessions of one user may set apart.
  return ProgramFolderIn("/tmp", Str(kProgramFolder, "-", ::geteuid()), true);
}

std::optional<fs::path> StateFolder(bool create) {
  std::optional<fs::path> base = FromEnvironment("XDG_STATE_HOME");
  if (!base) {
    const auto home = FromEnvironment("HOME");
    if (!home) return std::nullopt;
    base = *home / ".local" / "state";
  }
  std::error_code ec;
  // An error here is not read: with the base missing, the mkdir or lstat that follows fails and
  // answers none.
  if (create) fs::create_directories(*base, ec);
  return ProgramFolderIn(*base, kProgramFolder, create);
}

std::string FolderKey(const fs::path& dir) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(fs::absolute(dir, ec), ec);
  if (ec) canonical = fs::absolute(dir).lexically_normal();
  std::string name = canonical.filename().string();
  if (name.empty()) name = "root";
  for (char& c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '/') c = '_';
  }
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx",
                static_cast<unsigned long long>(BytesCheck(canonical.string())));
  // At most 64 + 1 + 16 = 81 bytes; folders with equal names still differ by the hash of their
  // paths.
  return Str(name.substr(0, 64), "-", std::string_view(hash, 16));
}

std::uint64_t BytesCheck(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    // Without the cast, a signed char such as 0xE9 would be sign-extended and flip the upper 56
    // bits too.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

}  // namespace fw
