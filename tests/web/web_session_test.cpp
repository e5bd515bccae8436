#include "web_session.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "interpreter/input_rule_cases.h"
#include "interpreter/random_source.h"
#include "interpreter/row_screen.h"
#include "interpreter/word_wrap.h"
#include "page_measure.h"
#include "portable_random.h"
#include "scrollback.h"

namespace fw::web {
namespace {

PageMeasure::Advances UnitAdvances() {
  PageMeasure::Advances unit;
  unit.fill(1);
  return unit;
}

// With every character one unit wide the page's rows are the terminal player's.
TEST(PageMeasureTest, UnitAdvancesWrapAsCharacters) {
  const std::vector<std::string> lines = {
      "",
      "short",
      "exactly ten",
      "two words here and more words here",
      "  lead",
      "trailing     ",
      "averyveryverylongwordindeed and more",
      "a b c d e f g h i j k l m n o p",
      "ten chars  then   blanks   ",
  };
  for (int width : {1, 3, 10, 11, 80}) {
    for (const std::string& line : lines) {
      EXPECT_EQ(WrapRows(line, PageMeasure(UnitAdvances(), width)),
                WrapRows(line, CharacterMeasure(width)))
          << "width " << width << ": \"" << line << "\"";
    }
  }
}

// A proportional font: rows are cut where the pixels run out, not after a count of characters.
TEST(PageMeasureTest, ProportionalAdvancesCutByWidth) {
  PageMeasure::Advances advances = UnitAdvances();
  advances['W'] = 3;
  advances['i'] = 0.5;
  struct Case {
    std::string line;
    double width;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {"WW ii", 6, {"WW", "ii"}},
      {"iiii iiii", 5, {"iiii iiii"}},
      {"iiii iiii", 4.9, {"iiii", "iiii"}},
      {"WWW", 5, {"W", "W", "W"}},
      {"Wi Wi", 8, {"Wi Wi"}},
      {"Wi Wi", 7.9, {"Wi", "Wi"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrapRows(c.line, PageMeasure(advances, c.width)), c.rows)
        << c.line << " at " << c.width;
  }
}

TEST(PortableSeededRandomTest, DrawsAsTheTerminalPlayer) {
  for (std::uint32_t seed : {0u, 1u, 12345u}) {
    SeededRandom terminal(seed);
    PortableSeededRandom page(seed);
    for (int i = 0; i < 2000; ++i) {
      const std::uint32_t bound = std::vector<std::uint32_t>{100, 1, 7, 1u << 20, 0}[i % 5];
      ASSERT_EQ(page.Draw(bound), terminal.Draw(bound)) << "seed " << seed << ", draw " << i;
    }
  }
}

// Answers the game's boxes from the transcript's lines, as the player did.
class ScriptedPage final : public PageHost {
 public:
  explicit ScriptedPage(std::deque<std::string>& inputs) : inputs_(inputs) {}
  bool AskYesNo(const std::string& title, const std::string&) override {
    titles.push_back(title);
    const std::string answer = Next();
    return !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
  }
  void ShowKeyBox(const std::string& title, const std::string&) override {
    titles.push_back(title);
    Next();
  }
  void Beep() override {}
  std::vector<std::string> titles;

 private:
  std::string Next() {
    std::string line = inputs_.front();
    inputs_.pop_front();
    return line;
  }
  std::deque<std::string>& inputs_;
};

std::string ReadText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The page's rows as its script keeps them: brought up to the screen's at each redraw by the
// session's row update alone.
struct PageRows {
  void Redraw(WebSession& session, const RowRing& rows) {
    const RowDiff::Update update = session.TakeRowUpdate();
    ASSERT_LE(update.drop_top + update.drop_bottom, shown.size());
    ASSERT_LE(update.append, rows.size());
    shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(update.drop_top));
    shown.erase(shown.end() - static_cast<std::ptrdiff_t>(update.drop_bottom), shown.end());
    shown.insert(shown.end(), rows.end() - static_cast<std::ptrdiff_t>(update.append), rows.end());
    appended += update.append;
  }
  std::deque<std::string> Of(const RowRing& rows) const { return {rows.begin(), rows.end()}; }

  std::deque<std::string> shown;
  std::size_t appended = 0;
};

// The page's session played with the transcript's lines, the page narrowing halfway as a phone
// turned upright: its saved transcript is the golden one whatever the page's width, the rows
// keep within the page's width and R - 1, and the page's rows, redrawn after every turn, are
// the screen's.
TEST(WebSessionTest, WalkthroughGivesTheGoldenTranscriptAtAnyPageWidth) {
  const std::string golden = ReadText(FW_WALKTHROUGH);
  std::deque<std::string> inputs;
  std::istringstream lines(golden);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("> ")) inputs.push_back(line.substr(2));
  }
  ScriptedPage page(inputs);
  WebSession session(FW_SAMPLE_DIR, page, 1);
  ASSERT_TRUE(session.Load());
  std::size_t width = 60;
  std::size_t capacity = 12;
  session.SetMetrics(UnitAdvances(), 60, 12);
  session.Open();
  PageRows shown;
  shown.Redraw(session, session.Rows());
  const std::size_t narrow_at = inputs.size() / 2;
  TurnEnd end = TurnEnd::kPlayed;
  while (!inputs.empty() && end != TurnEnd::kClose) {
    if (inputs.size() == narrow_at) {
      width = 30;
      capacity = 6;
      session.SetMetrics(UnitAdvances(), 30, 6);
    }
    const std::string typed = inputs.front();
    inputs.pop_front();
    end = session.Turn(typed);
    ASSERT_LE(session.Rows().size(), capacity - 1);
    shown.Redraw(session, session.Rows());
    ASSERT_EQ(shown.shown, shown.Of(session.Rows())) << typed;
    for (std::string_view row : session.Rows()) {
      // Blanks that end a line may hang past the width.
      while (row.ends_with(' ')) row.remove_suffix(1);
      ASSERT_LE(row.size(), width) << typed << ": " << row;
    }
  }
  EXPECT_EQ(end, TurnEnd::kClose);
  EXPECT_TRUE(inputs.empty());
  EXPECT_EQ(session.Transcript(), golden);
  EXPECT_EQ(page.titles, (std::vector<std::string>{"FBW", "FBW", "END"}));
}

