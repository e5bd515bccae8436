#pragma once

#include <string>
#include <string_view>

#include "interpreter/game_screen.h"
#include "interpreter/screen_rows.h"
#include "interpreter/screen_view.h"
#include "interpreter/word_wrap.h"

namespace fw {

// A game screen on the row model, for any front end: the front end supplies the measure that
// rows are wrapped by and R, and hears of every change through its ScreenView.
class RowScreen : public GameScreen {
 public:
  static constexpr Rgb kWhite{255, 255, 255};
  static constexpr Rgb kBlack{0, 0, 0};

  RowScreen(const WidthMeasure& measure, RowCapacity capacity)
      : rows_(measure, std::move(capacity)) {}

  void AddText(std::string_view text, bool ends_line) override { rows_.AddText(text, ends_line); }
  void Cls() override { rows_.Cls(); }
  bool LineComplete() const override { return rows_.LineComplete(); }
  void SetLineComplete(bool complete) override { rows_.SetLineComplete(complete); }
  void SetBackground(Rgb colour) override {
    background_ = colour;
    if (view_) view_->ColoursChanged(background_, foreground_);
  }
  void SetForeground(Rgb colour) override {
    foreground_ = colour;
    if (view_) view_->ColoursChanged(background_, foreground_);
  }
  void Beep() override {
    ++beeps_;
    if (view_) view_->Beep();
  }

  void SetMeasure(const WidthMeasure& measure) { rows_.SetMeasure(measure); }
  void SetView(ScreenView* view) {
    view_ = view;
    rows_.SetView(view);
  }

  const RowRing& Rows() const { return rows_.Rows(); }
  Rgb Background() const { return background_; }
  Rgb Foreground() const { return foreground_; }
  int BeepCount() const { return beeps_; }

 private:
  ScreenRows rows_;
  ScreenView* view_ = nullptr;
  Rgb background_ = kWhite;
  Rgb foreground_ = kBlack;
  int beeps_ = 0;
};

}  // namespace fw
