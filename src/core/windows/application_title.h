#pragma once

#include <QString>

namespace fw {

// The program's title: the name a desktop's task bar gives it, shown as the icon text of the
// main window. Qt's application display name is not used for it, since Qt adds that name to
// every window's caption, and the captions are the program's own texts.
QString ApplicationTitle();
// Also renames every window that carries the old title.
void SetApplicationTitle(const QString& title);

}  // namespace fw
