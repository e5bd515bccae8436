// Where the objects start, the words that name them and the containers they start in.

#include <algorithm>

#include "analysis/check_context.h"
#include "core/str.h"
#include "database/objects.h"

namespace fw {
namespace {

RecordRef ObjectRef(const GameObject& o, std::size_t pos) {
  return Ref(RecordKind::kObject, o.Number, pos);
}

bool IsSpecialPlace(Id start) {
  return start == kLocNowhere || start == LocWorn || start == LocCarried || start == LocNotCreated;
}

void CheckStart(CheckContext& c, const GameObject& o, std::size_t pos) {
  const Id start = o.StartLoc;
  if (IsSpecialPlace(start) || c.index.HasLocation(start) || c.index.IsContainer(start)) return;
  if (const GameObject* holder = c.index.Object(start)) {
    c.Add(Severity::kError, ProjectFile::kObjects, ObjectRef(o, pos),
          Str("starts inside ", ObjectName(*holder), ", which is not a container"));
    return;
  }
  c.Add(Severity::kError, ProjectFile::kObjects, ObjectRef(o, pos),
        Str("starts at ", start,
            ", which is neither a location nor an object (nor 0, 65510 worn, 65511 carried or "
            "65512 not created)"));
}

void CheckWord(CheckContext& c, const GameObject& o, std::size_t pos, WordType type, Id value) {
  if (value == 0 || c.index.HasWord(type, value)) return;
  const std::string_view kind = type == kNoun ? "noun" : "adjective";
  c.Add(Severity::kError, ProjectFile::kObjects, ObjectRef(o, pos),
        Str("its ", kind, " value ", value, " names no ", kind,
            ", so the player cannot refer to it that way"));
}

// The container an object starts in, or 0. A number that is also a location's puts the object
// at that location, where the player can meet it whatever holds it.
Id HolderOf(const ProjectIndex& index, const GameObject& o) {
  return index.IsContainer(o.StartLoc) && !index.HasLocation(o.StartLoc) ? o.StartLoc : 0;
}

// "2 in 3 in 2"
std::string LoopText(const std::vector<Id>& loop) {
  std::string text;
  for (Id n : loop) text += Str(n, " in ");
  return text + Str(loop.front());
}

}  // namespace

void CheckObjects(CheckContext& c) {
  const auto& objects = c.project.objects.All();
  for (std::size_t pos = 0; pos < objects.size(); ++pos) {
    CheckStart(c, objects[pos], pos);
    CheckWord(c, objects[pos], pos, kNoun, objects[pos].Noun);
    CheckWord(c, objects[pos], pos, kAdjective, objects[pos].Adjective);
  }
}

// Each object has at most one holder, so the objects and their holders form chains; a chain
// that meets itself is a loop. Every object is walked once: 0 unvisited, 1 on the current
// chain, 2 done.
void CheckContainerLoops(CheckContext& c) {
  std::vector<std::uint8_t> state(65536, 0);
  for (const GameObject& first : c.project.objects.All()) {
    std::vector<Id> chain;
    Id n = first.Number;
    while (n != 0 && state[n] == 0) {
      state[n] = 1;
      chain.push_back(n);
      n = HolderOf(c.index, *c.index.Object(n));
    }
    if (n != 0 && state[n] == 1) {
      std::vector<Id> loop(std::find(chain.begin(), chain.end(), n), chain.end());
      const auto lowest = std::min_element(loop.begin(), loop.end());
      std::rotate(loop.begin(), lowest, loop.end());
      const GameObject& o = *c.index.Object(loop.front());
      const std::size_t pos = static_cast<std::size_t>(&o - c.project.objects.All().data());
      c.Add(Severity::kError, ProjectFile::kObjects, ObjectRef(o, pos),
            Str("the containers it starts in form a loop (", LoopText(loop),
                "), so none of them can be reached"));
    }
    for (Id m : chain) state[m] = 2;
  }
}

}  // namespace fw
