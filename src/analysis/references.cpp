/*
 * Gathers what table entries refer to, then walks the map from the start location and the gathered
 * player moves. The walk needs the collected references first, since they add starting points that
 * no exit leads to.
 */
#include "analysis/references.h"

#include "database/condacts.h"

namespace fw {
namespace {

constexpr Id kPlayerLocationFlag = 4;

void Note(TableReferences& refs, const CondActInfo& info, const MGameCondAct& item) {
  const Id data[2] = {item.Data1, item.Data2};
  for (int i = 0; i < info.data_count; ++i) {
    switch (info.kinds[i]) {
      case ParamKind::kMessage:
        refs.messages[data[i]] = true;
        break;
      case ParamKind::kObject:
        refs.objects[data[i]] = true;
        break;
      case ParamKind::kTable:
        refs.tables[data[i]] = true;
        break;
      default:
        break;
    }
  }
  switch (info.player_move) {
    case PlayerMove::kNone:
      break;
    case PlayerMove::kToItem1:
      refs.player_moves.push_back(item.Data1);
      break;
    case PlayerMove::kToItem2WhenItem1Holds:
      // Only a write to the location flag moves the player: items 4 and 9 record location 9, items
      // 5 and 9 nothing.
      if (item.Data1 == kPlayerLocationFlag) refs.player_moves.push_back(item.Data2);
      break;
  }
}

}  // namespace

TableReferences CollectReferences(const Project& project) {
  TableReferences refs;
  for (const MGameTable& table : project.tables.Tables) {
    for (const MGameTableEntry& entry : table.Table) {
      for (const MGameCondAct& item : entry.TableEntry) {
        // Items whose code has no condact description are passed over.
        if (const CondActInfo* info = CondActByCode(item.Code)) Note(refs, *info, item);
      }
    }
  }
  return refs;
}

std::vector<bool> ReachableLocations(const Project& project, const ProjectIndex& index,
                                     const TableReferences& refs) {
  std::vector<bool> reached(65536, false);
  std::vector<Id> queue;
  // Marking a location before it is queued lets each in once, so circular exits still end. The
  // HasLocation test also guards the dereference in the loop below.
  const auto visit = [&](Id n) {
    if (n != 0 && !reached[n] && index.HasLocation(n)) {
      reached[n] = true;
      queue.push_back(n);
    }
  };
  visit(project.settings.StartLocation);
  for (Id n : refs.player_moves) visit(n);
  // Goes by index because visit appends to the queue meanwhile, which could invalidate iterators.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const MGameLocation& here = *index.Location(queue[next]);
    for (int slot = 1; slot <= kMovementNouns; ++slot) visit(here.Exits[slot - 1]);
  }
  return reached;
}

bool IsContainerInside(const ProjectIndex& index, Id location) {
  return index.IsContainer(location);
}

}  // namespace fw
