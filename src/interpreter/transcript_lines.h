#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/cp1252.h"
#include "interpreter/session_output.h"
#include "interpreter/transcript.h"

namespace fw {

// A session's lines as a transcript holds them: UTF-8, typed lines after "> ", output escaped
// where it must be (OutputLine). The screen's
// clearing and beeps have no line of their own.
class TranscriptLines final : public SessionOutput {
 public:
  explicit TranscriptLines(std::vector<std::string>& lines) : lines_(lines) {}
  void Line(std::string_view text) override { lines_.push_back(OutputLine(Cp1252ToUtf8(text))); }
  void Input(std::string_view line) override {
    std::string& added = lines_.emplace_back(kInputPrefix);
    added += line;
  }
  void ClearScreen() override {}
  void Beep() override {}

 private:
  std::vector<std::string>& lines_;
};

}  // namespace fw
