#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace fw {

// Windows-1252 bytes of the project, as Qt shows them.
QString FromBytes(std::string_view bytes);

// A text for a message box: the program writes its line breaks as "\n\r" or "\r\n" pairs, and
// each pair is one line break on screen.
QString BoxText(std::string_view bytes);

// Form texts are UTF-8.
inline QString FromForm(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string ToForm(const QString& text) { return text.toStdString(); }

}  // namespace fw
