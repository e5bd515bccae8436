#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "interpreter/row_diff.h"
#include "interpreter/row_ring.h"
#include "interpreter/screen_rows.h"
#include "interpreter/screen_view.h"
#include "interpreter/word_wrap.h"

namespace fw::web {

// What the page shows: every text the game printed since the game's start, wrapped into rows by
// the one wrap rule at the page's measure, exactly as the game's screen wraps it, but kept up to
// kMaxRows rows where the screen keeps R - 1. The game's screen still decides what a turn prints;
// the scrollback only keeps more of it. When the page's measure changes (a resize, the zoom, a
// phone turned, the text size) every row is wrapped anew from the texts as they were printed.
//
// A CLS of the game leaves the scrollback as it is: the player may read back past it. The page
// follows the rows by a RowDiff, as it follows the screen's.
class Scrollback final : private ScreenView {
 public:
  static constexpr std::size_t kMaxRows = 10000;

  // The measure must outlive the scrollback or be replaced first.
  explicit Scrollback(const WidthMeasure& measure);

  // The game printed a text (Windows-1252), as ScreenView::TextPrinted hears it.
  void Printed(std::string_view text, bool ends_line);
  // A new game: every row goes.
  void Clear();
  // Rows are wrapped anew by this measure from the texts kept.
  void SetMeasure(const WidthMeasure& measure);

  const RowRing& Rows() const { return rows_->Rows(); }
  RowDiff::Update TakeUpdate() { return diff_.Take(); }

 private:
  struct Print {
    std::string text;
    bool ends_line = false;
  };

  void Replay();
  void RowAdded(std::string_view /*row*/) override { diff_.RowAdded(); }
  void LastRowTaken() override { diff_.LastRowTaken(); }
  void TopRowsDropped(std::size_t count) override { diff_.TopRowsDropped(count); }
  void Cleared() override { diff_.Cleared(); }

  const WidthMeasure* measure_;
  std::deque<Print> printed_;  // the texts as printed, oldest first, at most kMaxRows of them
  std::unique_ptr<ScreenRows> rows_;
  RowDiff diff_;
};

}  // namespace fw::web
