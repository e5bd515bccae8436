/*
 * Shows the game's message boxes through prompter_, running the before_box_ hook first when one is
 * set.
 */
#include "interpreter/windows/play_boxes.h"

#include <string>

#include "core/windows/application_title.h"
#include "core/windows/qt_text.h"

namespace fw::qt {

bool PlayBoxes::AskYesNo(std::string_view title, std::string_view text) {
  if (before_box_) before_box_();
  const MessageBox box{std::string(text), std::string(title), Icon::kNone, Buttons::kYesNo};
  // Any answer other than kYes counts as no.
  return prompter_.Show(box) == Answer::kYes;
}

void PlayBoxes::ShowKeyBox(std::string_view title, std::string_view text) {
  if (before_box_) before_box_();
  // The title is changed only for this box, so the old one is held to be put back after ShowAt
  // returns.
  const QString application_title = ApplicationTitle();
  SetApplicationTitle(FromBytes(title));
  const MessageBox box{std::string(text), std::string(title), Icon::kNone, Buttons::kOk};
  prompter_.ShowAt(box, QPoint(kKeyBoxLeft, kKeyBoxTop));
  SetApplicationTitle(application_title);
}

}  // namespace fw::qt
