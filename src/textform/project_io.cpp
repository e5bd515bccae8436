#include "textform/project_io.h"

#include <array>

#include "core/file_io.h"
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
  for (int n = 1; FileExists(candidate); ++n) candidate = Str(path.string(), ".bak.", n);
  return candidate;
}

// Keeps the old file: a copy when a new one replaces it, the file itself when none does.
std::expected<fs::path, Error> KeepBackup(const fs::path& path, bool replaced) {
  const fs::path backup = FreeBackupName(path);
  std::error_code ec;
  if (replaced) {
    fs::copy_file(path, backup, fs::copy_options::none, ec);
  } else {
    fs::rename(path, backup, ec);
  }
  if (ec)
    return Fail(Str("Cannot keep ", path.filename().string(), " as a backup: ", ec.message()));
  return backup;
}

}  // namespace

void LoadFolder(LoadedProject& loaded) {
  CollectingPrompter prompter(loaded.reports);
  for (const Section& s : kSections) {
    if (!FileExists(loaded.project.PathOf(s.file))) continue;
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
  std::vector<ProjectFile> existing;
  std::string names;
  for (const Section& s : kSections) {
    if (!FileExists(project.PathOf(s.file))) continue;
    existing.push_back(s.file);
    names += Str(names.empty() ? "" : ", ", FileName(s.file));
  }
  if (!existing.empty() && !force) {
    return Fail(Str(project.Dir().string(), " already holds ", names,
                    "; give --force to replace them (the old files are then kept as backups)."));
  }
  std::error_code ec;
  fs::create_directories(project.Dir(), ec);
  if (ec) return Fail(Str("Cannot create ", project.Dir().string(), ": ", ec.message()));
  std::vector<std::string> kept;
  for (ProjectFile file : existing) {
    const auto backup = KeepBackup(project.PathOf(file), Has(files, file));
    if (!backup) return std::unexpected(backup.error());
    kept.push_back(Str("kept the old ", FileName(file), " as ", backup->filename().string()));
  }
  for (const Section& s : kSections) {
    if (!Has(files, s.file)) continue;
    if (const Status saved = project.Save(s.file); !saved) return std::unexpected(saved.error());
  }
  return kept;
}

}  // namespace fw
