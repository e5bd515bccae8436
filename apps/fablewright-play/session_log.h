#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/session_output.h"

namespace fw::play {

// Sends each line, in UTF-8 and ended by a line feed, to whichever of these the session has:
// the terminal (standard output), the transcript it records, and the transcript lines kept for
// a check. Only the terminal shows a cleared screen or hears the beep, and only when it is one;
// a real terminal gets control characters as visible escapes (ForTerminal).
class SessionLog final : public SessionOutput {
 public:
  struct Targets {
    std::FILE* terminal = nullptr;
    bool terminal_is_tty = false;
    std::FILE* record = nullptr;
    std::vector<std::string>* capture = nullptr;
  };

  explicit SessionLog(Targets targets) : t_(targets) {}
  ~SessionLog();
  SessionLog(const SessionLog&) = delete;
  SessionLog& operator=(const SessionLog&) = delete;

  void Line(std::string_view text) override;
  void Input(std::string_view line) override;
  void ClearScreen() override;
  void Beep() override;

  // Everything written so far reaches the terminal and the transcript's file.
  void Flush();

 private:
  // Texts in UTF-8 already; `on_terminal` is what the terminal gets of `text`, without the
  // prefix, which only the transcript has.
  void Write(std::string_view prefix, std::string_view text, std::string_view on_terminal,
             bool to_terminal);

  // Adds to what a file gets next; a full buffer goes out at once.
  void Put(std::string& pending, std::FILE* file, std::string_view text);
  void PutLine(std::string& pending, std::FILE* file, std::string_view prefix,
               std::string_view text);
  void WritePending();

  Targets t_;
  std::string utf8_;
  std::string shown_;
  // The lines for the terminal and the transcript, gathered here and written in large blocks:
  // a session writes a line for every row, and the file library's cost per call showed.
  std::string to_terminal_;
  std::string to_record_;
};

// Windows-1252 bytes as UTF-8, into a reused buffer; plain ASCII passes through unchanged.
std::string_view AsUtf8(std::string_view cp1252, std::string& buffer);

}  // namespace fw::play
