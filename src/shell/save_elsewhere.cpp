#include "shell/save_elsewhere.h"

#include <optional>

#include "core/file_io.h"
#include "core/project_lock.h"
#include "core/str.h"
#include "editors/boxes.h"

namespace fw {
namespace {

constexpr char kCaption[] = "Project Folder";

bool HoldsProjectFiles(const std::filesystem::path& dir) {
  for (std::size_t i = 0; i < kProjectFileCount; ++i) {
    if (FileExists(dir / FileName(static_cast<ProjectFile>(i)))) return true;
  }
  return false;
}

bool AskedYes(Prompter& prompter, std::string text) {
  return prompter.Show(QuestionBox(std::move(text), kCaption)) == Answer::kYes;
}

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}

// One round: the folder chosen and the project written there; false to ask again.
bool SaveIntoChosenFolder(Project& project, Prompter& prompter, FolderChooser& chooser) {
  const auto folder = chooser.ChooseFolder("Save the project into", project.Dir());
  if (!folder) return false;
  // Another program working on the folder would save its own project over this one, or this one
  // over its. The project's own folder is this program's, locked already.
  std::optional<ProjectLock> lock;
  if (!SameFolder(*folder, project.Dir())) {
    auto taken = ProjectLock::Acquire(*folder, "fablewright", project.Files());
    if (!taken) {
      ReportError(prompter, taken.error());
      return false;
    }
    lock.emplace(std::move(*taken));
  }
  if (HoldsProjectFiles(*folder) &&
      !AskedYes(prompter, Str("The folder ", folder->string(),
                              " already holds project files.\nReplace them with this project?"))) {
    return false;
  }
  if (const Status saved = project.SaveAllTo(*folder); !saved) {
    ReportError(prompter, saved.error().text);
    return false;
  }
  prompter.Show(InfoBox(Str("The project was saved in ", folder->string(), "."), kCaption));
  return true;
}

}  // namespace

bool WarnIfFolderTakesNoSave(const Project& project, Prompter& prompter) {
  if (project.FolderTakesSaves()) return false;
  prompter.Show(WarningBox(
      Str("The folder ", project.Dir().string(),
          " lets this program save none of the project's files, so changes cannot be saved "
          "there.\nWhen the program ends, it will offer to save the project into another folder."),
      kCaption));
  return true;
}

void OfferToSaveElsewhere(Project& project, Prompter& prompter, FolderChooser& chooser) {
  while (project.AnySaveFailed()) {
    if (AskedYes(prompter,
                 Str("Some of the project's files could not be saved in ", project.Dir().string(),
                     ", so changes of this session are not saved.\nSave the whole project into "
                     "another folder?"))) {
      if (SaveIntoChosenFolder(project, prompter, chooser)) return;
    } else if (AskedYes(prompter,
                        "The changes that could not be saved will be lost.\nLeave "
                        "without saving them?")) {
      return;
    }
  }
}

}  // namespace fw
