// A game built and played from the fuzzer's bytes: three bytes of setup (the screen's rows R and
// width, the random seed), a project text read as fablewright-import reads it, and after a line
// "#play" the commands, one a line. Playing never crashes, the screen never holds more than
// R - 1 rows, and the same bytes play the same game twice.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp1252.h"
#include "database/play_readiness.h"
#include "fuzz_check.h"
#include "interpreter/game.h"
#include "interpreter/random_source.h"
#include "interpreter/row_screen.h"
#include "textform/project_text.h"

namespace {

constexpr std::string_view kPlayMark = "\n#play\n";
// Enough turns for a game to get somewhere; the fuzzer finds more in many short games.
constexpr std::size_t kMostCommands = 64;
constexpr std::size_t kLongestCommand = 256;

struct Setup {
  int rows = 2;
  int width = 1;
  std::uint32_t seed = 0;
  std::string_view text;
  std::vector<std::string> commands;
};

Setup Split(std::string_view bytes) {
  Setup setup;
  if (bytes.size() < 3) return setup;
  setup.rows = 2 + static_cast<unsigned char>(bytes[0]) % 40;
  setup.width = 1 + static_cast<unsigned char>(bytes[1]) % 100;
  setup.seed = static_cast<unsigned char>(bytes[2]);
  bytes.remove_prefix(3);
  const std::size_t mark = bytes.find(kPlayMark);
  setup.text = bytes.substr(0, mark);
  if (mark == std::string_view::npos) return setup;
  std::string_view rest = bytes.substr(mark + kPlayMark.size());
  while (!rest.empty() && setup.commands.size() < kMostCommands) {
    const std::size_t end = rest.find('\n');
    setup.commands.emplace_back(rest.substr(0, std::min(end, kLongestCommand)));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return setup;
}

// The row model as every front end uses it, recording all it is told, and checking after each
// print that the rows fit the screen.
class CheckedScreen final : public fw::GameScreen {
 public:
  CheckedScreen(int rows, int width)
      : rows_(rows), measure_(width), screen_(measure_, [rows] { return rows; }) {}

  void AddText(std::string_view text, bool ends_line) override {
    screen_.AddText(text, ends_line);
    log_.append(text);
    log_ += ends_line ? '\n' : '|';
    FW_FUZZ_CHECK(static_cast<int>(screen_.Rows().size()) <= rows_ - 1);
  }
  void Cls() override {
    screen_.Cls();
    log_ += "<cls>";
  }
  bool LineComplete() const override { return screen_.LineComplete(); }
  void SetLineComplete(bool complete) override { screen_.SetLineComplete(complete); }
  void SetBackground(fw::Rgb c) override {
    log_ += "<bg" + std::to_string(c.red) + std::to_string(c.green) + std::to_string(c.blue) + ">";
  }
  void SetForeground(fw::Rgb c) override {
    log_ += "<fg" + std::to_string(c.red) + std::to_string(c.green) + std::to_string(c.blue) + ">";
  }
  void Beep() override { log_ += "<beep>"; }

  // What was printed, then the rows as they stand.
  std::string Record() const {
    std::string all = log_;
    for (const std::string& row : screen_.Rows()) all += "\n=" + row;
    return all;
  }
  std::string& Log() { return log_; }

 private:
  int rows_;
  fw::CharacterMeasure measure_;
  fw::RowScreen screen_;
  std::string log_;
};

// Answers from a generator of the same seed, so both plays get the same answers.
class SeededQuestions final : public fw::PlayerQuestions {
 public:
  SeededQuestions(std::uint32_t seed, std::string& log) : engine_(seed + 1), log_(log) {}
  bool AskYesNo(std::string_view title, std::string_view text) override {
    const bool yes = engine_() % 2 == 0;
    log_.append("<ask ").append(title).append(":").append(text).append(yes ? " yes>" : " no>");
    return yes;
  }
  void ShowKeyBox(std::string_view title, std::string_view text) override {
    log_.append("<key ").append(title).append(":").append(text).append(">");
  }

 private:
  std::minstd_rand engine_;
  std::string& log_;
};

class CollectingTrace final : public fw::TraceSink {
 public:
  explicit CollectingTrace(std::string& log) : log_(log) {}
  void AddText(std::string_view line) override { log_.append("<t ").append(line).append(">"); }

 private:
  std::string& log_;
};

std::string Play(const Setup& setup, bool traced) {
  fw::Project project(".", fw::Access::kReadOnly);
  if (!fw::ReadProjectText(setup.text, project) || !fw::CanPlay(project)) return {};
  CheckedScreen screen(setup.rows, setup.width);
  SeededQuestions questions(setup.seed, screen.Log());
  fw::SeededRandom random(setup.seed);
  CollectingTrace trace(screen.Log());
  fw::Game game(project, screen, questions, random, traced ? fw::Tracer(trace) : fw::Tracer());
  game.Open();
  for (const std::string& command : setup.commands) {
    // As the one-line input field hands it over: letters in capitals, no line break.
    std::string input;
    for (char c : command) {
      if (c != '\r') input += fw::Cp1252Capital(c);
    }
    if (game.Edit1KeyUp(fw::kEnterKey, input) == fw::TurnEnd::kClose) break;
  }
  return screen.Record();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Setup setup = Split(fw::fuzz::AsText(data, size));
  const std::string first = Play(setup, setup.seed % 2 == 1);
  FW_FUZZ_CHECK(Play(setup, setup.seed % 2 == 1) == first);
  return 0;
}
