#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/ids.h"
#include "database/record_splice.h"

namespace fw {

// Where an object is when it is not at a location.
inline constexpr Id kLocNowhere = 0;
inline constexpr Id LocWorn = 65510;
inline constexpr Id LocCarried = 65511;
inline constexpr Id LocNotCreated = 65512;

inline constexpr std::size_t kMaxShortName = 50;
inline constexpr std::size_t kMaxPresent = 100;
inline constexpr std::size_t kMaxDescription = 32000;

struct GameObject {
  Id Number = 0;
  std::string ShortName;  // at most 50 characters
  Id StartLoc = 0;
  std::string Present;  // at most 100 characters
  Id Noun = 0;
  Id Adjective = 0;
  Id Weight = 0;
  Id Value = 0;
  bool Container = false;
  bool Wearable = false;
  bool Invisible = false;
  std::string Description;  // DescLength is its size; held as its own length
  Id Location = 0;          // during play; never saved

  Id DescLength() const { return static_cast<Id>(Description.size()); }
};

// The objects, always in ascending order of Number, no number twice, at most 65500. Lookups by
// number rely on that order, so a Number is never changed in place.
class MGameObject {
 public:
  std::size_t ObjectCount() const { return items_.size(); }
  const GameObject* ObjectAt(std::size_t pos) const;
  GameObject* ObjectAt(std::size_t pos);
  const GameObject* ObjectByNumber(Id number) const;
  GameObject* ObjectByNumber(Id number);
  bool ObjectExists(Id number) const { return ObjectByNumber(number) != nullptr; }
  Id NextFreeObjectNumber() const;
  // -1 when the collection is full, -2 when the number is taken, otherwise 0. The names are cut
  // to their limits and Location starts at StartLoc.
  int AddObject(GameObject object);
  bool DeleteObject(Id number);
  void SortObjects();
  Id GetObjectLocation(Id number) const;
  void SetObjectLocation(Id number, Id location);
  // Number of the first object with this noun and adjective (adjective 0 accepts any).
  Id FindObjectByWords(Id noun, Id adjective) const;
  // Position outside the list: nothing changes.
  void ClearNoun(std::size_t pos) {
    if (pos < items_.size()) items_[pos].Noun = 0;
  }
  void ClearAdjective(std::size_t pos) {
    if (pos < items_.size()) items_[pos].Adjective = 0;
  }
  void ClearStartLoc(std::size_t pos) {
    if (pos < items_.size()) items_[pos].StartLoc = 0;
  }

  const std::vector<GameObject>& All() const { return items_; }
  void Clear() { items_.clear(); }
  // Puts back or does again what an edit changed; the records come from this list's own past.
  void Splice(std::size_t pos, std::size_t count, std::span<const GameObject> with) {
    SpliceRecords(items_, pos, count, with);
  }

  // Project.Obj. Records with a number already read, or past the 65500th, are left out and
  // counted in `dropped`.
  Status Parse(std::string_view bytes, std::size_t& dropped);
  Status Parse(std::string_view bytes) {
    std::size_t dropped = 0;
    return Parse(bytes, dropped);
  }
  std::string Serialize() const;

 private:
  std::vector<GameObject> items_;
};

}  // namespace fw
