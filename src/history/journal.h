#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/expected.h"
#include "core/file_layer.h"
#include "database/project.h"
#include "history/edit_history.h"
#include "history/journal_format.h"
#include "history/journal_place.h"

namespace fw {

// The session's journal: what survives a crash between saves. Each call appends one record and
// flushes it to the disk (fdatasync) before it returns.
//
// A session's life:
//   Start after the project is loaded (and any left journal recovered or set aside); add the
//     journal to the history's listeners first: each edit, undo and redo is then on the disk
//     before EditDone, Undo or Redo returns.
//   Checkpoint(file) just before a project file is written mid-session (the vocabulary when its
//     editor is left): the journal then knows the file may hold the edits so far.
//   Save: Checkpoint each file, save them all, then Restart: a new journal whose header holds
//     the digests of the files just saved and which carries the history, so undo still works.
//   TestGame when a test game ends unkept, TestGameSettled when it is kept or dropped.
//   End when the session closes with every file saved: the journal is then removed, since it
//     holds nothing the files do not.
// A failed write stops the journal (Failure() says why, once, for the author) until a Restart.
class Journal final : public HistoryListener {
 public:
  // A new journal at the first of the places that takes one: in the project's folder, else in
  // the state folder. Refused where a journal that did not end is in the way (recover it or set
  // it aside first). `project` must hold what its files hold.
  static std::expected<Journal, Error> Start(FileLayer& files, const JournalPlaces& places,
                                             const Project& project, const EditHistory& history,
                                             EditTime now);
  // Carries on with a journal just recovered: its first `whole_bytes` stay, a torn or damaged
  // tail after them is cut off. `games` are the unkept test games it holds.
  static std::expected<Journal, Error> Resume(FileLayer& files, const std::filesystem::path& path,
                                              std::size_t whole_bytes,
                                              std::vector<UnkeptGame> games);

  Journal(Journal&& other) noexcept;
  Journal& operator=(Journal&&) = delete;
  ~Journal();

  const std::filesystem::path& Path() const { return path_; }
  // Why the journal stopped, or nothing while it is written.
  const std::optional<Error>& Failure() const { return failure_; }

  // An edit, undo or redo: appended as it is heard.
  void ChangesApplied(const AppliedChange& change) override;
  Status Checkpoint(ProjectFile file, const Project& project);
  // After every file was saved: the journal begins again from the files as they now are.
  Status Restart(const Project& project, const EditHistory& history, EditTime now);
  Status TestGame(std::uint64_t id, std::string_view transcript);
  Status TestGameSettled(std::uint64_t id, bool kept);
  Status End(EditTime now);

 private:
  Journal(FileLayer& files, std::filesystem::path path, int fd, std::vector<UnkeptGame> games)
      : files_(&files), path_(std::move(path)), fd_(fd), games_(std::move(games)) {}
  Status Append(std::string_view record);
  Status Stop(Error error);

  FileLayer* files_;
  std::filesystem::path path_;
  int fd_ = -1;
  std::size_t size_ = 0;  // the bytes on the disk, all of whole records
  std::vector<UnkeptGame> games_;
  std::optional<Error> failure_;
};

}  // namespace fw
