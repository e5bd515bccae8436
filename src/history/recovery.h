#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/expected.h"
#include "core/file_layer.h"
#include "core/prompter.h"
#include "database/project.h"
#include "history/edit_history.h"
#include "history/journal_format.h"

namespace fw {

// A journal found at start-up (JournalsAt), read. A journal whose session ended cleanly holds
// nothing to recover: Journal::Start writes over it.
struct LeftJournal {
  std::filesystem::path path;
  JournalContents contents;
};

// A file there that is no journal of this program, or whose header is damaged, is refused with
// the reason; set it aside (SetJournalAside) rather than write over it.
std::expected<LeftJournal, Error> ReadLeftJournal(const std::filesystem::path& path);

// What a recovery would bring back, for the question.
struct RecoverySummary {
  std::size_t changes = 0;  // the edits done when the session stopped
  std::string last_name;    // the newest of them
  EditTime last_time;
  std::size_t unkept_games = 0;
  std::string dropped;  // what the reading dropped and why, or empty

  bool HasWork() const { return changes > 0 || unkept_games > 0; }
};

RecoverySummary Summarize(const JournalContents& contents);
// "The last session on this project ended without saving: 3 changes, the last at 14:32 (Add
// word LAMP). Recover them?", the time in local time, then what was dropped, if anything. Yes
// is the answer to offer first.
MessageBox RecoveryQuestion(const RecoverySummary& summary);

// What a recovery returns besides the project.
struct Recovered {
  std::vector<UnkeptGame> games;  // the test games that were neither kept nor dropped
};

// Yes: brings `project`, loaded just now from its files, to where the session left it, as it
// would have saved it, and rebuilds `history` (the history of `project`, empty) so that every
// recovered edit can be undone; the vocabulary counts as written as far as its last checkpoint
// that the file holds. A file that holds none of the states the journal knows for it was
// changed since by another program: the journal is refused with that reason before anything
// changes; set it aside. A journal whose checksums hold but whose changes do not fit the lists
// is refused part way: load the project again and Clear the history.
// Afterwards, carry on with Journal::Resume(path, contents.whole_bytes, games).
std::expected<Recovered, Error> Recover(const JournalContents& contents, Project& project,
                                        EditHistory& history);

// No, or a journal refused: the journal goes aside under a name dated by its session's start.
std::expected<std::filesystem::path, Error> SetAside(FileLayer& files, const LeftJournal& left);

}  // namespace fw
