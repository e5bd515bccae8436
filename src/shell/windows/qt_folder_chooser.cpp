/*
 * Asks for a folder with Qt's directory dialog, converting the path between the file system's
 * bytes and Qt's text.
 */
#include "shell/windows/qt_folder_chooser.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>

#include "core/windows/qt_text.h"

namespace fw::qt {

std::optional<std::filesystem::path> QtFolderChooser::ChooseFolder(
    const std::string& caption, const std::filesystem::path& start) {
  const QString folder = QFileDialog::getExistingDirectory(
      QApplication::activeWindow(), FromBytes(caption), QFile::decodeName(start.c_str()));
  // A cancelled dialog gives an empty string, which becomes no folder.
  if (folder.isEmpty()) return std::nullopt;
  return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

}  // namespace fw::qt
