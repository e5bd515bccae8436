#include "interpreter/row_ring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fw {
namespace {

using Lines = std::vector<std::string>;

Lines All(const RowRing& ring) { return Lines(ring.begin(), ring.end()); }

// Rows keep their order however the ring turns: taken from the front and the back, and grown
// while its oldest row stands in the middle of its slots.
TEST(RowRingTest, KeepsTheRowsInOrderThroughTurnsAndGrowth) {
  RowRing ring;
  for (const char* row : {"a", "b", "c"}) ring.push_back(row);
  ring.pop_front();
  ring.pop_front();
  ring.push_back("d");
  ring.push_back("e");  // the slots wrap round
  EXPECT_EQ(All(ring), (Lines{"c", "d", "e"}));
  for (const char* row : {"f", "g"}) ring.push_back(row);  // grows with the oldest row mid-way
  EXPECT_EQ(All(ring), (Lines{"c", "d", "e", "f", "g"}));
  ring.pop_back();
  ring.push_back("a much longer row than any before it");
  EXPECT_EQ(ring.front(), "c");
  EXPECT_EQ(ring.back(), "a much longer row than any before it");
  EXPECT_EQ(ring.end() - ring.begin(), 5);
  EXPECT_EQ(*(ring.end() - 2), "f");
  ring.clear();
  EXPECT_TRUE(ring.empty());
  ring.push_back("x");
  EXPECT_EQ(All(ring), (Lines{"x"}));
}

}  // namespace
}  // namespace fw
