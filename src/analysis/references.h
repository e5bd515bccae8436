#pragma once

#include <vector>

#include "analysis/project_index.h"
#include "core/ids.h"
#include "database/project.h"

namespace fw {

// What the entries of the action tables point at, gathered in one pass over them.
struct TableReferences {
  std::vector<bool> messages = std::vector<bool>(65536, false);  // by MES and MESSAGE
  std::vector<bool> objects = std::vector<bool>(65536, false);   // by any object item
  std::vector<bool> tables = std::vector<bool>(65536, false);    // run by TABLE
  // Where an entry puts the player without an exit: GOTO, or LET on the location flag.
  std::vector<Id> player_moves;
};

TableReferences CollectReferences(const Project& project);

// The locations a player can get to: from the start and from every place an entry sends the
// player, along the exits play follows (1 to 13), by number. MOVE follows the same exits.
std::vector<bool> ReachableLocations(const Project& project, const ProjectIndex& index,
                                     const TableReferences& refs);

// A location whose number is also a container object's stands for the inside of the container,
// as the condacts that take a container name it by a location number; nobody walks into it.
bool IsContainerInside(const ProjectIndex& index, Id location);

}  // namespace fw
