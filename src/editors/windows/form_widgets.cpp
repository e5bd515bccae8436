#include "editors/windows/form_widgets.h"

#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QValidator>
#include <algorithm>
#include <limits>

#include "core/cp1252.h"
#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"

namespace fw::qt {
namespace {

// Letters become capitals as they are typed or pasted, as the files' Windows-1252 has them:
// each character stays one character (so the cursor stays put) and a letter without a capital
// there stays as typed. Nothing is refused here: a character the files cannot hold stays as
// typed, for the editor to refuse by name.
class UpperCaseValidator final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    for (QChar& c : input) {
      // Half of a character beyond the first 65536 is no character, and none of those has a
      // Windows-1252 byte.
      if (c.isSurrogate()) continue;
      const auto byte = Utf8ToCp1252(QString(c).toStdString());
      if (byte && byte->size() == 1) c = FromBytes(std::string(1, Cp1252Capital(byte->front())))[0];
    }
    return Acceptable;
  }
};

constexpr char kLengthProperty[] = "fwMaxLength";

int QtLength(std::size_t max_length) {
  if (max_length == 0 || max_length > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  return static_cast<int>(max_length);
}

// A line break within the field: between paragraphs, or the one Shift+Enter puts in a line.
bool IsLineBreak(QChar c) { return c == QChar::ParagraphSeparator || c == QChar::LineSeparator; }

// The length as the files hold the text: a line break is the two characters CR LF.
int StoredLength(const QTextDocument* document) {
  const int shift_breaks = static_cast<int>(document->toRawText().count(QChar::LineSeparator));
  return document->characterCount() - 1 + document->blockCount() - 1 + shift_breaks;
}

void CutExcess(QPlainTextEdit* edit, int position, int added) {
  const int max = edit->property(kLengthProperty).toInt();
  if (max <= 0 || added <= 0) return;
  int excess = StoredLength(edit->document()) - max;
  if (excess <= 0) return;
  // Only what was just added is cut, from its end: a longer text loaded from the files stays
  // whole.
  QTextCursor cursor(edit->document());
  const int end = position + added;
  cursor.setPosition(position);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  const QString inserted = cursor.selectedText();
  int cut = 0;
  while (excess > 0 && cut < inserted.size()) {
    excess -= IsLineBreak(inserted[inserted.size() - 1 - cut]) ? 2 : 1;
    ++cut;
  }
  cursor.setPosition(end - cut);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

}  // namespace

QLabel* NewTextLine(const QString& text, const QString& name, int width, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  SetNames(label, name);
  label->setTextFormat(Qt::PlainText);
  if (width > 0) {
    label->setWordWrap(true);
    label->setFixedWidth(width);
  }
  return label;
}

QLabel* NewValueLine(const QString& name, int width, QWidget* parent) {
  QLabel* label = NewTextLine({}, name, width, parent);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

NumberSpin::NumberSpin(QWidget* parent) : QAbstractSpinBox(parent) {
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setKeyboardTracking(true);
}

void NumberSpin::Load(const NumberField& field) {
  limits_ = field;
  lineEdit()->setMaxLength(std::max(1, field.max_digits));
  lineEdit()->setText(FromForm(field.text));
  setReadOnly(field.read_only);
  setEnabled(field.enabled);
}

void NumberSpin::Store(NumberField& field) const { field.text = ToForm(text()); }

void NumberSpin::stepBy(int steps) {
  NumberField now = limits_;
  now.text = ToForm(text());
  std::int64_t value = now.Value() + steps;
  value = std::max<std::int64_t>(value, limits_.minimum);
  if (limits_.maximum) value = std::min<std::int64_t>(value, *limits_.maximum);
  lineEdit()->setText(QString::number(value));
  lineEdit()->selectAll();
}

QValidator::State NumberSpin::validate(QString& input, int&) const {
  return input.size() <= std::max(1, limits_.max_digits) ? QValidator::Acceptable
                                                         : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled NumberSpin::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  NumberField now = limits_;
  now.text = ToForm(text());
  const std::int64_t value = now.Value();
  StepEnabled enabled = StepNone;
  if (value > limits_.minimum) enabled |= StepDownEnabled;
  if (!limits_.maximum || value < *limits_.maximum) enabled |= StepUpEnabled;
  return enabled;
}

void Load(const TextField& field, QLineEdit* edit) {
  const QString text = FromForm(field.text);
  // The limit is for typing: a longer text loaded from the files is shown whole.
  edit->setMaxLength(std::max(QtLength(field.max_length), static_cast<int>(text.size())));
  if (field.upper_case && !edit->validator()) edit->setValidator(new UpperCaseValidator(edit));
  if (!field.upper_case && edit->validator()) edit->setValidator(nullptr);
  edit->setText(text);
  edit->setReadOnly(field.read_only);
  edit->setEnabled(field.enabled);
}

void Store(const QLineEdit* edit, TextField& field) { field.text = ToForm(edit->text()); }

void LimitLength(QPlainTextEdit* edit, std::size_t max_length) {
  const bool first = !edit->property(kLengthProperty).isValid();
  edit->setProperty(kLengthProperty, max_length == 0 ? 0 : QtLength(max_length));
  if (first) {
    QObject::connect(edit->document(), &QTextDocument::contentsChange, edit,
                     [edit](int position, int, int added) { CutExcess(edit, position, added); });
  }
}

void Load(const TextField& field, QPlainTextEdit* edit) {
  QString text = FromForm(field.text);
  if (field.multi_line) text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  LimitLength(edit, 0);  // the stored text is shown whole, then the limit applies to typing
  edit->setPlainText(text);
  LimitLength(edit, field.max_length);
  edit->setReadOnly(field.read_only);
  edit->setEnabled(field.enabled);
}

void Store(const QPlainTextEdit* edit, TextField& field) {
  // The raw text: toPlainText would turn the no-break blanks into plain ones.
  QString text = edit->document()->toRawText();
  for (QChar& c : text) {
    if (IsLineBreak(c)) c = QLatin1Char('\n');
  }
  if (field.multi_line) text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  field.text = ToForm(text);
}

void Load(const NumberField& field, NumberSpin* spin) { spin->Load(field); }
void Store(const NumberSpin* spin, NumberField& field) { spin->Store(field); }

void Load(const CheckField& field, QCheckBox* box) {
  box->setChecked(field.checked);
  box->setEnabled(field.enabled);
}

void Store(const QCheckBox* box, CheckField& field) { field.checked = box->isChecked(); }

}  // namespace fw::qt
