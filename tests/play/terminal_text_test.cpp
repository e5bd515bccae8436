// Project texts reach a terminal as text, never as commands to it; files keep them as they are.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/terminal_text.h"
#include "session_log.h"

namespace fw::play {
namespace {

TEST(TerminalTextTest, ControlCharactersBecomeVisibleEscapes) {
  struct Case {
    std::string cp1252;
    std::string shown;
  };
  const Case cases[] = {
      {"plain text", "plain text"},
      {"tab\tstays", "tab\tstays"},
      {"line\r\nends stay", "line\r\nends stay"},
      {"\x1b]0;owned\x07", "\\x1B]0;owned\\x07"},      // retitles the terminal
      {"\x1b[2J\x1b[31mred", "\\x1B[2J\\x1B[31mred"},  // clears it and recolours
      {std::string("nul\0here", 8), "nul\\x00here"},
      {"del\x7f", "del\\x7F"},
      // Bytes Windows-1252 leaves undefined would be C1 controls; defined ones stay letters.
      {"\x9d\x90\x81\x8d\x8f", "\\x9D\\x90\\x81\\x8D\\x8F"},
      {"caf\xe9 \x80 \x9b", "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\xBA"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ForTerminal(c.cp1252), c.shown) << c.cp1252;
    EXPECT_EQ(HasTerminalControls(c.cp1252), c.shown.find("\\x") != std::string::npos);
  }
}

std::string Slurp(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[256];
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, file)) {
    text.append(buffer, got);
  }
  std::fclose(file);
  return text;
}

TEST(TerminalTextTest, OnlyATerminalGetsTheEscapesTheTranscriptKeepsTheText) {
  for (const bool tty : {true, false}) {
    std::FILE* terminal = std::tmpfile();
    std::FILE* record = std::tmpfile();
    std::vector<std::string> capture;
    {
      SessionLog log(
          {.terminal = terminal, .terminal_is_tty = tty, .record = record, .capture = &capture});
      log.Line("A \x1b[2Jcaf\xe9");
      log.Flush();
    }
    const std::string raw = "A \x1b[2Jcaf\xC3\xA9\n";
    EXPECT_EQ(Slurp(terminal), tty ? "A \\x1B[2Jcaf\xC3\xA9\n" : raw);
    EXPECT_EQ(Slurp(record), raw);
    EXPECT_EQ(capture, std::vector<std::string>{"A \x1b[2Jcaf\xC3\xA9"});
  }
}

}  // namespace
}  // namespace fw::play
