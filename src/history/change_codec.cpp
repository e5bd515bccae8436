/*
 * Writes a change set as bytes and reads it back through Put and Get overloads paired by record
 * type. The bytes carry no field names, so each Get must read in exactly the order its Put wrote.
 * The list templates call these overloads per element, which lets tables hold entries and entries
 * hold condacts. A bad field does not stop the reading: the reader stays failed, and
 * DecodeChangeSet checks it once at the end.
 */
#include "history/change_codec.h"

namespace fw {
namespace {

void Put(FieldWriter& out, const MGameVocab& w) {
  out.Text(w.text);
  out.U8(w.type);
  out.Number(w.value);
}
void Get(FieldReader& in, MGameVocab& w) {
  w.text = in.Text();
  w.type = static_cast<WordType>(in.U8());
  w.value = in.ReadId();
}

void Put(FieldWriter& out, const MGameLocation& l) {
  out.Number(l.number);
  out.Text(l.text);
  // No count is written: both sides loop over the exits a location already has, so a different
  // number of them would change the format.
  for (const Id exit : l.Exits) out.Number(exit);
}
void Get(FieldReader& in, MGameLocation& l) {
  l.number = in.ReadId();
  l.text = in.Text();
  for (Id& exit : l.Exits) exit = in.ReadId();
}

void Put(FieldWriter& out, const MGameMessage& m) {
  out.Number(m.number);
  out.Text(m.text);
}
void Get(FieldReader& in, MGameMessage& m) {
  m.number = in.ReadId();
  m.text = in.Text();
}

void Put(FieldWriter& out, const IntMessage& m) {
  out.Number(m.number);
  out.Text(m.text);
}
void Get(FieldReader& in, IntMessage& m) {
  m.number = in.ReadId();
  m.text = in.Text();
}

void Put(FieldWriter& out, const GameObject& o) {
  for (const Id v : {o.Number, o.StartLoc, o.Noun, o.Adjective, o.Weight, o.Value}) out.Number(v);
  out.U8(static_cast<std::uint8_t>(o.Container | o.Wearable << 1 | o.Invisible << 2));
  out.Text(o.ShortName);
  out.Text(o.Present);
  out.Text(o.Description);
}
void Get(FieldReader& in, GameObject& o) {
  for (Id* v : {&o.Number, &o.StartLoc, &o.Noun, &o.Adjective, &o.Weight, &o.Value}) {
    *v = in.ReadId();
  }
  const std::uint8_t flags = in.U8();
  // The three flags add up to at most 1 + 2 + 4 = 7, so a larger byte fails the decode.
  if (flags > 7) in.Refuse();
  o.Container = (flags & 1) != 0;
  o.Wearable = (flags & 2) != 0;
  o.Invisible = (flags & 4) != 0;
  o.ShortName = in.Text();
  o.Present = in.Text();
  o.Description = in.Text();
}

void Put(FieldWriter& out, const MGameCondAct& c) {
  // Small codes of either sign stay in one byte: -1 is written as 1, and 1 as 2.
  out.Signed(c.Code);
  out.Number(c.Data1);
  out.Number(c.Data2);
}
void Get(FieldReader& in, MGameCondAct& c) {
  const std::int64_t code = in.Signed();
  c.Code = static_cast<std::int32_t>(code);
  // A code beyond 32 bits changes when narrowed, as 4294967301 becomes 5, and is refused instead
  // of passing for another code.
  if (code != c.Code) in.Refuse();
  c.Data1 = in.ReadId();
  c.Data2 = in.ReadId();
}

// Lists of entries and tables are lists of lists.
void Put(FieldWriter& out, const MGameTableEntry& e);
void Get(FieldReader& in, MGameTableEntry& e);
void Put(FieldWriter& out, const MGameTable& t);
void Get(FieldReader& in, MGameTable& t);

// Argument-dependent lookup does not reach into the unnamed namespace, so the overloads for list
// elements must be declared above these templates.
template <typename Record>
void PutList(FieldWriter& out, const std::vector<Record>& records) {
  out.Number(records.size());
  for (const Record& r : records) Put(out, r);
}
template <typename Record>
std::vector<Record> GetList(FieldReader& in) {
  // Each record takes at least one byte, so a count of 1000 with ten bytes left fails and gives an
  // empty list.
  std::vector<Record> records(in.Count());
  for (Record& r : records) Get(in, r);
  return records;
}

void Put(FieldWriter& out, const MGameTableEntry& e) {
  out.Number(e.Verb);
  out.Number(e.Noun);
  PutList(out, e.TableEntry);
}
void Get(FieldReader& in, MGameTableEntry& e) {
  e.Verb = in.ReadId();
  e.Noun = in.ReadId();
  e.TableEntry = GetList<MGameCondAct>(in);
}

void Put(FieldWriter& out, const MGameTable& t) {
  out.Number(t.TableNumber);
  PutList(out, t.Table);
}
void Get(FieldReader& in, MGameTable& t) {
  t.TableNumber = in.ReadId();
  t.Table = GetList<MGameTableEntry>(in);
}

void Put(FieldWriter& out, const GameSettings& s) {
  for (const Id v : {s.StartLocation, s.MaxObjects, s.MaxWeight}) out.Number(v);
}
void Get(FieldReader& in, GameSettings& s) {
  for (Id* v : {&s.StartLocation, &s.MaxObjects, &s.MaxWeight}) *v = in.ReadId();
}

// These let PutValue and GetValue treat a bare Id like a record.
void Put(FieldWriter& out, const Id& id) { out.Number(id); }
void Get(FieldReader& in, Id& id) { id = in.ReadId(); }

template <typename Record>
void PutSplices(FieldWriter& out, const Splices<Record>& splices) {
  out.Number(splices.size());
  for (const Splice<Record>& s : splices) {
    out.Number(s.pos);
    PutList(out, s.before);
    PutList(out, s.after);
  }
}
template <typename Record>
Splices<Record> GetSplices(FieldReader& in) {
  // The smallest splice takes three bytes: its position and two empty lists' counts.
  Splices<Record> splices(in.Count(3));
  for (Splice<Record>& s : splices) {
    s.pos = static_cast<std::size_t>(in.Number());
    s.before = GetList<Record>(in);
    s.after = GetList<Record>(in);
  }
  return splices;
}

template <typename Value>
void PutValue(FieldWriter& out, const std::optional<ValueChange<Value>>& change) {
  out.U8(change.has_value());
  if (!change) return;
  Put(out, change->before);
  Put(out, change->after);
}
template <typename Value>
std::optional<ValueChange<Value>> GetValue(FieldReader& in) {
  // A byte other than 0 or 1 also ends here as no change, but leaves the reader failed.
  if (!in.Flag()) return std::nullopt;
  ValueChange<Value> change;
  Get(in, change.before);
  Get(in, change.after);
  return change;
}

}  // namespace

void EncodeChangeSet(const ChangeSet& c, FieldWriter& out) {
  PutSplices(out, c.words);
  PutSplices(out, c.locations);
  PutSplices(out, c.messages);
  PutSplices(out, c.int_messages);
  PutSplices(out, c.objects);
  PutSplices(out, c.tables);
  out.Number(c.entries.size());
  for (const EntryChange& e : c.entries) {
    out.Number(e.table_pos);
    PutSplices(out, e.entries);
  }
  PutValue(out, c.settings);
  PutValue(out, c.current_table);
}

std::optional<ChangeSet> DecodeChangeSet(FieldReader& in) {
  ChangeSet c;
  c.words = GetSplices<MGameVocab>(in);
  c.locations = GetSplices<MGameLocation>(in);
  c.messages = GetSplices<MGameMessage>(in);
  c.int_messages = GetSplices<IntMessage>(in);
  c.objects = GetSplices<GameObject>(in);
  c.tables = GetSplices<MGameTable>(in);
  // At least one byte for the table's position and one for its splice count.
  c.entries.resize(in.Count(2));
  for (EntryChange& e : c.entries) {
    e.table_pos = static_cast<std::size_t>(in.Number());
    e.entries = GetSplices<MGameTableEntry>(in);
  }
  c.settings = GetValue<GameSettings>(in);
  c.current_table = GetValue<Id>(in);
  // Only failure is checked: bytes after the change set stay unread for the caller.
  if (!in.Ok()) return std::nullopt;
  return c;
}

}  // namespace fw
