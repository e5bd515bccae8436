#pragma once

#include <string_view>

namespace fw {

// The modal boxes a game can put before the player in the middle of a turn; the turn waits for
// the answer. Texts are Windows-1252 bytes; line breaks are CR LF.
class PlayerQuestions {
 public:
  virtual ~PlayerQuestions() = default;

  // A question box with the buttons Yes and No and no icon. True when the player chose Yes.
  virtual bool AskYesNo(std::string_view title, std::string_view text) = 0;
  // A notice with one OK button and no icon, its top left corner at 100, 100 on the screen;
  // returns when the player closes it.
  virtual void ShowKeyBox(std::string_view title, std::string_view text) = 0;
};

}  // namespace fw
