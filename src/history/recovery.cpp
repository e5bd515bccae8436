/*
 * Turns the journal of a session that stopped without saving back into project state and undo
 * history. ReadLeftJournal parses the file, Summarize walks its records without touching the
 * project, and RecoveryQuestion words the result for the user. Recover first matches each project
 * file's digest against the states the journal knows, then replays the records in order through
 * the history, with MaskedApply passing on just the changes a file lacks. SetAside renames the
 * journal instead of replaying it.
 */
#include "history/recovery.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <limits>

#include "core/file_io.h"
#include "core/str.h"
#include "database/change_apply.h"
#include "history/file_digest.h"
#include "history/journal_place.h"

namespace fw {
namespace {

// Marks a file for which no known state matched. ApplyFrom refuses the journal when one is left,
// so Recover does not meet this value.
constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
using FileMask = std::array<bool, kProjectFileCount>;

bool Applies(const FileMask& mask, ProjectFile file) {
  return mask[static_cast<std::size_t>(file)];
}

// The records after the base mark are the session's own; those above it are in the files.
std::size_t AfterBase(const std::vector<JournalRecord>& records) {
  // Searched from the end, so the last base mark counts. For edit, edit, base, edit the answer is
  // 3, the index of the last edit; without a base mark it is 0 and every record is the session's
  // own.
  for (std::size_t i = records.size(); i > 0; --i) {
    if (records[i - 1].kind == JournalRecordKind::kBase) return i;
  }
  return 0;
}

// For each file, the first record whose changes it does not hold: the latest state the journal
// knows for it whose digest the file has now.
std::expected<std::array<std::size_t, kProjectFileCount>, Error> ApplyFrom(
    const JournalContents& c, const ProjectDigests& now) {
  const std::size_t base = AfterBase(c.records);
  std::array<std::size_t, kProjectFileCount> from{};
  std::string changed;
  for (std::size_t f = 0; f < kProjectFileCount; ++f) {
    // A file that still has the digest from the header lacks everything after the base mark, so
    // its replay starts there.
    from[f] = c.header.digests[f] == now[f] ? base : kNever;
    // Runs to the end without stopping, so a later matching checkpoint replaces an earlier one.
    // With checkpoints at 1 and 3 and the file equal to the one at 1, replay starts at record 2.
    for (std::size_t i = base; i < c.records.size(); ++i) {
      const JournalRecord& r = c.records[i];
      if (r.kind == JournalRecordKind::kCheckpoint && static_cast<std::size_t>(r.file) == f &&
          r.digest == now[f]) {
        from[f] = i + 1;
      }
    }
    // All misfits are gathered before failing, so that the message names each changed file.
    if (from[f] == kNever) {
      changed += Str(changed.empty() ? "" : ", ", FileName(static_cast<ProjectFile>(f)));
    }
  }
  if (!changed.empty()) {
    return Fail(Str("The journal does not fit the project's files: ", changed,
                    " changed since that session wrote it (another program?)."));
  }
  return from;
}

// Splices must be in rising order, must not overlap, and count positions in the list as it was
// before any of them. In a list of 10, position 8 may replace two items but not three, and
// position 10 may only insert.
template <typename Record>
bool SplicesFit(const Splices<Record>& splices, std::size_t size) {
  std::size_t end = 0;
  for (const Splice<Record>& s : splices) {
    // The position is compared with the size first, so the subtraction cannot wrap; adding the two
    // lengths instead could overflow on a damaged value.
    if (s.pos < end || s.pos > size || s.before.size() > size - s.pos) return false;
    end = s.pos + s.before.size();
  }
  return true;
}

// Every run lies within its list, so that applying it is safe; whether the records are the ones
// there is what the files' digests answered.
bool Fits(const Project& p, const ChangeSet& c) {
  const std::vector<MGameTable>& tables = p.tables.Tables;
  // The table position is checked before it is used as an index, and against the tables as they
  // stand before the change set's own table splices.
  const bool entries_fit = std::ranges::all_of(c.entries, [&tables](const EntryChange& e) {
    return e.table_pos < tables.size() && SplicesFit(e.entries, tables[e.table_pos].Table.size());
  });
  return entries_fit && SplicesFit(c.words, p.vocabulary.Count()) &&
         SplicesFit(c.locations, p.locations.Count()) &&
         SplicesFit(c.messages, p.messages.Count()) &&
         SplicesFit(c.int_messages, p.int_messages.Count()) &&
         SplicesFit(c.objects, p.objects.ObjectCount()) && SplicesFit(c.tables, tables.size());
}

// The part of a change set for the files that do not hold it yet.
ChangeSet PartFor(const ChangeSet& c, const FileMask& mask) {
  ChangeSet part;
  if (Applies(mask, ProjectFile::kVocabulary)) part.words = c.words;
  if (Applies(mask, ProjectFile::kLocations)) part.locations = c.locations;
  if (Applies(mask, ProjectFile::kMessages)) part.messages = c.messages;
  if (Applies(mask, ProjectFile::kIntMessages)) part.int_messages = c.int_messages;
  if (Applies(mask, ProjectFile::kObjects)) part.objects = c.objects;
  // Tables, their entries and the current table share one file, so they are taken or left
  // together.
  if (Applies(mask, ProjectFile::kTables)) {
    part.tables = c.tables;
    part.entries = c.entries;
    part.current_table = c.current_table;
  }
  if (Applies(mask, ProjectFile::kSettings)) part.settings = c.settings;
  return part;
}

// Puts each step's change to the project, as far as the files lack it, until one does not fit.
class MaskedApply {
 public:
  explicit MaskedApply(Project& project) : project_(project) {}

