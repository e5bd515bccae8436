/*
 * Runs printed text through a row model into a stream screen and compares what reaches a recording
 * output with the rows expected. The expected rows are written out by hand or, in the random test,
 * taken from a second row model fed the same text. The newest row is held back until ShowLastRow
 * or a question asks for it, so a test has to trigger one of these before it compares. The
 * question tests add a scripted line source whose lines land in the same record, which also checks
 * the order of rows and typing.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "interpreter/row_screen.h"
#include "interpreter/screen_rows.h"
#include "interpreter/session_output.h"
#include "interpreter/stream_input.h"
#include "interpreter/stream_questions.h"
#include "interpreter/stream_screen.h"
#include "interpreter/word_wrap.h"

namespace fw::play {
namespace {

using Lines = std::vector<std::string>;

// Everything a session writes, in order; typed lines as "> " + the line, a clear as "<CLS>".
class Recorded final : public SessionOutput {
 public:
  void Line(std::string_view text) override { lines.emplace_back(text); }
  void Input(std::string_view line) override { lines.push_back("> " + std::string(line)); }
  void ClearScreen() override { lines.emplace_back("<CLS>"); }
  void Beep() override { lines.emplace_back("<BEEP>"); }
  Lines lines;
};

// The player's screen: the row model, R rows high, streaming its rows to the terminal.
struct Terminal {
  // A width of 0 or less selects the unlimited measure, so no row wraps; rows_fit is the height
  // reported to the row model.
  Terminal(int width, SessionOutput& out, int rows_fit = 25)
      : measure(width > 0 ? CharacterMeasure(width) : CharacterMeasure::Unlimited()),
        stream(out),
        rows(measure, [rows_fit] { return rows_fit; }) {
    rows.SetView(&stream);
  }
  void AddText(std::string_view text, bool ends_line) { rows.AddText(text, ends_line); }
  void Cls() { rows.Cls(); }
  void ShowLastRow() { stream.ShowLastRow(); }

  // Members are built in this order: rows takes measure in its constructor and is later given the
  // address of stream, so both must stand before it.
  CharacterMeasure measure;
  StreamScreen stream;
  RowScreen rows;
};

TEST(StreamScreenTest, ARowGoesOutOnceItCanNoLongerChange) {
  Recorded out;
  Terminal screen(80, out);
  screen.AddText("Score: ", false);
  screen.AddText("75", false);
  EXPECT_TRUE(out.lines.empty());  // still open
  screen.AddText("%", true);
  EXPECT_TRUE(out.lines.empty());  // complete, but only the next row or input shows it for good
  screen.AddText("^^^^^", true);
  screen.AddText("What next?", true);
  screen.ShowLastRow();
  // The three pieces join into one row, and the marker row comes out as a single blank.
  EXPECT_EQ(out.lines, (Lines{"Score: 75%", " ", "What next?"}));
}

TEST(StreamScreenTest, WrapsAtTheWidthAndBreaksAtLineBreaks) {
  Recorded out;
  Terminal screen(10, out);
  // "aaaa bbbb" takes 9 of the 10 columns, so "cccc" moves down and the blank between them is
  // dropped. "\r\n" counts as one break, as do a lone "\n" and "\r", so no empty row appears.
  screen.AddText("aaaa bbbb cccc\r\nx\ny\rz", true);
  screen.ShowLastRow();
  EXPECT_EQ(out.lines, (Lines{"aaaa bbbb", "cccc", "x", "y", "z"}));
}

TEST(StreamScreenTest, WidthZeroNeverWraps) {
  Recorded out;
  Terminal screen(0, out);
  const std::string long_line(500, 'x');
  screen.AddText(long_line, true);
  screen.ShowLastRow();
  EXPECT_EQ(out.lines, (Lines{long_line}));
}

// After "^^^^^" an open row continues on the blank row; CLS writes the open row it removes and
// the next text starts afresh.
TEST(StreamScreenTest, NewlineMarkerAndClsWithAnOpenRow) {
  Recorded out;
  Terminal screen(80, out);
  screen.AddText("open", false);
  screen.AddText("^^^^^", true);
  screen.AddText("more", false);
  screen.Cls();
  screen.AddText("fresh", true);
  screen.ShowLastRow();
  EXPECT_EQ(out.lines, (Lines{"open", " more", "<CLS>", "fresh"}));
}

TEST(StreamScreenTest, AnOpenRowShownForInputGoesOutAgainWholeWhenContinued) {
  Recorded out;
  Terminal screen(80, out);
  screen.AddText("Lamp: ", false);
  screen.ShowLastRow();
  // The expected lines hold "Lamp: " once, so a repeated call must not write an unchanged row
  // again.
  screen.ShowLastRow();  // nothing new to show
  screen.AddText("lit", true);
  screen.ShowLastRow();
  EXPECT_EQ(out.lines, (Lines{"Lamp: ", "Lamp: lit"}));
}

// The stream must hold exactly the rows the play window's row model holds, whatever is printed.
TEST(StreamScreenTest, StreamsTheRowsOfTheRowModel) {
  // The fixed seed gives the same sequence on every run, so a failing width and round can be
  // reproduced.
  std::mt19937 rng(7);
  const std::vector<std::string> pieces = {
      "a", "bb", " ", "  ", "ccc dd", "eeeeeeeeeeee", "\r\n", "\n", "\r", "ff gg hh ii", ""};
  for (int width : {0, 1, 4, 9, 20}) {
    for (int round = 0; round < 200; ++round) {
      Recorded out;
      // A screen of few rows streams every row all the same.
      Terminal screen(width, out, 3);
      // The model is made high enough to keep all its rows until they are compared, while the
      // screen under test has room for only 3.
      ScreenRows model(screen.measure, [] { return 1 << 20; });
      Lines expected;
      for (int step = 0; step < 12; ++step) {
        const int kind = static_cast<int>(rng() % 10);
        if (kind == 0) {
          // The rows have to be copied before model.Cls() takes them away.
          expected.insert(expected.end(), model.Rows().begin(), model.Rows().end());
          expected.emplace_back("<CLS>");
          model.Cls();
          screen.Cls();
          continue;
        }
        std::string text = kind == 1 ? "^^^^^" : "";
        // Text is made of one to four pieces; for kind 1 the loop is skipped, so the marker stands
        // alone.
        for (int n = static_cast<int>(rng() % 4); kind != 1 && n >= 0; --n) {
          text += pieces[rng() % pieces.size()];
        }
        const bool ends = rng() % 2 == 0;
        model.AddText(text, ends);
        screen.AddText(text, ends);
      }
      expected.insert(expected.end(), model.Rows().begin(), model.Rows().end());
      screen.ShowLastRow();
      ASSERT_EQ(out.lines, expected) << "width " << width << ", round " << round;
    }
  }
}

class Typed final : public LineSource {
 public:
  explicit Typed(Lines lines) : lines_(std::move(lines)) {}
  bool ReadLine(std::string& line) override {
    // Running out of lines acts as the end of input and leaves the caller's string untouched.
    if (next_ >= lines_.size()) return false;
    line = lines_[next_++];
    return true;
  }

 private:
  Lines lines_;
  std::size_t next_ = 0;
};

struct QuestionCase {
  // An empty list means the input has ended, which differs from a list with one empty line; both
  // count as no.
  Lines typed;
  bool yes;
};

TEST(StreamQuestionsTest, TheNextLineAnswersYesWhenItStartsWithY) {
  const QuestionCase cases[] = {
      {{"y"}, true}, {{"Yes please"}, true}, {{"YES"}, true}, {{"n"}, false},
      {{""}, false}, {{" y"}, false},        {{}, false},
  };
  for (const QuestionCase& c : cases) {
    Recorded out;
    Typed source(c.typed);
    Terminal screen(80, out);
    StreamInput input(source, screen.stream, out);
    StreamQuestions questions(input, screen.stream, out);
    screen.AddText("You are here.", true);
    EXPECT_EQ(questions.AskYesNo("END", "Game Over\r\nDo you want to play again?"), c.yes);
    Lines expected = {"You are here.", "Game Over", "Do you want to play again?"};
    // With no line to read there is nothing to echo, so the record ends with the question. The
    // caption "END" appears in neither case.
    if (!c.typed.empty()) expected.push_back("> " + c.typed.front());
    EXPECT_EQ(out.lines, expected);
  }
}

TEST(StreamQuestionsTest, TheKeyBoxShowsItsTextAndTakesOneLine) {
  Recorded out;
  Typed source({"anything", "NORTH"});
  Terminal screen(80, out);
  StreamInput input(source, screen.stream, out);
  StreamQuestions questions(input, screen.stream, out);
  screen.AddText("Half a row ", false);
  questions.ShowKeyBox("FBW", "Press a key...");
  // The key box has used up "anything", so this call must still find "NORTH".
  ASSERT_NE(input.Next(), nullptr);
  EXPECT_EQ(out.lines, (Lines{"Half a row ", "Press a key...", "> anything", "> NORTH"}));
}

}  // namespace
}  // namespace fw::play
