#pragma once

#include <QString>
#include <QValidator>

namespace fw::qt {

// The input line's side of the play input rule (FieldText): letters become capitals as they are
// typed, and a character the project files cannot hold is refused where it is typed, with the
// reason.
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
