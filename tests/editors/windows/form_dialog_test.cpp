#include "core/windows/form_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "editors/windows/editor_window_fixture.h"
#include "editors/windows/form_widgets.h"
#include "windows_support/modal.h"

namespace fw {
namespace {

using testing::EditorWindowTest;
using testing::Press;
using testing::WhenModal;

struct SampleForm : Form {
  TextField word = TextField::UpperCase();
  TextField memo = TextField::Memo(8);
  NumberField number = NumberField::Spin(1, 1, 65535);
};

// A dialog of three fields, built as every editor dialog is built.
class SampleDialog : public qt::FormDialog {
 public:
  SampleDialog() : FormDialog("SampleDialog") {
    word_ = new QLineEdit(this);
    word_->setObjectName("Word");
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("Memo");
    number_ = new qt::NumberSpin(this);
    number_->setObjectName("Number");
    Body()->addWidget(word_);
    Body()->addWidget(memo_);
    Body()->addWidget(number_);
    SetFirstFocus(word_);
  }
  Answer Show(SampleForm& form) {
    return Run(
        form,
        [&] {
          qt::Load(form.word, word_);
          qt::Load(form.memo, memo_);
          qt::Load(form.number, number_);
        },
        [&] {
          qt::Store(word_, form.word);
          qt::Store(memo_, form.memo);
          qt::Store(number_, form.number);
        });
  }

 private:
  QLineEdit* word_;
  QPlainTextEdit* memo_;
  qt::NumberSpin* number_;
};

using FormDialogTest = EditorWindowTest;

TEST_F(FormDialogTest, FieldsTakeWhatIsTypedWithinTheirLimits) {
  SampleDialog dialog;
  SampleForm form;
  form.memo.text = "ab\r\ncd";
  WhenModal([](QWidget* w) {
    EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>("Word"));
    Type(w, "Word", "lamp 2");
    auto* memo = Find<QPlainTextEdit>(w, "Memo");
    EXPECT_EQ(memo->toPlainText().toStdString(), "ab\ncd");
    memo->moveCursor(QTextCursor::End);
    // The line break counts as the CR LF the file holds: "ef" reaches the limit of 8.
    QTest::keyClicks(memo, "efgh");
    Type(w, "Number", "12x4567");  // five digits at most, digits or not
    Press(w, "OK");
  });
  EXPECT_EQ(dialog.Show(form), Answer::kOk);
  EXPECT_EQ(form.word.text, "LAMP 2");
  EXPECT_EQ(form.memo.text, "ab\r\ncdef");
  EXPECT_EQ(form.number.text, "12x45");
}

// Capitals as the files hold them: a letter whose capital is no Windows-1252 character, or
// is two letters, stays as typed, so that the word can still be stored.
TEST_F(FormDialogTest, TypedLettersBecomeTheirWindows1252Capitals) {
  SampleDialog dialog;
  SampleForm form;
  WhenModal([](QWidget* w) {
    QWidget* word = w->findChild<QWidget*>("Word");
    for (const QChar c : QString::fromUtf8("a\u00e9\u00ff\u0161\u00b5\u00df\u0192")) {
      QTest::sendKeyEvent(QTest::Click, word, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    Press(w, "OK");
  });
  EXPECT_EQ(dialog.Show(form), Answer::kOk);
  EXPECT_EQ(form.word.text, "A\u00c9\u0178\u0160\u00b5\u00df\u0192");
}

// A character beyond Windows-1252 reaches the form as typed or pasted, whole, for the editor to
// refuse by name; it must not turn into question marks that the files can hold.
TEST_F(FormDialogTest, ACapitalsFieldPassesOnACharacterTheFilesCannotHold) {
  SampleDialog dialog;
  SampleForm form;
  WhenModal([](QWidget* w) {
    auto* word = w->findChild<QLineEdit*>("Word");
    QTest::sendKeyEvent(QTest::Click, word, Qt::Key_unknown, QStringLiteral("a"), Qt::NoModifier);
    word->insert(QString::fromUtf8("\U0001F409"));  // pasted
    QTest::sendKeyEvent(QTest::Click, word, Qt::Key_unknown, QStringLiteral("b"), Qt::NoModifier);
    Press(w, "OK");
  });
  EXPECT_EQ(dialog.Show(form), Answer::kOk);
  EXPECT_EQ(form.word.text, "A\U0001F409B");
}

// Shift+Enter breaks the line too, and counts as the CR LF it is stored as.
TEST_F(FormDialogTest, AShiftEnterLineBreakCountsAsCrLf) {
  SampleDialog dialog;
  SampleForm form;
  WhenModal([](QWidget* w) {
    auto* memo = Find<QPlainTextEdit>(w, "Memo");
    QTest::keyClicks(memo, "abcdef");
    QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(memo, "gh");
    Press(w, "OK");
  });
  EXPECT_EQ(dialog.Show(form), Answer::kOk);
  EXPECT_EQ(form.memo.text, "abcdef\r\n");
}

TEST_F(FormDialogTest, EnterEscAndTheOkHandlerAnswerAsTheFormSays) {
  SampleDialog dialog;
  SampleForm form;
  form.buttons = Buttons::kYesNo;
  form.default_answer = Answer::kNo;
  form.cancel_answer = Answer::kNo;
  WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
  EXPECT_EQ(dialog.Show(form), Answer::kNo);
  WhenModal([](QWidget* w) { Press(w, "Yes"); });
  EXPECT_EQ(dialog.Show(form), Answer::kYes);
  // Enter presses the button the author tabbed to, not the default.
  WhenModal([](QWidget* w) {
    Find(w, "YesBtn")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(dialog.Show(form), Answer::kYes);

  SampleForm checked;
  int refused = 0;
  checked.on_ok = [&] {
    if (checked.word.text == "OK") return true;
    ++refused;
    checked.word.text = "CORRECTED";
    return false;
  };
  WhenModal([&](QWidget* w) {
    Type(w, "Word", "no");
    QTest::keyClick(Find(w, "Word"), Qt::Key_Return);
    // Still open, showing what the handler left in the form.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Find<QLineEdit>(w, "Word")->text().toStdString(), "CORRECTED");
    Type(w, "Word", "ok");
    QTest::keyClick(Find(w, "Word"), Qt::Key_Return);
  });
  EXPECT_EQ(dialog.Show(checked), Answer::kOk);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(checked.word.text, "OK");
}

TEST_F(FormDialogTest, SpinArrowsStepTheNumberWithinItsLimits) {
  qt::NumberSpin spin;
  NumberField field = NumberField::Spin(65534, 1, 65535);
  qt::Load(field, &spin);
  spin.stepBy(5);
  qt::Store(&spin, field);
  EXPECT_EQ(field.text, "65535");
  field.text = "abc";  // no number: the arrows start from the minimum
  qt::Load(field, &spin);
  spin.stepBy(1);
  qt::Store(&spin, field);
  EXPECT_EQ(field.text, "2");
}

}  // namespace
}  // namespace fw
