// The debug trace keeps the newest lines, two fewer than the view shows.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "shell/trace_log.h"

namespace fw {
namespace {

// Drives a TraceLog through appends, switching and changing capacities, and compares what it holds
// with a generated run of numbered lines. The fixture's log asks for its capacity through a
// callback, so a test that alters capacity_ changes what the next AddText sees without touching
// the log. Numbered and Append build the same texts, which lets a test state the kept lines by
// their first and last number; a first beyond last gives an empty deque.
std::deque<std::string> Numbered(int first, int last) {
  std::deque<std::string> out;
  for (int n = first; n <= last; ++n) out.push_back("line " + std::to_string(n));
  return out;
}

class TraceLogTest : public ::testing::Test {
 protected:
  void Append(int first, int last) {
    for (int n = first; n <= last; ++n) log_.AddText("line " + std::to_string(n));
  }
  int capacity_ = 10;
  int capacity_asked_ = 0;
  TraceLog log_{[this] {
    ++capacity_asked_;
    return capacity_;
  }};
};

TEST_F(TraceLogTest, IsOffUntilSwitchedOnAndDropsLinesWhileOff) {
  EXPECT_FALSE(log_.TraceEnabled());
  Append(1, 3);
  EXPECT_TRUE(log_.Lines().empty());
  log_.SetTraceEnabled(true);
  Append(4, 4);
  // The toggle returns the state it has just set, here off.
  EXPECT_TRUE(log_.ToggleTracing() == false);
  Append(5, 6);
  EXPECT_EQ(log_.Lines(), Numbered(4, 4));
  EXPECT_TRUE(log_.ToggleTracing());
  Append(7, 7);
  EXPECT_EQ(log_.Lines().back(), "line 7");
}

TEST_F(TraceLogTest, KeepsTheNewestLinesTwoFewerThanTheCapacity) {
  struct Case {
    int capacity;
    int appends;
    int kept_from;  // the oldest line kept; past `appends` when none is kept
  };
  for (const Case& c : {Case{10, 20, 13}, Case{10, 8, 1}, Case{10, 9, 2}, Case{3, 5, 5},
                        Case{2, 4, 5}, Case{1, 4, 5}, Case{0, 4, 5}}) {
    TraceLog log([&] { return c.capacity; });
    log.SetTraceEnabled(true);
    for (int n = 1; n <= c.appends; ++n) log.AddText("line " + std::to_string(n));
    EXPECT_EQ(log.Lines(), Numbered(c.kept_from, c.appends)) << c.capacity << " " << c.appends;
  }
}

TEST_F(TraceLogTest, ACapacityOfZeroEmptiesTheViewOnEveryAppend) {
  log_.SetTraceEnabled(true);
  Append(1, 5);
  capacity_ = 0;
  log_.AddText("gone");
  EXPECT_TRUE(log_.Lines().empty());
  // Measured again at the next append: lines come back once the view shows some.
  capacity_ = 4;
  Append(6, 9);
  EXPECT_EQ(log_.Lines(), Numbered(8, 9));
}

TEST_F(TraceLogTest, ANewCapacityTakesEffectAtTheNextAppend) {
  log_.SetTraceEnabled(true);
  Append(1, 8);
  capacity_ = 5;  // a resize: nothing goes until a line is added
  EXPECT_EQ(log_.Lines().size(), 8u);
  Append(9, 9);
  EXPECT_EQ(log_.Lines(), Numbered(7, 9));
}

TEST_F(TraceLogTest, EmptyAndBlankLinesCountLikeAnyOther) {
  log_.SetTraceEnabled(true);
  capacity_ = 4;
  log_.AddText("PROGRAM START");
  log_.AddText(" ");
  log_.AddText("");
  EXPECT_EQ(log_.Lines(), (std::deque<std::string>{" ", ""}));
}

TEST_F(TraceLogTest, TellsTheViewAfterEachKeptLine) {
  int changes = 0;
  log_.SetOnChange([&] { ++changes; });
  log_.AddText("dropped");
  log_.SetTraceEnabled(true);
  Append(1, 3);
  EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace fw