  void SetMask(const FileMask& mask) { mask_ = mask; }
  bool Failed() const { return failed_; }
  void Fail() { failed_ = true; }

  // A full mask passes the change set on without a copy, and an empty one does nothing, which
  // leaves the history free to record a step the files already hold. After a failure later steps
  // are ignored, since their positions assume the one that was refused.
  void operator()(const ChangeSet& changes) {
    if (failed_) return;
    const bool whole = std::ranges::all_of(mask_, [](bool b) { return b; });
    if (whole) return Put(changes);
    if (std::ranges::none_of(mask_, [](bool b) { return b; })) return;
    Put(PartFor(changes, mask_));
  }

 private:
  void Put(const ChangeSet& changes) {
    // The whole set is checked before any of it is applied, so a misfit leaves the project as the
    // previous step left it.
    failed_ = !Fits(project_, changes);
    if (!failed_) ApplyChanges(project_, changes);
  }

  Project& project_;
  FileMask mask_{};
  bool failed_ = false;
};

// Callers pass only the two test game kinds. A settled game leaves the list, a repeated id takes
// the newer transcript, and settling an unknown id changes nothing.
void Settle(std::vector<UnkeptGame>& games, const JournalRecord& r) {
  const auto same = std::ranges::find(games, r.game, &UnkeptGame::id);
  if (r.kind == JournalRecordKind::kTestGameSettled) {
    if (same != games.end()) games.erase(same);
  } else if (same == games.end()) {
    games.push_back({r.game, r.transcript});
  } else {
    same->transcript = r.transcript;
  }
}

std::string Count(std::size_t n, std::string_view one, std::string_view many) {
  return Str(n, " ", n == 1 ? one : many);
}

std::string ClockText(EditTime when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  char text[8] = {};
  std::strftime(text, sizeof text, "%H:%M", &local);
  return text;
}

}  // namespace

std::expected<LeftJournal, Error> ReadLeftJournal(const std::filesystem::path& path) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return std::unexpected(bytes.error());
  // The read itself succeeded but there was no file, which is told apart from a read error above.
  if (!bytes->has_value()) return Fail(Str("The journal ", path.string(), " is gone."));
  auto contents = ParseJournal(**bytes);
  if (!contents) {
    return Fail(Str("The journal ", path.string(), " cannot be used: ", contents.error().text));
  }
  return LeftJournal{path, std::move(*contents)};
}

