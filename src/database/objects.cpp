/*
 * Keeps the game's objects sorted by number and converts them to and from Project.Obj. Lookups by
 * number are binary searches, so whatever adds objects has to leave the order intact: AddObject
 * inserts at the right place, while Parse appends and sorts at its end. ReadObject decodes one
 * record and checks its limits; Parse decides whether the result is kept. Pointers handed out by
 * the lookups point into the vector, so adding, deleting or sorting can leave them invalid or on
 * another object.
 */
#include "database/objects.h"

#include <algorithm>
#include <utility>

#include "core/byte_reader.h"
#include "core/cp1252.h"
#include "core/str.h"
#include "database/file_errors.h"
#include "database/record_order.h"

namespace fw {
namespace {

constexpr std::size_t kSmallestRecord = 21;
const auto kByNumber = [](const GameObject& o) { return o.Number; };
// Compares an object with a bare number, the form std::lower_bound needs to search without
// building a GameObject.
const auto kNumberBelow = [](const GameObject& o, Id n) { return o.Number < n; };

// Reads one record; no value when the data ends inside it or its description is too long.
std::expected<GameObject, Error> ReadObject(ByteReader& in, std::size_t loaded) {
  // Errors give the byte where the record begins, not the one where reading stopped.
  const std::size_t start = in.Position();
  const auto cut = [&] { return CutOff("Project.Obj", start, loaded, "objects"); };
  GameObject o;
  const auto number = in.U16();
  if (!number) return cut();
  o.Number = *number;
  const auto name = in.UntilByteView(kEndOfText);
  const auto present = name ? in.UntilByteView(kEndOfText) : std::nullopt;
  if (!present) return cut();
  // A name over its limit is shortened and the record still accepted, unlike a description that is
  // too long, which ends the load.
  o.ShortName = name->substr(0, kMaxShortName);
  o.Present = present->substr(0, kMaxPresent);
  // This order is the file's order, and Serialize writes the same one.
  for (Id* field : {&o.StartLoc, &o.Noun, &o.Adjective, &o.Weight, &o.Value}) {
    const auto v = in.U16();
    if (!v) return cut();
    *field = *v;
  }
  for (bool* flag : {&o.Container, &o.Wearable, &o.Invisible}) {
    const auto v = in.U8();
    if (!v) return cut();
    *flag = *v == 1;
  }
  const auto length = in.U16();
  if (!length) return cut();
  // Tested before the bytes are taken: 32000 passes, 32001 fails. The next record is found only
  // through this length, so reading cannot go on past a wrong one.
  if (*length > kMaxDescription) {
    return Fail(Str("Project.Obj: object ", o.Number, " (record at byte ", start,
                    ") gives a description length of ", *length, ", more than the ",
                    kMaxDescription, " allowed; the file is damaged from there. The ", loaded,
                    " objects before it were loaded."));
  }
  // The stored length leaves out the closing zero byte, so a length of 5 takes 6 bytes here;
  // taking only 5 would start the next record one byte early.
  const auto description = in.BytesView(*length + 1u);
  if (!description) return cut();
  o.Description = description->substr(0, *length);  // without the zero byte that ends it
  o.Location = o.StartLoc;
  return o;
}

}  // namespace

const GameObject* MGameObject::ObjectAt(std::size_t pos) const {
  return pos < items_.size() ? &items_[pos] : nullptr;
}

GameObject* MGameObject::ObjectAt(std::size_t pos) {
  return pos < items_.size() ? &items_[pos] : nullptr;
}

const GameObject* MGameObject::ObjectByNumber(Id number) const {
  // Gives the first object whose number is not below the one sought, which may be a different
  // object. With 2, 5 and 9, a search for 6 stops at 9, and the comparison below turns that into
  // null.
  const auto it = std::lower_bound(items_.begin(), items_.end(), number, kNumberBelow);
  return it != items_.end() && it->Number == number ? &*it : nullptr;
}

GameObject* MGameObject::ObjectByNumber(Id number) {
  // Casting const away is allowed because this overload runs on a non-const collection; the search
  // itself is written once.
  return const_cast<GameObject*>(std::as_const(*this).ObjectByNumber(number));
}

Id MGameObject::NextFreeObjectNumber() const { return LowestFreeNumber(items_, kByNumber); }

int MGameObject::AddObject(GameObject object) {
  if (items_.size() >= kMaxRecords) return -1;
  // The same search finds a duplicate and the place to insert: 4 added to 2, 5 and 9 goes before
  // 5, which keeps the order.
  const auto place = std::lower_bound(items_.begin(), items_.end(), object.Number, kNumberBelow);
  if (place != items_.end() && place->Number == object.Number) return -2;
  if (object.ShortName.size() > kMaxShortName) object.ShortName.resize(kMaxShortName);
  if (object.Present.size() > kMaxPresent) object.Present.resize(kMaxPresent);
  object.Location = object.StartLoc;
  items_.insert(place, std::move(object));
  return 0;
}

bool MGameObject::DeleteObject(Id number) {
  const GameObject* found = ObjectByNumber(number);
  if (found == nullptr) return false;
  // The pointer's distance from the start of the vector is the object's position, so no second
  // search is needed.
  items_.erase(items_.begin() + (found - items_.data()));
  return true;
}

void MGameObject::SortObjects() { StableSortBy(items_, kByNumber); }

Id MGameObject::GetObjectLocation(Id number) const {
  const GameObject* o = ObjectByNumber(number);
  return o == nullptr ? kNotFound : o->Location;
}

void MGameObject::SetObjectLocation(Id number, Id location) {
  if (GameObject* o = ObjectByNumber(number)) o->Location = location;
}

Id MGameObject::FindObjectByWords(Id noun, Id adjective) const {
  // The list ascends by number, so among several matches the lowest number wins. An object whose
  // own adjective is 0 is found only when the adjective asked for is 0.
  for (const GameObject& o : items_) {
    if (o.Noun == noun && (adjective == 0 || o.Adjective == adjective)) return o.Number;
  }
  return kNotFound;
}

Status MGameObject::Parse(std::string_view bytes, std::size_t& dropped) {
  dropped = 0;
  // Collected unsorted and sorted once: the same result as adding each record in turn.
  std::vector<bool> seen(65536, false);
  // Parse does not empty the list, so numbers already in it count as taken.
  for (const GameObject& o : items_) seen[o.Number] = true;
  ByteReader in(bytes);
  // Bounded by the smallest record, so a damaged file cannot make it large.
  items_.reserve(items_.size() +
                 std::min<std::size_t>(kMaxRecords, bytes.size() / kSmallestRecord));
  Status status;
  while (!in.AtEnd()) {
    auto object = ReadObject(in, items_.size());
    if (!object) {
      status = std::unexpected(object.error());
      // Leaves the loop rather than the method, so the objects read so far still get sorted below.
      break;
    }
    // The record has been read to its end by now, so skipping it leaves the reader at the next
    // one. Numbers 7, 3, 7 give the list 3, 7 with one dropped, and the first 7 is the one kept.
    if (items_.size() >= kMaxRecords || seen[object->Number]) {
      ++dropped;
      continue;
    }
    seen[object->Number] = true;
    items_.push_back(std::move(*object));
  }
  StableSortBy(items_, kByNumber);
  return status;
}

std::string MGameObject::Serialize() const {
  ByteWriter out;
  // The 20 bytes beside the texts are the number (2), two end marks, five fields (10), three
  // flags, the description length (2) and its zero byte.
  std::size_t size = 0;
  for (const auto& o : items_)
    size += o.ShortName.size() + o.Present.size() + o.Description.size() + 20;
  out.Reserve(size);
  for (const auto& o : items_) {
    out.U16(o.Number);
    out.Bytes(o.ShortName);
    out.U8(kEndOfText);
    out.Bytes(o.Present);
    out.U8(kEndOfText);
    for (Id v : {o.StartLoc, o.Noun, o.Adjective, o.Weight, o.Value}) out.U16(v);
    for (bool b : {o.Container, o.Wearable, o.Invisible}) out.U8(b ? 1 : 0);
    out.U16(o.DescLength());
    out.Bytes(o.Description);
    out.U8(0);
  }
  return std::move(out.Data());
}

}  // namespace fw
