#pragma once

#include <QWidget>
#include <functional>
#include <string_view>

#include "core/windows/message_box_prompter.h"
#include "interpreter/player_questions.h"

namespace fw::qt {

// QUIT's and END's question boxes and ANYKEY's key box, as system message boxes modal over the
// play window. Before a box opens the screen is brought up to date, so the player sees what led
// to the question.
class PlayBoxes final : public PlayerQuestions {
 public:
  static constexpr int kKeyBoxLeft = 100;
  static constexpr int kKeyBoxTop = 100;

  // The boxes' texts may be as short as "Press a key...", under titles such as "FBW".
  PlayBoxes(QWidget* window, std::function<void()> before_box)
      : prompter_(window), before_box_(std::move(before_box)) {
    prompter_.SetTitleShownWhole(true);
  }

  bool AskYesNo(std::string_view title, std::string_view text) override;
  // The application's title is the box's while it is up, as the games written for this
  // interpreter expect.
  void ShowKeyBox(std::string_view title, std::string_view text) override;

 private:
  QtPrompter prompter_;
  std::function<void()> before_box_;
};

}  // namespace fw::qt
