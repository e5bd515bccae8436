/*
 * Checks the numbered flags and on/off bulbs that a game keeps: which numbers the stores hold, how
 * values are cut to 16 bits, and what a new game leaves in them. The first tests use bare stores.
 * The last two open a small game through the play fixture and read the flags that the start has
 * filled in.
 */
#include <gtest/gtest.h>

#include "interpreter/flags.h"
#include "play_fixture.h"

namespace fw {
namespace {

using testing::PlayFixture;

TEST(FlagsTest, FreshStoreReadsZeroEverywhere) {
  const MGameFlags flags;
  const MGameBulbs bulbs;
  for (const std::int64_t n : {0, 1, 256, 654, 655, 30000, 65499}) {
    EXPECT_EQ(flags.Get(n), 0) << n;
    EXPECT_FALSE(bulbs.Get(n)) << n;
  }
}

TEST(FlagsTest, EachFlagIsItsOwnSlotAcrossBlockEdges) {
  MGameFlags flags;
  flags.Set(0, 11);
  // Numbers 0 to 65499 fall into 100 blocks of 655 slots, so 654 ends the first block and 655
  // begins the second.
  flags.Set(654, 22);
  flags.Set(655, 33);
  flags.Set(65499, 44);
  EXPECT_EQ(flags.Get(0), 11);
  EXPECT_EQ(flags.Get(1), 0);
  EXPECT_EQ(flags.Get(654), 22);
  EXPECT_EQ(flags.Get(655), 33);
  EXPECT_EQ(flags.Get(653), 0);
  EXPECT_EQ(flags.Get(656), 0);
  EXPECT_EQ(flags.Get(65499), 44);
}

TEST(FlagsTest, KeepsTheLow16Bits) {
  MGameFlags flags;
  flags.Set(7, 65536 + 9);
  EXPECT_EQ(flags.Get(7), 9);
  flags.Set(2, flags.Get(2) - 1);  // a counter taken below 0
  // 0 - 1 is -1, whose low 16 bits are 65535, so a counter wraps instead of holding a negative
  // value.
  EXPECT_EQ(flags.Get(2), 65535);
}

TEST(FlagsTest, NumbersOutsideTheStoreReadZeroAndWriteNothing) {
  MGameFlags flags;
  MGameBulbs bulbs;
  for (const std::int64_t n : {-1LL, 65500LL, 65535LL, 65536LL, 1LL << 40}) {
    flags.Set(n, 1234);
    bulbs.TurnOn(n);
    EXPECT_EQ(flags.Get(n), 0) << n;
    EXPECT_FALSE(bulbs.Get(n)) << n;
  }
  // Nothing aliased onto a real slot (65500 would be block 100, slot 0; 65536 slot 36 of 100).
  for (const std::int64_t n : {0, 36, 65499}) {
    EXPECT_EQ(flags.Get(n), 0) << n;
    EXPECT_FALSE(bulbs.Get(n)) << n;
  }
}

TEST(BulbsTest, EveryEntryBulbSwitchesAloneAndBack) {
  MGameBulbs bulbs;
  for (int b = 0; b <= 256; ++b) {
    bulbs.TurnOn(b);
    ASSERT_TRUE(bulbs.Get(b)) << b;
    if (b > 0) {
      ASSERT_FALSE(bulbs.Get(b - 1)) << b;
    }
    ASSERT_FALSE(bulbs.Get(b + 1)) << b;
    bulbs.TurnOff(b);
    ASSERT_FALSE(bulbs.Get(b)) << b;
  }
  bulbs.TurnOn(654);
  EXPECT_FALSE(bulbs.Get(655));
  bulbs.TurnOn(655);
  bulbs.TurnOff(654);
  EXPECT_TRUE(bulbs.Get(655));
}

TEST(FlagsTest, GameStartSetsOnlyTheCountersAndTheLocation) {
  PlayFixture play;
  play.build.Location(7, "Cellar.")
      .Start(7)
      .Object(1, "a hat", LocWorn)
      .Object(2, "a coin", LocCarried)
      .Object(3, "a key", LocCarried)
      .Object(4, "a rock", 7);
  play.Open();
  EXPECT_EQ(play.Flag(kFlagCarried), 2);
  EXPECT_EQ(play.Flag(kFlagWorn), 1);
  EXPECT_EQ(play.Flag(kFlagLocation), 7);
  for (int n = 0; n <= 256; ++n) {
    // Flags 2, 3 and 4 are the carried count, the worn count and the location, which the start
    // fills in.
    if (n == 2 || n == 3 || n == 4) continue;
    ASSERT_EQ(play.Flag(n), 0) << n;
    ASSERT_FALSE(play.ctx().bulbs.Get(n)) << n;
  }
}

TEST(FlagsTest, NoObjectsMeansNothingCarriedOrWorn) {
  PlayFixture play;
  play.build.Location(1, "Hall.").Start(1);
  play.Open();
  EXPECT_EQ(play.Flag(kFlagCarried), 0);
  EXPECT_EQ(play.Flag(kFlagWorn), 0);
}

}  // namespace
}  // namespace fw
