#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/expected.h"
#include "database/change_set.h"
#include "database/project.h"
#include "history/edit_history.h"
#include "history/file_digest.h"

namespace fw {

// A journal is this line, then records. Each record is framed as
//   length (4 bytes, little-endian: the kind and the body)
//   kind (1 byte), body (LEB128 numbers, texts as length and bytes, change sets as change_codec)
//   CRC-32 of the length, kind and body (4 bytes, little-endian)
// so that a record cut short or written over is told from a whole one. The first record is the
// header; the others are appended one at a time, each flushed to the disk before the call that
// made it returns.
inline constexpr std::string_view kJournalMagic = "Fablewright journal 1\n";

enum class JournalRecordKind : std::uint8_t {
  kHeader = 1,
  kEdit = 2,        // an edit done: its name, time and change set
  kUndo = 3,        // the newest edit done was undone, at a time
  kRedo = 4,        // the oldest edit undone was redone, at a time
  kCheckpoint = 5,  // a project file is about to be written mid-session: its new digest
  kBase = 6,        // the files hold every edit, undo and redo above (they were all saved)
  kTestGame =
      7,  // a test game's transcript, not kept yet; a later one of the same game replaces it
  kTestGameSettled = 8,  // that game was kept or dropped
  kEnd = 9,              // the session ended cleanly
};

// The files as they stood when the journal began, or at its base mark when it has one.
struct JournalHeader {
  EditTime started;
  std::string project_folder;  // for whoever reads a journal set aside
  ProjectDigests digests;
};

// A test game that ended and was neither kept nor dropped yet.
struct UnkeptGame {
  std::uint64_t id = 0;
  std::string transcript;
};

// One record after the header, its fields filled as its kind has them.
struct JournalRecord {
  JournalRecordKind kind = JournalRecordKind::kEnd;
  Edit edit;               // kEdit
  ProjectFile file{};      // kCheckpoint
  FileDigest digest;       // kCheckpoint
  std::uint64_t game = 0;  // kTestGame, kTestGameSettled
  std::string transcript;  // kTestGame
  bool kept = false;       // kTestGameSettled
  EditTime time;           // kUndo, kRedo, kEnd
};

// Each answers the record's framed bytes.
std::string HeaderRecord(const JournalHeader& header);  // begins with kJournalMagic
std::string EditRecord(std::string_view name, EditTime time, const ChangeSet& changes);
std::string StepRecord(JournalRecordKind kind, EditTime time);  // kUndo, kRedo
std::string BaseRecord();
std::string CheckpointRecord(ProjectFile file, const FileDigest& digest);
std::string TestGameRecord(std::uint64_t game, std::string_view transcript);
std::string TestGameSettledRecord(std::uint64_t game, bool kept);
std::string EndRecord(EditTime time);

// What a journal holds, up to its first record that is not whole.
struct JournalContents {
  JournalHeader header;
  std::vector<JournalRecord> records;
  bool ended = false;           // it holds the end record
  std::size_t whole_bytes = 0;  // the magic, the header and the records read whole
  std::string dropped;          // empty, or for the author: what was dropped, and why
};

// A record cut short or failing its checksum ends the reading: what came before it is the
// journal, and `dropped` says so. A file that is no journal, or whose header is not whole, is
// refused with the reason.
std::expected<JournalContents, Error> ParseJournal(std::string_view bytes);

}  // namespace fw
