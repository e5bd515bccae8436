/*
 * Tells whether a game can start by testing four collections for content and the starting location
 * for a nonzero number.
 */
#include "database/play_readiness.h"

namespace fw {

bool CanPlay(const Project& project) {
  return project.int_messages.Count() != 0 && project.locations.Count() != 0 &&
         project.tables.GetTableCount() != 0 && project.vocabulary.Count() != 0 &&
         project.settings.StartLocation != 0;
}

}  // namespace fw
