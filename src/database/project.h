#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/file_layer.h"
#include "core/prompter.h"
#include "core/trace_sink.h"
#include "database/action_tables.h"
#include "database/game_settings.h"
#include "database/int_messages.h"
#include "database/locations.h"
#include "database/messages.h"
#include "database/objects.h"
#include "database/vocabulary.h"

namespace fw {

enum class ProjectFile {
  kSettings,
  kMessages,
  kIntMessages,
  kVocabulary,
  kLocations,
  kObjects,
  kTables
};
inline constexpr std::size_t kProjectFileCount = 7;

std::string_view FileName(ProjectFile file);
inline constexpr std::string_view VocabFileName = "Project.Vocabulary.FBW";
inline constexpr std::string_view VocabBackupFileName = "Project.Vocabulary.Backup.FBW";
inline constexpr std::string_view VocabEmergencyFileName = "Project.Vocabulary.Emergency.FBW";

// The notice shown before the vocabulary goes to its emergency file.
struct EmergencyNotice {
  std::string CallingDialogBox;
  std::string EmergencyFileName;
  std::string CurrentFileName;
};

class EmergencyNotifier {
 public:
  virtual ~EmergencyNotifier() = default;
  virtual void ShowEmergencyNotice(const EmergencyNotice& notice) = 0;
};

// Hears of every save of a project file into the project's folder: just before the file is
// written, and after, whether it was.
class SaveListener {
 public:
  virtual ~SaveListener() = default;
  virtual void Saving(ProjectFile file) = 0;
  virtual void Saved(ProjectFile file, bool written) = 0;
};

// kReadOnly never writes a file: a missing Project.Int gives the defaults in memory and a damaged
// file is left alone. It still clears away the temporary files that killed saves left behind.
enum class Access { kReadWrite, kReadOnly };

// The whole game database and the files it lives in.
class Project {
 public:
  explicit Project(std::filesystem::path dir = ".", Access access = Access::kReadWrite);

  GameSettings settings;
  GameMessages messages;
  MGameIntMessage int_messages;
  Vocabulary vocabulary;
  Locations locations;
  MGameObject objects;
  ActionTables tables;

  // The collections and the settings of `other`, not its folder, files or saves: a copy of the
  // game to work on beside the project (a replica, a live game, the state before an edit).
  void TakeListsOf(const Project& other);
  void TakeListsOf(Project&& other);

  const std::filesystem::path& Dir() const { return dir_; }
  std::filesystem::path PathOf(std::string_view name) const { return dir_ / name; }
  std::filesystem::path PathOf(ProjectFile file) const { return PathOf(FileName(file)); }

  // Each load empties its collection first, keeps what it read before a failure and answers the
  // failure's text. A duplicate internal message number shows the "AddMessage Failed" warning
  // (the first few times, then once how many more). Records a loader leaves out count as a
  // failure: the file is kept as damaged before it is saved over. A missing vocabulary file
  // with a backup beside it loads the backup and says so.
  Status Load(ProjectFile file, Prompter& prompter);
  Status Save(ProjectFile file);
  // The vocabulary is saved only this way: the old file becomes the backup, or, when no backup
  // can be made, the list goes to the emergency file after the notice. The new list is written
  // and flushed before the old file is touched, so the vocabulary's name always holds a whole
  // file, the old one or the new one.
  Status SaveVocabularyToDisk(TraceSink& trace, EmergencyNotifier& notifier);
  bool LoadFailed(ProjectFile file) const { return load_failed_[Index(file)]; }
  // Writes a new Project.Int holding the 53 defaults.
  Status WriteDefaultIntMessages();
  // Saves flush each file to the disk before it replaces the old one. Only a measurement that
  // wants the cost of the writing alone turns this off.
  void SetFlushOnSave(bool flush) { flush_ = flush; }
  void SetSaveListener(SaveListener* listener) { save_listener_ = listener; }
  // Every change to the folder goes through this layer; a test puts in one that fails.
  void SetFileLayer(FileLayer& files) { files_ = &files; }
  FileLayer& Files() const { return *files_; }
  // Whether the folder can take a save at all: a new file, or a project file written over.
  bool FolderTakesSaves() const;
  // Whether the last save of any project file failed, so its changes are in memory only.
  bool AnySaveFailed() const;
  // Writes every project file, the vocabulary too, from memory into another folder, so that it
  // holds the whole project; every file is tried, and the failures are told together.
  Status SaveAllTo(const std::filesystem::path& dir);
  // The same files written into another folder as a copy for someone else (the published page):
  // the project's own saves stand as they were, failed ones included.
  Status WriteCopyTo(const std::filesystem::path& dir) const;
  // Removes the temporary files of the project's files that killed saves left behind, and
  // nothing else; answers how many. Run at start-up, before the loads.
  std::size_t RemoveLeftoverTempFiles();

 private:
  // One row of the table of project files (project.cpp): its name, how it is read and written.
  struct FileKind;
  static const FileKind& KindOf(ProjectFile file);
  friend std::string_view FileName(ProjectFile file);

  static constexpr std::size_t Index(ProjectFile file) { return static_cast<std::size_t>(file); }
  static std::vector<std::string_view> FileNames();
  Status LoadIntMessages(Prompter& prompter);
  std::string TornText(ProjectFile file, std::string_view bytes) const;
  std::string Serialize(ProjectFile file) const;
  Status LoadVocabularyBackup();
  Status KeepDamaged(ProjectFile file);
  bool MakeVocabularyBackup();
  Status Failed(ProjectFile file, const Error& error);
  void Saving(ProjectFile file);
  Status Saved(ProjectFile file, Status status);
  Status WriteVocabulary(TraceSink& trace, EmergencyNotifier& notifier);

  std::filesystem::path dir_;
  Access access_;
  bool flush_ = true;
  FileLayer* files_ = &SystemFileLayer();
  SaveListener* save_listener_ = nullptr;
  std::array<bool, kProjectFileCount> load_failed_{};
  std::array<bool, kProjectFileCount> save_failed_{};
  bool backup_damaged_ = false;  // the vocabulary came from a backup whose load failed
};

}  // namespace fw
