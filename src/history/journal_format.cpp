/*
 * Turns journal records into framed bytes and reads them back. Each writer fills a body with a
 * FieldWriter and has Framed wrap it; ParseJournal goes the other way, taking a frame with
 * ReadFrame and its fields with GetBody, until the end record, the end of the bytes or the first
 * record it cannot accept. Writers and readers share no description of a body, so a field's order
 * and encoding must change on both sides together.
 */
#include "history/journal_format.h"

#include <array>
#include <utility>

#include "core/str.h"
#include "history/byte_codec.h"
#include "history/change_codec.h"
#include "history/crc32.h"

namespace fw {
namespace {

// No record of this program comes near it; a length beyond it is damage.
constexpr std::uint32_t kMaxRecord = 1u << 30;
// The kind byte is counted in the length, not here, so the smallest record, a base mark, takes 9
// bytes.
constexpr std::size_t kFrameBytes = 8;  // the length and the checksum

// The caller makes sure that 4 bytes follow `pos`. Each char passes through uint8_t first: a
// signed 0xFF would otherwise widen to 0xFFFFFFFF and overwrite the higher bytes.
std::uint32_t Fixed32At(std::string_view bytes, std::size_t pos) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[pos + i])) << (8 * i);
  }
  return v;
}

std::string Framed(JournalRecordKind kind, std::string_view body) {
  FieldWriter out;
  out.Fixed32(static_cast<std::uint32_t>(body.size() + 1));
  out.U8(static_cast<std::uint8_t>(kind));
  out.Data() += body;
  // Computed before the checksum itself is appended, so it covers the same span that ReadFrame
  // checks.
  out.Fixed32(Crc32(out.Data()));
  return std::move(out.Data());
}

void PutTime(FieldWriter& out, EditTime time) {
  // Stored as nanoseconds whatever the clock's tick, so the number means the same everywhere;
  // GetTime converts it to the tick in use.
  out.Signed(std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count());
}
EditTime GetTime(FieldReader& in) {
  return EditTime(
      std::chrono::duration_cast<EditTime::duration>(std::chrono::nanoseconds(in.Signed())));
}

void PutDigest(FieldWriter& out, const FileDigest& d) {
  out.Number(d.size);
  out.Fixed32(static_cast<std::uint32_t>(d.hash));
  out.Fixed32(static_cast<std::uint32_t>(d.hash >> 32));
}
FileDigest GetDigest(FieldReader& in) {
  FileDigest d;
  d.size = in.Number();
  d.hash = in.Fixed32();
  d.hash |= static_cast<std::uint64_t>(in.Fixed32()) << 32;
  return d;
}

bool GetHeader(FieldReader& in, JournalHeader& header) {
  header.started = GetTime(in);
  header.project_folder = in.Text();
  for (FileDigest& d : header.digests) d = GetDigest(in);
  return in.Ok() && in.AtEnd();
}

ProjectFile GetFile(FieldReader& in) {
  const std::uint8_t file = in.U8();
  // The 0 put in place of a refused number only keeps the cast within the known files; the record
  // itself is meant to fail at the Ok() check in GetBody.
  if (file >= kProjectFileCount) in.Refuse();
  return static_cast<ProjectFile>(file < kProjectFileCount ? file : 0);
}

// The body's fields by kind; false when the body is not one this program writes.
bool GetBody(FieldReader& in, JournalRecord& r) {
  switch (r.kind) {
    case JournalRecordKind::kEdit: {
      r.edit.time = GetTime(in);
      r.edit.name = in.Text();
      std::optional<ChangeSet> changes = DecodeChangeSet(in);
      if (!changes) return false;
      r.edit.changes = std::move(*changes);
      break;
    }
    case JournalRecordKind::kBase:
      break;
    case JournalRecordKind::kCheckpoint:
      r.file = GetFile(in);
      r.digest = GetDigest(in);
      break;
    case JournalRecordKind::kTestGame:
      r.game = in.Number();
      r.transcript = in.Text();
      break;
    case JournalRecordKind::kTestGameSettled:
      r.game = in.Number();
      r.kept = in.Flag();
      break;
    case JournalRecordKind::kUndo:
    case JournalRecordKind::kRedo:
    case JournalRecordKind::kEnd:
      r.time = GetTime(in);
      break;
    // A second header ends up here, as does a kind byte without an enumerator: a matching checksum
    // does not make the kind known.
    default:
      return false;
  }
  // Leftover bytes refuse a record just as missing ones do, so a field added to a body makes older
  // readers stop there.
  return in.Ok() && in.AtEnd();
}

// One framed record from `pos`: its kind and body, or why not.
enum class Frame { kWhole, kCutShort, kBadChecksum, kUnreadable };
// `end` is where the next record would start. `body` is a view into the parsed bytes and stays
// empty unless the frame is whole.
struct Framing {
  Frame frame;
  std::size_t end = 0;
  JournalRecordKind kind{};
  std::string_view body;
};

