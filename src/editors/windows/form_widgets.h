#pragma once

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <QString>
#include <string_view>

#include "core/form.h"

namespace fw::qt {

// The forms' fixed texts (captions, labels, headings) are UTF-8 too.
inline QString FormLabel(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A line of a dialog's text, named for automation: plain text (a form's text is never markup),
// wrapped within `width` pixels when `width` is above 0.
QLabel* NewTextLine(const QString& text, const QString& name, int width, QWidget* parent);
// The same in bold, for the values a dialog fills in (numbers, names).
QLabel* NewValueLine(const QString& name, int width, QWidget* parent);

// A numeric spin field whose text is whatever the author types, digits or not, up to its
// maximum digits; the arrows and the Up and Down keys step the number it reads within its
// limits. Whoever reads it decides what a text that is no number means.
class NumberSpin : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit NumberSpin(QWidget* parent = nullptr);

  void Load(const NumberField& field);
  void Store(NumberField& field) const;

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;

 protected:
  StepEnabled stepEnabled() const override;

 private:
  NumberField limits_;  // the limits of the field last loaded
};

// One-line and multi-line text fields: length limit, capitals as typed, read-only, enabled.
// A multi-line field shows the files' CR LF breaks as plain line breaks.
void Load(const TextField& field, QLineEdit* edit);
void Store(const QLineEdit* edit, TextField& field);
void Load(const TextField& field, QPlainTextEdit* edit);
void Store(const QPlainTextEdit* edit, TextField& field);

void Load(const NumberField& field, NumberSpin* spin);
void Store(const NumberSpin* spin, NumberField& field);

void Load(const CheckField& field, QCheckBox* box);
void Store(const QCheckBox* box, CheckField& field);

// Keeps a multi-line field within a number of characters however the text arrives (typing,
// pasting, dropping); 0 for no limit.
void LimitLength(QPlainTextEdit* edit, std::size_t max_length);

}  // namespace fw::qt
