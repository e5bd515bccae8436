#include "interpreter/windows/input_capitals.h"

#include "core/windows/qt_text.h"
#include "interpreter/input_rule.h"

namespace fw::qt {

QValidator::State InputCapitals::validate(QString& input, int& /*pos*/) const {
  const std::expected<std::string, Error> field = FieldText(input.toStdString());
  if (!field) {
    Q_EMIT Refused(QString::fromStdString(field.error().text));
    return Invalid;
  }
  // Every Windows-1252 character is one UTF-16 unit, so the cursor stays where it was.
  input = FromBytes(*field);
  return Acceptable;
}

}  // namespace fw::qt