Framing ReadFrame(std::string_view bytes, std::size_t pos) {
  // `pos` must not lie past the end, or the subtraction wraps round. Passing this test also keeps
  // the subtraction in the second length check from wrapping.
  if (bytes.size() - pos < kFrameBytes + 1) return {Frame::kCutShort, bytes.size(), {}, {}};
  const std::uint32_t length = Fixed32At(bytes, pos);
  // Such a length cannot tell where the record ends, so everything up to the end of the bytes is
  // taken as its extent.
  if (length == 0 || length > kMaxRecord) return {Frame::kBadChecksum, bytes.size(), {}, {}};
  if (bytes.size() - pos - kFrameBytes < length) return {Frame::kCutShort, bytes.size(), {}, {}};
  // For a base mark at byte 100 the length is 1: the record ends at 109, the checksum covers bytes
  // 100 to 104 and is stored from 105.
  const std::size_t end = pos + kFrameBytes + length;
  const std::string_view framed = bytes.substr(pos, 4 + length);
  if (Crc32(framed) != Fixed32At(bytes, end - 4)) return {Frame::kBadChecksum, end, {}, {}};
  return {Frame::kWhole, end, static_cast<JournalRecordKind>(framed[4]), framed.substr(5)};
}

std::string DroppedText(const Framing& f, std::size_t pos, std::size_t size, std::size_t kept) {
  if (f.frame == Frame::kCutShort) {
    return "The journal's last record was cut short, as a crash while writing it leaves it; it "
           "is dropped.";
  }
  // A record whose checksum matches but whose body is refused gets the damage message below even
  // when it is the last one.
  if (f.end >= size && f.frame == Frame::kBadChecksum) {
    return "The journal's last record does not match its checksum, as a crash while writing it "
           "can leave it; it is dropped.";
  }
  const char* why = f.frame == Frame::kBadChecksum ? "does not match its checksum"
                                                   : "is not one this program writes";
  return Str("The journal is damaged: its record at byte ", pos, " ", why, ". The ", kept,
             " records before it are read; the ", size - pos, " bytes from there are dropped.");
}

}  // namespace

std::string HeaderRecord(const JournalHeader& header) {
  FieldWriter body;
  PutTime(body, header.started);
  body.Text(header.project_folder);
  for (const FileDigest& d : header.digests) PutDigest(body, d);
  return Str(kJournalMagic, Framed(JournalRecordKind::kHeader, body.Data()));
}

std::string EditRecord(std::string_view name, EditTime time, const ChangeSet& changes) {
  FieldWriter body;
  PutTime(body, time);
  body.Text(name);
  EncodeChangeSet(changes, body);
  return Framed(JournalRecordKind::kEdit, body.Data());
}

std::string StepRecord(JournalRecordKind kind, EditTime time) {
  FieldWriter body;
  PutTime(body, time);
  return Framed(kind, body.Data());
}

std::string BaseRecord() { return Framed(JournalRecordKind::kBase, {}); }

std::string CheckpointRecord(ProjectFile file, const FileDigest& digest) {
  FieldWriter body;
  body.U8(static_cast<std::uint8_t>(file));
  PutDigest(body, digest);
  return Framed(JournalRecordKind::kCheckpoint, body.Data());
}

std::string TestGameRecord(std::uint64_t game, std::string_view transcript) {
  FieldWriter body;
  body.Number(game);
  body.Text(transcript);
  return Framed(JournalRecordKind::kTestGame, body.Data());
}

std::string TestGameSettledRecord(std::uint64_t game, bool kept) {
  FieldWriter body;
  body.Number(game);
  body.U8(kept);
  return Framed(JournalRecordKind::kTestGameSettled, body.Data());
}

std::string EndRecord(EditTime time) {
  FieldWriter body;
  PutTime(body, time);
  return Framed(JournalRecordKind::kEnd, body.Data());
}

std::expected<JournalContents, Error> ParseJournal(std::string_view bytes) {
  if (!bytes.starts_with(kJournalMagic)) return Fail("It is not a journal of this program.");
  JournalContents contents;
  std::size_t pos = kJournalMagic.size();
  const Framing head = ReadFrame(bytes, pos);
  FieldReader head_in(head.body);
  // The order of these tests matters: the header's fields are read only from a whole frame of the
  // right kind.
  if (head.frame != Frame::kWhole || head.kind != JournalRecordKind::kHeader ||
      !GetHeader(head_in, contents.header)) {
    return Fail("Its header is damaged.");
  }
  pos = head.end;
  // Reading stops at an end record; bytes after it are neither parsed nor mentioned in `dropped`.
  while (pos < bytes.size() && !contents.ended) {
    const Framing f = ReadFrame(bytes, pos);
    JournalRecord record;
    record.kind = f.kind;
    FieldReader in(f.body);
    if (f.frame != Frame::kWhole || !GetBody(in, record)) {
      Framing why = f;
      // The frame was sound and only the body was refused, so the message must not blame the
      // checksum.
      if (why.frame == Frame::kWhole) why.frame = Frame::kUnreadable;
      contents.dropped = DroppedText(why, pos, bytes.size(), contents.records.size());
      break;
    }
    contents.ended = record.kind == JournalRecordKind::kEnd;
    contents.records.push_back(std::move(record));
    pos = f.end;
  }
  // After a refused record this is its first byte, the length at which Journal::Resume can cut the
  // file and append again.
  contents.whole_bytes = pos;
  return contents;
}

}  // namespace fw
