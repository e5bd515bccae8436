// Publish... in the workbench: the game as it stands in the editors, written as one web page.
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "analysis/windows/t_workbench.h"
#include "core/cp1252.h"
#include "program.h"
#include "release_page.h"

namespace fw::desktop {

std::optional<std::filesystem::path> DesktopProgram::ChoosePageFile() {
  if (choose_page_) return choose_page_();
  const QString start = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                            .filePath(QString::fromStdString(project_.Dir().filename().string()) +
                                      QStringLiteral(".html"));
  const QString file = QFileDialog::getSaveFileName(workbench_, QObject::tr("Publish"), start,
                                                    QObject::tr("Web pages (*.html)"));
  if (file.isEmpty()) return std::nullopt;
  return std::filesystem::path(file.toStdString());
}

// The page is made from a copy of the project written from memory, so that what the editors
// hold is published without writing the project's own files before their time. Never over one
// of them: the save dialog's "replace?" is no reason to.
void DesktopProgram::PublishGame() {
  const std::optional<std::filesystem::path> out = ChoosePageFile();
  if (!out) return;
  // Checked against the real folder: the copy below is not where the project's files are.
  if (const Status refused = release::RefusedPageTarget(project_.Dir(), *out); !refused) {
    ReportError(prompter_, refused.error().text);
    return;
  }
  QTemporaryDir copy;
  if (!copy.isValid()) {
    ReportError(prompter_, "No folder for the copy of the game could be made.");
    return;
  }
  const std::filesystem::path dir = copy.path().toStdString();
  Status made = project_.WriteCopyTo(dir);
  if (made) made = release::WriteReleasePage(dir, *out);
  if (!made) {
    ReportError(prompter_, made.error().text);
    return;
  }
  const std::string name = Utf8ToCp1252(out->string()).value_or(out->filename().string());
  prompter_.Show(
      MessageBox{"The game is published as " + name + ".", "Publish", Icon::kInformation});
}

}  // namespace fw::desktop
