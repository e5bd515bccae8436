/*
 * Drives a modal message box through the prompter and checks what it shows and answers. Show waits
 * for the box to close, so each test first arranges what happens to the box and only then calls
 * Show or ShowAt. The answer comes back as the return value, what the box looked like through
 * captured variables.
 */
#include "core/windows/message_box_prompter.h"

#include <gtest/gtest.h>

#include <QTest>

#include "windows_support/modal.h"

namespace fw {
namespace {

using testing::AnswerBox;
using testing::SeenBox;
using testing::WhenModal;

TEST(QtPrompter, ShowsTheBoxAndAnswersTheButtonPressed) {
  QtPrompter prompter;
  SeenBox seen;
  AnswerBox("No", &seen);
  EXPECT_EQ(prompter.Show({"Delete it?\n\rSure", "Word in Use", Icon::kWarning, Buttons::kYesNo}),
            Answer::kNo);
  EXPECT_EQ(seen.caption, "Word in Use");
  // The pair "\n\r" counts as one line break, so a single "\n" reaches the box.
  EXPECT_EQ(seen.text, "Delete it?\nSure");
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
  EXPECT_EQ(seen.buttons, "Yes|No");
}

struct KeyCase {
  Buttons buttons;
  int key;
  Answer answer;
};

TEST(QtPrompter, EnterPressesTheFirstButtonAndEscTheLast) {
  const KeyCase cases[] = {
      {Buttons::kOk, Qt::Key_Return, Answer::kOk},
      {Buttons::kOk, Qt::Key_Escape, Answer::kOk},
      {Buttons::kYesNo, Qt::Key_Return, Answer::kYes},
      {Buttons::kYesNo, Qt::Key_Escape, Answer::kNo},
      {Buttons::kOkCancel, Qt::Key_Return, Answer::kOk},
      {Buttons::kOkCancel, Qt::Key_Escape, Answer::kCancel},
  };
  QtPrompter prompter;
  for (const KeyCase& c : cases) {
    WhenModal([&](QWidget* box) { QTest::keyClick(box, static_cast<Qt::Key>(c.key)); });
    EXPECT_EQ(prompter.Show({"text", "caption", Icon::kNone, c.buttons}), c.answer)
        << static_cast<int>(c.buttons) << " key " << c.key;
  }
}

TEST(QtPrompter, StandsWhereItIsPut) {
  QtPrompter prompter;
  QPoint where;
  // The position is read before the press, because pressing OK ends the box.
  WhenModal([&](QWidget* box) {
    where = box->pos();
    testing::Press(box, "OK");
  });
  prompter.ShowAt({"text", "FBW", Icon::kNone, Buttons::kOk}, QPoint(100, 100));
  EXPECT_EQ(where, QPoint(100, 100));
}

}  // namespace
}  // namespace fw
