#include "database/project.h"

#include <array>

#include "core/file_io.h"
#include "core/str.h"

namespace fw {
namespace {

constexpr std::array<std::string_view, kProjectFileCount> kFileNames = {
    "PROJECT.MSC", "Project.Msg", "Project.Int", VocabFileName,
    "Project.Loc", "Project.Obj", "Project.Tab"};

const MessageBox kDuplicateIntMessage{"Attemps to create duplicate message number detected.",
                                      "AddMessage Failed", Icon::kWarning, Buttons::kOk};

}  // namespace

std::string_view FileName(ProjectFile file) { return kFileNames[static_cast<std::size_t>(file)]; }

Project::Project(std::filesystem::path dir, Access access)
    : dir_(std::move(dir)), access_(access) {}

Status Project::ParseInto(ProjectFile file, std::string_view bytes) {
  switch (file) {
    case ProjectFile::kSettings:
      return ParseSettings(bytes, settings);
    case ProjectFile::kMessages:
      return messages.Parse(bytes);
    case ProjectFile::kIntMessages:
      return int_messages.Parse(bytes).status;
    case ProjectFile::kVocabulary:
      return vocabulary.Parse(bytes);
    case ProjectFile::kLocations:
      return locations.Parse(bytes);
    case ProjectFile::kObjects:
      return objects.Parse(bytes);
    case ProjectFile::kTables:
      return tables.Parse(bytes);
  }
  return {};
}

std::string Project::Serialize(ProjectFile file) const {
  switch (file) {
    case ProjectFile::kSettings:
      return SerializeSettings(settings);
    case ProjectFile::kMessages:
      return messages.Serialize();
    case ProjectFile::kIntMessages:
      return int_messages.Serialize();
    case ProjectFile::kVocabulary:
      return vocabulary.Serialize();
    case ProjectFile::kLocations:
      return locations.Serialize();
    case ProjectFile::kObjects:
      return objects.Serialize();
    case ProjectFile::kTables:
      return tables.Serialize();
  }
  return {};
}

Status Project::Failed(ProjectFile file, const Error& error) {
  load_failed_[Index(file)] = true;
  if (access_ == Access::kReadOnly) return std::unexpected(error);
  return Fail(Str(error.text, "\nThe damaged file will be kept as ",
                  FreeDamagedName(PathOf(file)).filename().string(),
                  " when the project is saved."));
}

Status Project::Load(ProjectFile file, Prompter& prompter) {
  load_failed_[Index(file)] = false;
  switch (file) {
    case ProjectFile::kSettings:
      settings = {};
      break;
    case ProjectFile::kMessages:
      messages.Clear();
      break;
    case ProjectFile::kIntMessages:
      return LoadIntMessages(prompter);
    case ProjectFile::kVocabulary:
      vocabulary.Clear();
      break;
    case ProjectFile::kLocations:
      locations.Clear();
      break;
    case ProjectFile::kObjects:
      objects.Clear();
      break;
    case ProjectFile::kTables:
      tables = {};
      break;
  }
  const auto bytes = ReadWholeFile(PathOf(file));
  if (!bytes) return Failed(file, bytes.error());
  if (!bytes->has_value()) return {};
  const Status parsed = ParseInto(file, **bytes);
  if (!parsed) return Failed(file, parsed.error());
  return {};
}

Status Project::LoadIntMessages(Prompter& prompter) {
  int_messages.Clear();
  const std::filesystem::path path = PathOf(ProjectFile::kIntMessages);
  auto bytes = ReadWholeFile(path);
  if (!bytes) return Failed(ProjectFile::kIntMessages, bytes.error());
  if (!bytes->has_value()) {
    const std::string defaults = DefaultIntMessagesFile();
    if (access_ == Access::kReadWrite) {
      // Written first and read back, so from now on the project has its Project.Int.
      if (const Status written = WriteDefaultIntMessages(); !written) return written;
      bytes = ReadWholeFile(path);
      if (!bytes) return Failed(ProjectFile::kIntMessages, bytes.error());
    }
    if (!bytes->has_value()) *bytes = defaults;
  }
  const IntMessageLoad result = int_messages.Parse(**bytes);
  for (std::size_t i = 0; i < result.duplicates; ++i) prompter.Show(kDuplicateIntMessage);
  if (!result.status) return Failed(ProjectFile::kIntMessages, result.status.error());
  return {};
}

Status Project::WriteDefaultIntMessages() {
  if (access_ == Access::kReadOnly) return Fail("This project was opened read-only.");
  if (const Status kept = KeepDamaged(ProjectFile::kIntMessages); !kept) return kept;
  return WriteFileAtomic(PathOf(ProjectFile::kIntMessages), DefaultIntMessagesFile(), flush_);
}

Status Project::KeepDamaged(ProjectFile file) {
  if (!load_failed_[Index(file)]) return {};
  const std::filesystem::path path = PathOf(file);
  if (FileExists(path)) {
    const auto kept = KeepDamagedCopy(path);
    if (!kept) return std::unexpected(kept.error());
  }
  load_failed_[Index(file)] = false;
  return {};
}

Status Project::Save(ProjectFile file) {
  if (access_ == Access::kReadOnly) return Fail("This project was opened read-only.");
  if (const Status kept = KeepDamaged(file); !kept) return kept;
  return WriteFileAtomic(PathOf(file), Serialize(file), flush_);
}

Status Project::SaveVocabularyToDisk(TraceSink& trace, EmergencyNotifier& notifier) {
  if (access_ == Access::kReadOnly) return Fail("This project was opened read-only.");
  if (const Status kept = KeepDamaged(ProjectFile::kVocabulary); !kept) return kept;
  const std::filesystem::path file = PathOf(VocabFileName);
  const std::filesystem::path backup = PathOf(VocabBackupFileName);
  bool emergency = false;
  bool moved_to_backup = false;
  if (FileExists(file)) {
    std::error_code ec;
    if (FileExists(backup)) emergency = !std::filesystem::remove(backup, ec) || ec;
    if (!emergency) {
      std::filesystem::rename(file, backup, ec);
      emergency = static_cast<bool>(ec);
      moved_to_backup = !emergency;
    }
  }
  std::filesystem::path target = file;
  if (emergency) {
    notifier.ShowEmergencyNotice({"Attempt to save vocabulary failed",
                                  std::string(VocabEmergencyFileName), std::string(VocabFileName)});
    target = PathOf(VocabEmergencyFileName);
  }
  trace.AddText("***Vcbstuff.SaveVocabularyToDisk.DoSave***");
  const Status written = WriteFileAtomic(target, vocabulary.Serialize(), flush_);
  if (!written && moved_to_backup && !FileExists(file)) {
    // Otherwise the next start would find no vocabulary file and begin with an empty list.
    std::error_code ec;
    std::filesystem::rename(backup, file, ec);
  }
  return written;
}

}  // namespace fw
