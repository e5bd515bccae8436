/*
 * Decides whether a path is one of the files kept in a project folder, using one table of names
 * and roles that every check reads. Names are matched first exactly, then as a table name with a
 * known ending. Paths are then compared on disk, which finds links that a name would not reveal.
 * The check on an output path runs this against the given project first, then against the output's
 * own folder if that holds a project.
 */
#include "database/kept_files.h"

#include <cctype>
#include <vector>

#include "core/file_io.h"
#include "core/project_lock.h"
#include "core/str.h"
#include "database/project.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

struct Kept {
  std::string_view name;
  std::string_view role;
};

// Every name the program writes in a project folder itself; the rest are made from these.
const std::vector<Kept>& KeptNames() {
  // Built once, on the first call. The entries hold views, so each name must refer to text that
  // lives as long as the table.
  static const std::vector<Kept> kept = [] {
    std::vector<Kept> names;
    for (std::size_t i = 0; i < kProjectFileCount; ++i) {
      names.push_back({FileName(static_cast<ProjectFile>(i)), "own"});
    }
    names.push_back({VocabBackupFileName, "backup"});
    names.push_back({VocabEmergencyFileName, "backup"});
    names.push_back({ProjectLock::kFileName, "lock"});
    names.push_back({kJournalFileName, "journal"});
    names.push_back({kProjectWordsFileName, "word list"});
    return names;
  }();
  return kept;
}

// `.mark` or `.mark.N` at the end of a name, N a whole number.
bool EndsWithNumbered(std::string_view rest, std::string_view mark) {
  // For ".bak.2" the mark leaves ".2", then the digits "2", so it matches; ".bak." and ".bak2" do
  // not.
  if (!rest.starts_with(mark)) return false;
  rest.remove_prefix(mark.size());
  if (rest.empty()) return true;
  if (rest.front() != '.' || rest.size() == 1) return false;
  rest.remove_prefix(1);
  for (const char c : rest) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

// What a name made from a kept one is, when it is one.
std::optional<std::string_view> DerivedRole(std::string_view name, std::string_view kept) {
  if (!name.starts_with(kept)) return std::nullopt;
  const std::string_view rest = name.substr(kept.size());
  if (EndsWithNumbered(rest, ".bak")) return "backup";
  if (EndsWithNumbered(rest, ".damaged")) return "copy of a damaged file";
  if (IsTempFileOf(name, kept)) return "unfinished save";
  return std::nullopt;
}

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // An error, such as a path that does not exist, counts as not the same file.
  return fs::equivalent(a, b, ec);
}

fs::path FolderOf(const fs::path& out) {
  std::error_code ec;
  // A bare file name has an empty parent path; making it absolute first gives the current folder.
  const fs::path absolute = fs::absolute(out, ec);
  return ec ? out.parent_path() : absolute.parent_path();
}

// The role of a file of `dir` that `out` names or leads to.
std::optional<std::string> KeptFileIn(const fs::path& out, const fs::path& dir) {
  const fs::path folder = FolderOf(out);
  if (SameFile(folder, dir)) {
    // The name alone decides here, so a kept file that does not exist yet is still recognised.
    if (auto role = KeptFileRole(out.filename().string())) return role;
  }
  for (const Kept& kept : KeptNames()) {
    if (SameFile(out, dir / kept.name)) return Str(kept.role, " ", kept.name);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> KeptFileRole(std::string_view name) {
  for (const Kept& kept : KeptNames()) {
    if (name == kept.name) return Str(kept.role, " ", name);
  }
  for (const Kept& kept : KeptNames()) {
    if (const auto role = DerivedRole(name, kept.name)) return Str(*role, " ", name);
  }
  return std::nullopt;
}

bool HoldsProject(const fs::path& dir) {
  for (const Kept& kept : KeptNames()) {
    // Backups left alone in a folder do not make it a project.
    if (kept.role != "backup" && FileExists(dir / kept.name)) return true;
  }
  return false;
}

std::optional<std::string> KeptFileAt(const fs::path& out, const fs::path& project_dir) {
  if (auto role = KeptFileIn(out, project_dir)) return role;
  const fs::path folder = FolderOf(out);
  if (SameFile(folder, project_dir) || !HoldsProject(folder)) return std::nullopt;
  if (auto role = KeptFileIn(out, folder)) return Str(*role, " in ", folder.string());
  return std::nullopt;
}

}  // namespace fw
