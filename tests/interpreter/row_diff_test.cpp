/*
 * Checks that RowDiff condenses what happens to a RowScreen between two redraws into one small
 * update. The screen reports its changes to CopyView, which passes them to the diff and leaves its
 * own rows alone; Redraw then takes the update, applies it to those rows and fetches the new ones
 * from the screen. The copy must equal the screen's rows afterwards, first in chosen cases and
 * then over random runs.
 */
#include "interpreter/row_diff.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "interpreter/row_screen.h"
#include "interpreter/word_wrap.h"

namespace fw {
namespace {

// A view that shows a copy of the rows and brings it up to date only when it redraws, by the
// diff's update alone: what it adds is what a screen reader would hear.
class CopyView final : public ScreenView {
 public:
  explicit CopyView(const RowScreen& screen) : screen_(screen) {}

  void RowAdded(std::string_view) override { diff_.RowAdded(); }
  void LastRowTaken() override { diff_.LastRowTaken(); }
  void TopRowsDropped(std::size_t count) override { diff_.TopRowsDropped(count); }
  void Cleared() override { diff_.Cleared(); }

  // Rows leave at the top and the bottom before new ones are added, since both drop counts refer
  // to the rows shown so far. The new rows are the screen's last ones as they stand now: with rows
  // b, c, d and an append of 2, c and d are copied.
  RowDiff::Update Redraw() {
    const RowDiff::Update update = diff_.Take();
    EXPECT_LE(update.drop_top + update.drop_bottom, shown.size());
    shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(update.drop_top));
    shown.erase(shown.end() - static_cast<std::ptrdiff_t>(update.drop_bottom), shown.end());
    const auto& rows = screen_.Rows();
    EXPECT_LE(update.append, rows.size());
    shown.insert(shown.end(), rows.end() - static_cast<std::ptrdiff_t>(update.append), rows.end());
    return update;
  }

  std::deque<std::string> shown;

 private:
  const RowScreen& screen_;
  RowDiff diff_;
};

struct Screen {
  explicit Screen(int rows_fit) : rows(measure, [rows_fit] { return rows_fit; }), view(rows) {
    // The view is set last, once both members exist; each then refers to the other, so a Screen
    // has to stay where it was built.
    rows.SetView(&view);
  }
  std::deque<std::string> Rows() const { return {rows.Rows().begin(), rows.Rows().end()}; }
  CharacterMeasure measure{10};
  RowScreen rows;
  CopyView view;
};

TEST(RowDiffTest, ARedrawAddsOnlyTheNewRowsAndRemovesThoseThatLeft) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, bool>> before;  // printed before the first redraw
    std::vector<std::pair<std::string, bool>> texts;   // printed before the second
    RowDiff::Update update;
  };
  // The updates read drop_top, drop_bottom, append. A continued row is dropped and added again, so
  // "Score: " becoming "Score: 75" gives {0, 1, 1}; when no shown row stays, the drop is counted
  // at the top instead.
  const Case cases[] = {
      {"nothing new", {{"a", true}}, {}, {0, 0, 0}},
      {"rows added", {{"a", true}}, {{"b", true}, {"c", true}}, {0, 0, 2}},
      {"rows scrolled off", {{"a", true}, {"b", true}}, {{"c", true}, {"d", true}}, {1, 0, 2}},
      {"an open row continued", {{"a", true}, {"Score: ", false}}, {{"75", true}}, {0, 1, 1}},
      {"a continued row that wraps",
       {{"a", true}, {"aaaa bbbb ", false}},
       {{"cccc", true}},
       {0, 1, 2}},
      {"the only row continued", {{"aaaa bbbb ", false}}, {{"cccc", true}}, {1, 0, 2}},
      {"all scrolled off", {{"a", true}}, {{"b", true}, {"c", true}, {"d", true}}, {1, 0, 3}},
  };
  for (const Case& c : cases) {
    Screen s(4);  // three rows
    for (const auto& [text, ends] : c.before) s.rows.AddText(text, ends);
    s.view.Redraw();
    for (const auto& [text, ends] : c.texts) s.rows.AddText(text, ends);
    EXPECT_EQ(s.view.Redraw(), c.update) << c.what;
    EXPECT_EQ(s.view.shown, s.Rows()) << c.what;
  }
}

TEST(RowDiffTest, AClearedScreenIsRedrawnFromItsNewRowsAlone) {
  Screen s(10);
  s.rows.AddText("a", true);
  s.rows.AddText("b", false);
  s.view.Redraw();
  s.rows.Cls();
  s.rows.AddText("c", true);
  EXPECT_EQ(s.view.Redraw(), (RowDiff::Update{2, 0, 1}));
  EXPECT_EQ(s.view.shown, (std::deque<std::string>{"c"}));
}

// Whatever is printed and whenever the view redraws, it shows exactly the screen's rows.
TEST(RowDiffTest, TheShownRowsAreAlwaysTheScreensRows) {
  std::mt19937 rng(11);
  const std::vector<std::string> pieces = {"a",    "bb", " ",           "ccc dd", "eeeeeeeeeeeeeee",
                                           "\r\n", "\n", "ff gg hh ii", "",       "^^^^^"};
  for (int rows_fit : {0, 1, 3, 6}) {
    for (int round = 0; round < 200; ++round) {
      Screen s(rows_fit);
      for (int step = 0; step < 16; ++step) {
        // Of eight kinds one clears, one redraws and six print, so several sorts of change can
        // pile up in a single update.
        const unsigned kind = rng() % 8;
        if (kind == 0) {
          s.rows.Cls();
        } else if (kind == 1) {
          s.view.Redraw();
          ASSERT_EQ(s.view.shown, s.Rows()) << "R " << rows_fit << ", round " << round;
        } else {
          s.rows.AddText(pieces[rng() % pieces.size()], rng() % 2 == 0);
        }
      }
      // Covers the steps since the last redraw in the loop, which may be all sixteen.
      s.view.Redraw();
      ASSERT_EQ(s.view.shown, s.Rows()) << "R " << rows_fit << ", round " << round;
    }
  }
}

}  // namespace
}  // namespace fw