// The page's rows through what the walkthrough never does: an open row continued and wrapped
// again, rows scrolled off by a screen that shrank, CLS. The session hears a row screen of its
// own here; what a redraw appends is only what changed since the last one.
TEST(WebSessionTest, ThePageFollowsTheRows) {
  std::deque<std::string> no_inputs;
  ScriptedPage page(no_inputs);
  WebSession session(FW_SAMPLE_DIR, page, 1);
  const CharacterMeasure measure(10);
  int capacity = 8;
  RowScreen screen(measure, [&capacity] { return capacity; });
  screen.SetView(&session);
  PageRows shown;
  const auto redraw = [&](const std::string& step, std::size_t appended) {
    shown.appended = 0;
    shown.Redraw(session, screen.Rows());
    EXPECT_EQ(shown.shown, shown.Of(screen.Rows())) << step;
    EXPECT_EQ(shown.appended, appended) << step;
  };
  screen.AddText("one two three", true);
  redraw("wrapped", 2);
  screen.AddText("open", false);
  redraw("open", 1);
  screen.AddText(" row continued", true);
  redraw("continued", 2);
  screen.AddText("^^^^^", true);
  capacity = 4;
  screen.AddText("after the screen shrank", true);
  redraw("shrank", 3);
  EXPECT_EQ(screen.Rows().size(), 3u);
  screen.Cls();
  screen.AddText("cls", false);
  redraw("cleared", 1);
  screen.AddText(" done", true);
  redraw("continued after CLS", 1);
  EXPECT_EQ(screen.Rows().size(), 1u);
}

// The scrollback keeps what the screen's R - 1 rows let go, wrapped as the screen wraps it, and
// wraps it all anew from the texts as printed when the width changes: the rows are then those a
// screen of the new width would have shown, an open row continued included.
TEST(ScrollbackTest, KeepsEveryRowAndWrapsItAnewAtAnotherWidth) {
  const CharacterMeasure wide(12);
  const CharacterMeasure narrow(5);
  const std::vector<std::pair<std::string, bool>> prints = {{"one two three four five", true},
                                                            {"open", false},
                                                            {" row continued", true},
                                                            {"^^^^^", true},
                                                            {"", true},
                                                            {"a\r\nb\nc", true},
                                                            {"averyveryverylongword", true},
                                                            {"last open", false}};
  const auto screen_of = [&prints](const WidthMeasure& measure) {
    RowScreen screen(measure, [] { return 1000; });
    for (const auto& [text, ends] : prints) screen.AddText(text, ends);
    return std::deque<std::string>(screen.Rows().begin(), screen.Rows().end());
  };
  Scrollback scrollback(wide);
  RowScreen small(wide, [] { return 3; });  // the game's screen keeps two rows
  for (const auto& [text, ends] : prints) {
    scrollback.Printed(text, ends);
    small.AddText(text, ends);
  }
  PageRows shown;
  const auto redraw = [&] {
    const RowDiff::Update update = scrollback.TakeUpdate();
    shown.shown.erase(shown.shown.begin(),
                      shown.shown.begin() + static_cast<std::ptrdiff_t>(update.drop_top));
    shown.shown.erase(shown.shown.end() - static_cast<std::ptrdiff_t>(update.drop_bottom),
                      shown.shown.end());
    const RowRing& rows = scrollback.Rows();
    shown.shown.insert(shown.shown.end(), rows.end() - static_cast<std::ptrdiff_t>(update.append),
                       rows.end());
  };
  redraw();
  EXPECT_EQ(shown.shown, screen_of(wide));
  EXPECT_EQ(small.Rows().size(), 2u);
  EXPECT_TRUE(std::equal(small.Rows().begin(), small.Rows().end(), shown.shown.end() - 2));
  scrollback.SetMeasure(narrow);
  redraw();
  EXPECT_EQ(shown.shown, screen_of(narrow));
  scrollback.Printed(" now ends", true);
  redraw();
  EXPECT_EQ(shown.shown.back(), "ends");
  scrollback.Clear();
  redraw();
  EXPECT_TRUE(shown.shown.empty());
}

