#pragma once

#include <QString>
#include <QValidator>

namespace fw::qt {

// The input line's rule: letters become capitals as they are typed (the Windows-1252 letters
// that have a capital too), and a character the project files cannot hold is refused where it
// is typed, with the reason, as the terminal player refuses a line holding one.
class InputCapitals final : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;

  State validate(QString& input, int& pos) const override;

 Q_SIGNALS:
  // A keystroke or paste was refused; `reason` names the character.
  void Refused(const QString& reason) const;
};

}  // namespace fw::qt
