/*
 * Builds a bare project that CanPlay accepts, then takes away one of its five parts at a time and
 * expects a refusal.
 */
#include <gtest/gtest.h>

#include <functional>

#include "database/play_readiness.h"

namespace fw {
namespace {

Project Playable() {
  Project p;
  p.int_messages.AddMessage(3, "What next?");
  p.locations.Append({1, "A room", {}});
  p.tables.AddTable(MGameTable{{}, 1});
  p.vocabulary.Append({"NORTH", kNoun, 1});
  p.settings.StartLocation = 7;  // need not be a location
  return p;
}

TEST(PlayReadiness, NeedsEachOfTheFiveAndNothingElse) {
  EXPECT_TRUE(CanPlay(Playable()));
  const std::function<void(Project&)> breakers[] = {
      [](Project& p) { p.int_messages.Clear(); },       [](Project& p) { p.locations.Clear(); },
      [](Project& p) { p.tables.Tables.clear(); },      [](Project& p) { p.vocabulary.Clear(); },
      [](Project& p) { p.settings.StartLocation = 0; },
  };
  for (const auto& breaker : breakers) {
    // A fresh project for each breaker, so a refusal can only come from the one part just taken
    // away.
    Project p = Playable();
    breaker(p);
    EXPECT_FALSE(CanPlay(p));
  }
}

}  // namespace
}  // namespace fw
