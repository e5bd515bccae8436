/*
 * Turns the project's bytes into Qt strings; BoxText first folds paired break characters and then
 * converts the result through FromBytes.
 */
#include "core/windows/qt_text.h"

#include "core/cp1252.h"

namespace fw {

QString FromBytes(std::string_view bytes) { return QString::fromStdString(Cp1252ToUtf8(bytes)); }

QString BoxText(std::string_view bytes) {
  std::string joined;
  joined.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') {
      joined += c;
      continue;
    }
    joined += '\n';
    // Only two different characters pair up: "\n\n" stays two breaks.
    const bool pair =
        i + 1 < bytes.size() && (bytes[i + 1] == '\r' || bytes[i + 1] == '\n') && bytes[i + 1] != c;
    if (pair) ++i;
  }
  return FromBytes(joined);
}

}  // namespace fw
