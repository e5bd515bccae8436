#include "shell/save_elsewhere.h"

#include <optional>

#include "core/file_io.h"
#include "core/project_lock.h"
#include "core/str.h"
#include "editors/boxes.h"
#include "shell/startup.h"

namespace fw {
namespace {

constexpr char kCaption[] = "Project Folder";

bool HoldsProjectFiles(const std::filesystem::path& dir) {
  // A single project file found is enough to call for the question about replacing.
  for (std::size_t i = 0; i < kProjectFileCount; ++i) {
    if (FileExists(dir / FileName(static_cast<ProjectFile>(i)))) return true;
  }
  return false;
}

// The folder as the author finds it in a file manager: never ".", never relative.
std::string FolderText(const std::filesystem::path& dir) {
  return std::filesystem::absolute(dir).lexically_normal().string();
}

bool AskedYes(Prompter& prompter, std::string text) {
  // Any other answer counts as a refusal, so only a Yes replaces files or drops changes.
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
      !AskedYes(prompter, Str("The folder ", FolderText(*folder),
                              " already holds project files.\nReplace them with this project?"))) {
    return false;
  }
  if (const Status saved = project.SaveAllTo(*folder); !saved) {
    ReportError(prompter, saved.error().text);
    return false;
  }
  prompter.Show(InfoBox(Str("The project was saved in ", FolderText(*folder), "."), kCaption));
  return true;
}

// Asks until the project is saved elsewhere or the author, asked twice, lets the changes go.
void Offer(Project& project, Prompter& prompter, FolderChooser& chooser, const std::string& offer) {
  while (true) {
    if (AskedYes(prompter, offer)) {
      if (SaveIntoChosenFolder(project, prompter, chooser)) return;
    } else if (AskedYes(prompter,
                        "The changes that could not be saved will be lost.\nLeave "
                        "without saving them?")) {
      return;
    }
  }
}

}  // namespace

bool WarnIfFolderTakesNoSave(const Project& project, Prompter& prompter) {
  if (project.FolderTakesSaves()) return false;
  prompter.Show(WarningBox(
      Str("The folder ", FolderText(project.Dir()),
          " lets this program save none of the project's files, so changes cannot be saved "
          "there.\nWhen the program ends, it will offer to save the project into another folder."),
      kCaption));
  return true;
}

void OfferToSaveElsewhere(Project& project, Prompter& prompter, FolderChooser& chooser) {
  if (!project.AnySaveFailed()) return;
  Offer(project, prompter, chooser,
        Str("Some of the project's files could not be saved in ", FolderText(project.Dir()),
            ", so changes of this session are not saved.\nSave the whole project into "
            "another folder?"));
}

void SaveAtShutdown(Project& project, Prompter& prompter, FolderChooser& chooser) {
  if (project.FolderTakesSaves()) {
    SaveProject(project, prompter);
    OfferToSaveElsewhere(project, prompter, chooser);
    return;
  }
  Offer(project, prompter, chooser,
        Str("The folder ", FolderText(project.Dir()),
            " lets this program save none of the project's files, so changes of this session "
            "are not saved there.\nSave the whole project into another folder?"));
}

}  // namespace fw
