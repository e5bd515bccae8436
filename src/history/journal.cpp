#include "history/journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "core/file_io.h"
#include "core/str.h"

namespace fw {
namespace {

std::string WriteError(const std::filesystem::path& path, int err) {
  return Str("Cannot write the journal ", path.string(), ": ", std::strerror(err));
}

// Makes the rename durable; a folder that cannot be synced is no failure.
void SyncFolder(const std::filesystem::path& path) {
  const int fd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes `bytes` as the whole of `path` (a temporary file, flushed, renamed over it) and answers
// the file, still open for appending, or the errno.
std::expected<int, int> WriteNewFile(FileLayer& files, const std::filesystem::path& path,
                                     std::string_view bytes) {
  std::string temp = path.string() + ".tmp-XXXXXX";
  int fd = -1;
  if (const int err = files.CreateTemp(temp, fd); err != 0) return std::unexpected(err);
  int err = WriteAll(files, fd, bytes);
  if (err == 0) err = files.DataSync(fd);
  if (err == 0) err = files.Rename(temp, path);
  if (err != 0) {
    files.Close(fd);
    files.Remove(temp);
    return std::unexpected(err);
  }
  SyncFolder(path);
  return fd;
}

// The journal's first bytes: the files as they are now, then the history as the files hold it,
// then the test games still waiting.
std::string Beginning(const Project& project, const EditHistory& history,
                      const std::vector<UnkeptGame>& games, EditTime now) {
  std::string bytes =
      HeaderRecord({now, std::filesystem::absolute(project.Dir()).lexically_normal().string(),
                    DigestsOf(project)});
  for (const Edit& edit : history.Edits()) bytes += EditRecord(edit.name, edit.time, edit.changes);
  for (std::size_t n = 0; n < history.UndoneCount(); ++n) {
    bytes += StepRecord(JournalRecordKind::kUndo, now);
  }
  if (history.Count() > 0) bytes += BaseRecord();
  for (const UnkeptGame& game : games) bytes += TestGameRecord(game.id, game.transcript);
  return bytes;
}

// A journal there that did not end holds work nobody has seen yet; something else there is not
// ours to write over.
Status CheckPlaceFree(const std::filesystem::path& path) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return std::unexpected(bytes.error());
  if (!bytes->has_value()) return {};
  const auto contents = ParseJournal(**bytes);
  if (contents && contents->ended) return {};
  return Fail(Str("A journal that was not recovered is in the way: ", path.string()));
}

}  // namespace

std::expected<Journal, Error> Journal::Start(FileLayer& files, const JournalPlaces& places,
                                             const Project& project, const EditHistory& history,
                                             EditTime now) {
  const std::string bytes = Beginning(project, history, {}, now);
  std::string failures;
  for (const std::filesystem::path& path : {places.in_project, places.in_state}) {
    if (path.empty()) continue;
    if (const Status free = CheckPlaceFree(path); !free) return std::unexpected(free.error());
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const auto fd = WriteNewFile(files, path, bytes);
    if (fd) {
      Journal journal(files, path, *fd, {});
      journal.size_ = bytes.size();
      return journal;
    }
    failures += Str(failures.empty() ? "" : "; ", WriteError(path, fd.error()));
  }
  return Fail(failures.empty() ? "Cannot write a journal: no place for it" : failures);
}

std::expected<Journal, Error> Journal::Resume(FileLayer& files, const std::filesystem::path& path,
                                              std::size_t whole_bytes,
                                              std::vector<UnkeptGame> games) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return std::unexpected(bytes.error());
  if (!bytes->has_value() || (*bytes)->size() < whole_bytes) {
    return Fail(Str("The journal ", path.string(), " is not as it was read"));
  }
  const std::string_view kept = std::string_view(**bytes).substr(0, whole_bytes);
  const auto fd = WriteNewFile(files, path, kept);
  if (!fd) return Fail(WriteError(path, fd.error()));
  Journal journal(files, path, *fd, std::move(games));
  journal.size_ = kept.size();
  return journal;
}

Journal::Journal(Journal&& other) noexcept
    : files_(other.files_),
      path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      games_(std::move(other.games_)),
      failure_(std::move(other.failure_)) {}

Journal::~Journal() {
  if (fd_ >= 0) files_->Close(fd_);
}

void Journal::ChangesApplied(const AppliedChange& change) {
  switch (change.step) {
    case Step::kEdit:
      Append(EditRecord(change.name, change.time, change.changes));
      break;
    case Step::kUndo:
      Append(StepRecord(JournalRecordKind::kUndo, change.time));
      break;
    case Step::kRedo:
      Append(StepRecord(JournalRecordKind::kRedo, change.time));
      break;
  }
}

Status Journal::Checkpoint(ProjectFile file, const Project& project) {
  return Append(CheckpointRecord(file, DigestOf(SerializedFile(project, file))));
}

Status Journal::Restart(const Project& project, const EditHistory& history, EditTime now) {
  const std::string bytes = Beginning(project, history, games_, now);
  const auto fd = WriteNewFile(*files_, path_, bytes);
  if (!fd) return Stop(Error{WriteError(path_, fd.error())});
  if (fd_ >= 0) files_->Close(fd_);
  fd_ = *fd;
  size_ = bytes.size();
  failure_.reset();
  return {};
}

Status Journal::TestGame(std::uint64_t id, std::string_view transcript) {
  const auto same = std::ranges::find(games_, id, &UnkeptGame::id);
  if (same == games_.end()) {
    games_.push_back({id, std::string(transcript)});
  } else {
    same->transcript = transcript;
  }
  return Append(TestGameRecord(id, transcript));
}

Status Journal::TestGameSettled(std::uint64_t id, bool kept) {
  std::erase_if(games_, [id](const UnkeptGame& game) { return game.id == id; });
  return Append(TestGameSettledRecord(id, kept));
}

Status Journal::End(EditTime now) {
  if (const Status s = Append(EndRecord(now)); !s) return s;
  const int closed = files_->Close(std::exchange(fd_, -1));
  if (closed != 0) return Stop(Error{WriteError(path_, closed)});
  files_->Remove(path_);  // an ended journal left behind is harmless: it reads as ended
  return {};
}

// A record is on the disk whole, or the journal is cut back to the records before it and stops:
// a record missing in the middle would make the ones after it mean something else.
Status Journal::Append(std::string_view record) {
  if (failure_) return std::unexpected(*failure_);
  if (fd_ < 0) return Stop(Error{Str("The journal ", path_.string(), " is closed")});
  int err = WriteAll(*files_, fd_, record);
  if (err == 0) err = files_->DataSync(fd_);
  if (err != 0) {
    files_->Truncate(fd_, static_cast<off_t>(size_));
    return Stop(Error{WriteError(path_, err)});
  }
  size_ += record.size();
  return {};
}

Status Journal::Stop(Error error) {
  failure_ = error;
  return std::unexpected(std::move(error));
}

}  // namespace fw