// A long session keeps its newest kMaxRows rows, before and after a new width.
TEST(ScrollbackTest, KeepsTheNewestRowsUpToItsCap) {
  const CharacterMeasure wide(80);
  const CharacterMeasure narrow(5);
  Scrollback scrollback(wide);
  const std::size_t printed = Scrollback::kMaxRows + 500;
  for (std::size_t i = 0; i < printed; ++i) scrollback.Printed("row " + std::to_string(i), true);
  ASSERT_EQ(scrollback.Rows().size(), Scrollback::kMaxRows);
  EXPECT_EQ(scrollback.Rows().back(), "row " + std::to_string(printed - 1));
  EXPECT_EQ(scrollback.Rows().front(), "row 500");
  scrollback.SetMeasure(narrow);
  ASSERT_EQ(scrollback.Rows().size(), Scrollback::kMaxRows);
  EXPECT_EQ(*(scrollback.Rows().end() - 2), "row");
  EXPECT_EQ(scrollback.Rows().back(), std::to_string(printed - 1));
}

// What the page stores after a turn brings the game back: half the walkthrough played, its
// typed lines and box answers replayed into a new session come to the same transcript and the
// same scrollback, and the game goes on from there to the golden end, boxes answered by hand.
TEST(WebSessionTest, ReplayOfTheInputsComesBackToTheSamePlace) {
  const std::string golden = ReadText(FW_WALKTHROUGH);
  std::deque<std::string> inputs;
  std::istringstream lines(golden);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("> ")) inputs.push_back(line.substr(2));
  }
  ScriptedPage page(inputs);
  WebSession first(FW_SAMPLE_DIR, page, 1);
  ASSERT_TRUE(first.Load());
  first.SetMetrics(UnitAdvances(), 40, 10);
  first.Open();
  const std::size_t half = inputs.size() / 2;
  while (inputs.size() > half) {
    const std::string typed = inputs.front();
    inputs.pop_front();
    first.Turn(typed);
  }
  ScriptedPage later_page(inputs);
  WebSession later(FW_SAMPLE_DIR, later_page, std::nullopt);
  ASSERT_TRUE(later.Load());
  later.SetMetrics(UnitAdvances(), 40, 10);
  ASSERT_TRUE(later.Replay(first.Seed(), first.Inputs()));
  EXPECT_EQ(later.Seed(), 1u);
  EXPECT_TRUE(later_page.titles.empty()) << "a replayed box is answered by the lines";
  EXPECT_EQ(later.Inputs(), first.Inputs());
  EXPECT_EQ(later.Transcript(), first.Transcript());
  EXPECT_TRUE(std::equal(later.ScrollbackRows().begin(), later.ScrollbackRows().end(),
                         first.ScrollbackRows().begin(), first.ScrollbackRows().end()));
  EXPECT_GT(later.ScrollbackRows().size(), later.Rows().size());
  TurnEnd end = TurnEnd::kPlayed;
  while (!inputs.empty() && end != TurnEnd::kClose) {
    const std::string typed = inputs.front();
    inputs.pop_front();
    end = later.Turn(typed);
  }
  EXPECT_EQ(end, TurnEnd::kClose);
  EXPECT_EQ(later.Transcript(), golden);
}

// The page's input field by the play input rule's cases, its text given back in UTF-8.
TEST(FieldCapitalsTest, ThePageFieldFollowsThePlayInputRule) {
  for (const InputRuleCase& c : kInputRuleCases) {
    const std::expected<std::string, Error> field = FieldCapitals(c.typed);
    if (c.refusal.empty()) {
      EXPECT_EQ(field, Cp1252ToUtf8(c.field)) << c.typed;
    } else {
      ASSERT_FALSE(field) << c.typed;
      EXPECT_EQ(field.error().text, c.refusal);
    }
  }
}

}  // namespace
}  // namespace fw::web