RecoverySummary Summarize(const JournalContents& c) {
  RecoverySummary summary;
  summary.dropped = c.dropped;
  // A cleanly ended session has no work to offer, so the counts stay 0 and only the dropped text
  // is passed on.
  if (c.ended) return summary;
  std::vector<std::size_t> edits;  // the edit records, in the history's order
  // The first `done` entries of `edits` are in effect and the rest can be redone, which mirrors
  // how the history moves during the replay.
  std::size_t done = 0;
  std::vector<UnkeptGame> games;
  const std::size_t base = AfterBase(c.records);
  for (std::size_t i = 0; i < c.records.size(); ++i) {
    const JournalRecord& r = c.records[i];
    const bool own = i >= base;
    if (r.kind == JournalRecordKind::kEdit) {
      // A new edit discards whatever was undone and not redone.
      edits.resize(done);
      edits.push_back(i);
      ++done;
    } else if (r.kind == JournalRecordKind::kUndo && done > 0) {
      --done;
    } else if (r.kind == JournalRecordKind::kRedo && done < edits.size()) {
      ++done;
    } else {
      if (r.kind == JournalRecordKind::kTestGame || r.kind == JournalRecordKind::kTestGameSettled) {
        Settle(games, r);
      }
      continue;
    }
    // Records before the base mark had to move the counters, because a later undo may reach back
    // to them, but they are not counted as unsaved.
    if (!own) continue;
    ++summary.changes;
    // An undo has already lowered `done` to the index of the edit it took back. With A and B done,
    // undo gives done 1 and B at index 1; redo gives done 2 and again B.
    const Edit& edit = c.records[edits[r.kind == JournalRecordKind::kUndo ? done : done - 1]].edit;
    static constexpr std::array<std::string_view, 3> kPrefix = {"", "Undo ", "Redo "};
    // The kind minus 2 is the index, so kEdit, kUndo and kRedo must keep consecutive values from 2
    // in this order.
    summary.last_name = Str(kPrefix[static_cast<std::size_t>(r.kind) - 2], edit.name);
    summary.last_time = r.kind == JournalRecordKind::kEdit ? edit.time : r.time;
  }
  summary.unkept_games = games.size();
  return summary;
}

MessageBox RecoveryQuestion(const RecoverySummary& s) {
  std::string what;
  if (s.changes > 0) {
    what = Str(Count(s.changes, "change", "changes"), s.changes == 1 ? ", at " : ", the last at ",
               ClockText(s.last_time), " (", s.last_name, ")");
  }
  if (s.unkept_games > 0) {
    what += Str(what.empty() ? "" : ", and ",
                Count(s.unkept_games, "test game not kept", "test games not kept"));
  }
  // Singular only for one item in all: one change plus one test game asks to recover "them".
  const bool one = s.changes + s.unkept_games == 1;
  std::string text = Str("The last session on this project ended without saving: ", what,
                         one ? ". Recover it?" : ". Recover them?");
  if (!s.dropped.empty()) text += Str("\n\n", s.dropped);
  return MessageBox{std::move(text), "Recover", Icon::kQuestion, Buttons::kYesNo};
}

std::expected<Recovered, Error> Recover(const JournalContents& c, Project& project,
                                        EditHistory& history) {
  // This comes before anything is changed, so a refusal here leaves project and history untouched.
  const auto from = ApplyFrom(c, DigestsOf(project));
  if (!from) return std::unexpected(from.error());
  const std::size_t vocabulary_from = (*from)[static_cast<std::size_t>(ProjectFile::kVocabulary)];
  MaskedApply apply(project);
  // Passed by reference, so that the history calls this very object and sees each new mask, and
  // its failure flag can be read here.
  const EditHistory::Apply step = std::ref(apply);
  Recovered recovered;
  // Starts at 0 and not at the base mark: earlier records are masked out for all files but still
  // enter the history, so they can be undone.
  for (std::size_t i = 0; i < c.records.size() && !apply.Failed(); ++i) {
    if (i == vocabulary_from) history.VocabularyWritten();
    FileMask mask;
    // With the vocabulary starting at 4 and the tables at 1, record 2 changes the tables alone.
    for (std::size_t f = 0; f < kProjectFileCount; ++f) mask[f] = i >= (*from)[f];
    apply.SetMask(mask);
    const JournalRecord& r = c.records[i];
    switch (r.kind) {
      case JournalRecordKind::kEdit:
        history.ReplayEdit(r.edit, step);
        break;
      case JournalRecordKind::kUndo:
        // There was nothing to undo, so the records contradict each other and the replay stops.
        if (!history.ReplayUndo(step)) apply.Fail();
        break;
      case JournalRecordKind::kRedo:
        if (!history.ReplayRedo(step)) apply.Fail();
        break;
      case JournalRecordKind::kTestGame:
      case JournalRecordKind::kTestGameSettled:
        Settle(recovered.games, r);
        break;
      default:
        break;
    }
  }
  // When the last record is the vocabulary's matching checkpoint, its start equals the record
  // count, an index the loop does not reach.
  if (vocabulary_from == c.records.size()) history.VocabularyWritten();
  history.Resync();
  if (apply.Failed()) {
    return Fail("The journal does not fit the project: a change in it is not where it says.");
  }
  return recovered;
}

std::expected<std::filesystem::path, Error> SetAside(FileLayer& files, const LeftJournal& left) {
  return SetJournalAside(files, left.path, left.contents.header.started);
}

}  // namespace fw
