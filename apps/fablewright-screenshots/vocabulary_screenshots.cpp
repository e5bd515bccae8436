// The vocabulary editor's windows as an author sees them on the loaded project.
#include <cerrno>

#include "core/file_layer.h"
#include "editor_screenshots.h"
#include "editors/form_text.h"
#include "editors/windows/t_vocab_dlg.h"
#include "editors/word_cascades.h"

namespace fw::qt {
namespace {

// The system's file calls, except that no file gets a second name: so no backup of the
// vocabulary can be made, and its save goes to the emergency file.
class NoBackups final : public FileLayer {
 public:
  int CreateTemp(std::string& pattern, int& fd) override { return os_.CreateTemp(pattern, fd); }
  int CreateNew(const std::filesystem::path& path, int& fd) override {
    return os_.CreateNew(path, fd);
  }
  int OpenExisting(const std::filesystem::path& path, int& fd) override {
    return os_.OpenExisting(path, fd);
  }
  int Write(int fd, std::string_view bytes, std::size_t& written) override {
    return os_.Write(fd, bytes, written);
  }
  int SetMode(int fd, mode_t mode) override { return os_.SetMode(fd, mode); }
  int Truncate(int fd, off_t size) override { return os_.Truncate(fd, size); }
  int Sync(int fd) override { return os_.Sync(fd); }
  int Close(int fd) override { return os_.Close(fd); }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return os_.Rename(from, to);
  }
  int Link(const std::filesystem::path&, const std::filesystem::path&) override { return EACCES; }
  int Remove(const std::filesystem::path& path) override { return os_.Remove(path); }
  int RemoveUnlessInUse(const std::filesystem::path& path) override {
    return os_.RemoveUnlessInUse(path);
  }

 private:
  FileLayer& os_ = SystemFileLayer();
};

// A word whose deletion stops at an object that uses it, the first object's if it has one.
const MGameVocab* WordInUse(const Project& project) {
  const Vocabulary& words = project.vocabulary;
  const MGameVocab* found = nullptr;
  for (std::size_t i = 0; i < words.Count(); ++i) {
    const GameObject* user = ObjectUsingWord(project.objects, words, words.At(i));
    if (!user) continue;
    if (user == project.objects.ObjectAt(0)) return &words.At(i);
    if (!found) found = &words.At(i);
  }
  return found;
}

// The word the author types to delete, then answers the dialog as `answer`.
std::function<Answer(fw::TDelWordDlg&)> TypeWord(std::string word, Answer answer) {
  return [word = std::move(word), answer](fw::TDelWordDlg& form) {
    form.word.text = word;
    return answer;
  };
}

// The author adds a word, deletes the last one, lists them, and deletes a word an object
// uses, saying No when asked; the pictures are taken on the way, and nothing is changed.
bool PicturesOfTheEditor(const EditorStage& stage) {
  const Project& project = stage.windows.project();
  const Vocabulary& words = project.vocabulary;
  CameraHost& camera = stage.camera;
  fw::TVocabDlg& editor = stage.editors.vocabulary;

  camera.Next<fw::TAddWordDlg>(
      [](fw::TAddWordDlg& form) {
        form.word.text = "LANTERN";
        form.type.text = "Noun";
        form.value.SetValue(42);
        return Answer::kCancel;
      },
      Shot::kAsTyped);
  editor.NewWordBtnClick();
  bool saved = camera.Done();

  if (words.Count() != 0) {
    camera.Next<fw::TDelWordDlg>(
        TypeWord(FormText(words.At(words.Count() - 1).text), Answer::kCancel), Shot::kAsTyped);
    editor.DelWordBtnClick();
    saved = camera.Done() && saved;

    camera.Shoot<fw::TViewVcbDlg>(Answer::kOk);
    editor.ViewBtnClick();
    saved = camera.Done() && saved;
  }

  if (const MGameVocab* word = WordInUse(project)) {
    camera.Next<fw::TDelWordDlg>(TypeWord(FormText(word->text), Answer::kOk));
    camera.Shoot<fw::TClashDlg>(Answer::kNo);
    editor.DelWordBtnClick();
  }
  return camera.Done() && saved;
}

// The notice before the vocabulary goes to its emergency file, brought up by Exit on a copy of
// the words in a folder of its own, where no backup can be made.
bool PictureOfTheEmergencySave(const EditorStage& stage) {
  SideProject side(stage.camera);
  side.project.vocabulary = stage.windows.project().vocabulary;
  // A first save puts the file there, so that the second one must back it up.
  if (!side.editors.vocabulary.ExitBtnClick()) return false;
  NoBackups files;
  side.project.SetFileLayer(files);
  stage.camera.Shoot<fw::TSaveToEmergencyFileDlg>(Answer::kOk);
  const bool exited = side.editors.vocabulary.ExitBtnClick();
  side.project.SetFileLayer(SystemFileLayer());
  return stage.camera.Done() && exited;
}

}  // namespace

bool SaveVocabularyScreenshots(const EditorStage& stage) {
  const bool saved = SaveWindowPicture(&stage.windows.Get<TVocabDlgWindow>(), stage.dir);
  const bool editor = PicturesOfTheEditor(stage);
  return PictureOfTheEmergencySave(stage) && editor && saved;
}

}  // namespace fw::qt
