#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "interpreter/game_screen.h"
#include "interpreter/screen_rows.h"

namespace fw {

// A game screen on the row model, for any front end: the front end supplies the wrapping and R,
// and redraws from Rows() and the colours when told of a change.
class RowScreen : public GameScreen {
 public:
  static constexpr Rgb kWhite{255, 255, 255};
  static constexpr Rgb kBlack{0, 0, 0};

  RowScreen(WrapFunction wrap, RowCapacity capacity)
      : rows_(std::move(wrap), std::move(capacity)) {}

  void AddText(std::string_view text, bool ends_line) override {
    rows_.AddText(text, ends_line);
    Changed();
  }
  void Cls() override {
    rows_.Cls();
    Changed();
  }
  bool LineComplete() const override { return rows_.LineComplete(); }
  void SetLineComplete(bool complete) override { rows_.SetLineComplete(complete); }
  void SetBackground(Rgb colour) override {
    background_ = colour;
    Changed();
  }
  void SetForeground(Rgb colour) override {
    foreground_ = colour;
    Changed();
  }
  void Beep() override {
    ++beeps_;
    if (on_beep_) on_beep_();
  }

  const std::deque<std::string>& Rows() const { return rows_.Rows(); }
  Rgb Background() const { return background_; }
  Rgb Foreground() const { return foreground_; }
  int BeepCount() const { return beeps_; }

  void SetOnChange(std::function<void()> on_change) { on_change_ = std::move(on_change); }
  void SetOnBeep(std::function<void()> on_beep) { on_beep_ = std::move(on_beep); }

 private:
  void Changed() {
    if (on_change_) on_change_();
  }

  ScreenRows rows_;
  Rgb background_ = kWhite;
  Rgb foreground_ = kBlack;
  int beeps_ = 0;
  std::function<void()> on_change_;
  std::function<void()> on_beep_;
};

}  // namespace fw
