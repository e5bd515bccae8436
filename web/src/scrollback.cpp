#include "scrollback.h"

namespace fw::web {
namespace {

// R for the scrollback's rows: a screen that holds kMaxRows rows.
int ScrollbackCapacity() { return static_cast<int>(Scrollback::kMaxRows) + 1; }

}  // namespace

Scrollback::Scrollback(const WidthMeasure& measure)
    : measure_(&measure), rows_(std::make_unique<ScreenRows>(measure, ScrollbackCapacity)) {
  rows_->SetView(this);
}

void Scrollback::Printed(std::string_view text, bool ends_line) {
  // A text never gives fewer than no rows, so kMaxRows texts hold the rows kept, and more.
  if (printed_.size() == kMaxRows) printed_.pop_front();
  printed_.push_back({std::string(text), ends_line});
  rows_->AddText(text, ends_line);
}

void Scrollback::Clear() {
  printed_.clear();
  rows_->Cls();
}

void Scrollback::SetMeasure(const WidthMeasure& measure) {
  measure_ = &measure;
  Replay();
}

// A fresh set of rows from the texts as printed; the page takes them all at its next redraw.
void Scrollback::Replay() {
  rows_->Cls();
  rows_ = std::make_unique<ScreenRows>(*measure_, ScrollbackCapacity);
  rows_->SetView(this);
  for (const Print& print : printed_) rows_->AddText(print.text, print.ends_line);
}

}  // namespace fw::web
