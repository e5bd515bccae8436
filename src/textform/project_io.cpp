#include "textform/project_io.h"

#include <array>

#include "core/file_io.h"
#include "core/project_lock.h"
#include "core/str.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

// Keeps the warnings the loaders show as message boxes.
class CollectingPrompter final : public Prompter {
 public:
  explicit CollectingPrompter(std::vector<std::string>& reports) : reports_(reports) {}
  Answer Show(const MessageBox& box) override {
    reports_.push_back(Str(box.caption, ": ", box.text));
    return Answer::kOk;
  }

 private:
  std::vector<std::string>& reports_;
};

// Whether a name is taken, by anything: a dangling link counts, so no backup is written through
// one.
bool NameTaken(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

void Note(LoadedProject& loaded, ProjectFile file, const Status& status) {
  loaded.files[static_cast<std::size_t>(file)] = true;
  if (status) return;
  loaded.damaged = true;
  loaded.reports.push_back(status.error().text);
}

}  // namespace

Status ParseProjectFile(Project& p, ProjectFile file, std::string_view bytes,
                        std::vector<std::string>& reports) {
  switch (file) {
    case ProjectFile::kSettings:
      return ParseSettings(bytes, p.settings);
    case ProjectFile::kMessages:
      return p.messages.Parse(bytes);
    case ProjectFile::kIntMessages: {
      const IntMessageLoad load = p.int_messages.Parse(bytes);
      for (std::size_t i = 0; i < load.duplicates; ++i) {
        reports.push_back(
            "AddMessage Failed: Attemps to create duplicate message number detected.");
      }
      return load.status;
    }
    case ProjectFile::kVocabulary:
      return p.vocabulary.Parse(bytes);
    case ProjectFile::kLocations:
      return p.locations.Parse(bytes);
    case ProjectFile::kObjects:
      return p.objects.Parse(bytes);
    case ProjectFile::kTables:
      return p.tables.Parse(bytes);
  }
  return {};
}

namespace {

fs::path FreeBackupName(const fs::path& path) {
  fs::path candidate = path.string() + ".bak";
  for (int n = 1; NameTaken(candidate); ++n) candidate = Str(path.string(), ".bak.", n);
  return candidate;
}

std::unexpected<Error> CannotKeep(const fs::path& path, std::string_view why) {
  return Fail(Str("Cannot keep ", path.filename().string(), " as a backup: ", why));
}

// A copy of the old file, written as a save is: whole and flushed under a temporary name, then
// renamed, so a full disk leaves no partial backup, only a failure.
std::expected<fs::path, Error> CopyAside(const fs::path& path) {
  const auto old = ReadWholeFile(path);
  if (!old) return CannotKeep(path, old.error().text);
  if (!old->has_value()) return CannotKeep(path, "it is gone");
  const fs::path backup = FreeBackupName(path);
  if (const Status written = WriteFileAtomic(backup, **old); !written) {
    return CannotKeep(path, written.error().text);
  }
  return backup;
}

std::expected<fs::path, Error> MoveAside(const fs::path& path) {
  const fs::path backup = FreeBackupName(path);
  std::error_code ec;
  fs::rename(path, backup, ec);
  if (ec) return CannotKeep(path, ec.message());
  return backup;
}

// Keeps the old files: a copy of each that a new one replaces, and then the file itself of each
// that none does. The copies come first, so a failure among them leaves every project file as it
// was (and removes the copies already made).
std::expected<std::vector<std::string>, Error> KeepBackups(Project& project,
                                                           const std::vector<ProjectFile>& existing,
                                                           const FileSet& files) {
  std::vector<std::string> kept;
  std::vector<fs::path> copies;
  const auto note = [&kept](ProjectFile file, const fs::path& backup) {
    kept.push_back(Str("kept the old ", FileName(file), " as ", backup.filename().string()));
  };
  for (ProjectFile file : existing) {
    if (!Has(files, file)) continue;
    const auto backup = CopyAside(project.PathOf(file));
    if (!backup) {
      std::error_code ec;
      for (const fs::path& copy : copies) fs::remove(copy, ec);
      return std::unexpected(backup.error());
    }
    copies.push_back(*backup);
    note(file, *backup);
  }
  for (ProjectFile file : existing) {
    if (Has(files, file)) continue;
    const auto backup = MoveAside(project.PathOf(file));
    if (!backup) return std::unexpected(backup.error());
    note(file, *backup);
  }
  return kept;
}

}  // namespace

void LoadFolder(LoadedProject& loaded) {
  CollectingPrompter prompter(loaded.reports);
  for (const Section& s : kSections) {
    const fs::path path = loaded.project.PathOf(s.file);
    if (!NameTaken(path)) continue;
    // A link that leads nowhere (or round in a loop) is a file the project lost, not one it
    // never had.
    std::error_code ec;
    const fs::file_status target = fs::status(path, ec);
    if (ec || target.type() == fs::file_type::not_found) {
      const std::string why = ec ? ec.message() : "the link leads nowhere";
      Note(loaded, s.file, Fail(Str("Cannot open ", FileName(s.file), ": ", why)));
      continue;
    }
    Note(loaded, s.file, loaded.project.Load(s.file, prompter));
  }
}

std::optional<ProjectFile> ProjectFileNamed(std::string_view name) {
  if (name.ends_with(VocabBackupFileName) || name.ends_with(VocabEmergencyFileName)) {
    return ProjectFile::kVocabulary;
  }
  for (const Section& s : kSections) {
    if (name.ends_with(FileName(s.file))) return s.file;
  }
  return std::nullopt;
}

void LoadOneFile(LoadedProject& loaded, const fs::path& path, ProjectFile file) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return Note(loaded, file, std::unexpected(bytes.error()));
  if (!bytes->has_value()) return Note(loaded, file, Fail(Str("No file ", path.string())));
  Note(loaded, file, ParseProjectFile(loaded.project, file, **bytes, loaded.reports));
}

std::expected<std::vector<std::string>, Error> WriteProjectFiles(Project& project,
                                                                 const FileSet& files, bool force) {
  // The folder first, so that its lock can be taken before anything in it is looked at.
  std::error_code ec;
  fs::create_directories(project.Dir(), ec);
  if (ec) return Fail(Str("Cannot create ", project.Dir().string(), ": ", ec.message()));
  const auto lock = ProjectLock::Acquire(project.Dir(), "fablewright-import", project.Files());
  if (!lock) return Fail(lock.error());
  std::vector<ProjectFile> existing;
  std::string names;
  for (const Section& s : kSections) {
    if (!NameTaken(project.PathOf(s.file))) continue;
    existing.push_back(s.file);
    names += Str(names.empty() ? "" : ", ", FileName(s.file));
  }
  if (!existing.empty() && !force) {
    return Fail(Str(project.Dir().string(), " already holds ", names,
                    "; give --force to replace them (the old files are then kept as backups)."));
  }
  auto kept = KeepBackups(project, existing, files);
  if (!kept) return kept;
  for (const Section& s : kSections) {
    if (!Has(files, s.file)) continue;
    if (const Status saved = project.Save(s.file); !saved) return std::unexpected(saved.error());
  }
  return kept;
}

}  // namespace fw
