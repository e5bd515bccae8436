#include "interpreter/windows/input_capitals.h"

#include "core/cp1252.h"
#include "core/windows/qt_text.h"

namespace fw::qt {

QValidator::State InputCapitals::validate(QString& input, int& /*pos*/) const {
  auto bytes = Utf8ToCp1252(input.toStdString());
  if (!bytes) {
    Q_EMIT Refused(QString::fromStdString(bytes.error().text));
    return Invalid;
  }
  for (char& c : *bytes) c = Cp1252Capital(c);
  // Every Windows-1252 character is one UTF-16 unit, so the cursor stays where it was.
  input = FromBytes(*bytes);
  return Acceptable;
}

}  // namespace fw::qt
