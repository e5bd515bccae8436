// The vocabulary editor's windows as an author sees them on the loaded project.
#include "editor_screenshots.h"
#include "editors/form_text.h"
#include "editors/windows/t_add_word_dlg.h"
#include "editors/windows/t_clash_dlg.h"
#include "editors/windows/t_del_word_dlg.h"
#include "editors/windows/t_save_to_emergency_file_dlg.h"
#include "editors/windows/t_view_vcb_dlg.h"
#include "editors/word_rules.h"

namespace fw::qt {
namespace {

template <typename Window, typename Form>
bool Picture(QtDialogHost& host, Form& form, const QString& dir) {
  Window& window = host.Dialog<Window>();
  window.Present(form, [&] { window.Load(form); });
  return SaveWindowPicture(&window, dir);
}

// The object that a deletion of one of its words would stop at, or none.
const GameObject* ObjectWithNoun(const Project& project) {
  for (std::size_t i = 0; i < project.objects.ObjectCount(); ++i) {
    const GameObject* object = project.objects.ObjectAt(i);
    if (object->Noun != 0) return object;
  }
  return nullptr;
}

}  // namespace

bool SaveVocabularyScreenshots(EditorWindows& windows, const QString& dir) {
  const Project& project = windows.project();
  QtDialogHost& host = windows.Host();
  bool saved = SaveWindowPicture(windows.Window("TVocabDlg"), dir);

  fw::TAddWordDlg add;
  add.word.text = "LANTERN";
  add.type.text = "Noun";
  add.value.SetValue(42);
  saved = Picture<TAddWordDlg>(host, add, dir) && saved;

  fw::TDelWordDlg del;
  const auto& words = project.vocabulary;
  del.word.text = words.Count() ? FormText(words.At(words.Count() - 1).text) : "LAMP";
  saved = Picture<TDelWordDlg>(host, del, dir) && saved;

  fw::TViewVcbDlg view;
  for (const std::string& line : VocabListing(words)) view.lines.push_back(FormText(line));
  saved = Picture<TViewVcbDlg>(host, view, dir) && saved;

  fw::TClashDlg clash;
  const GameObject* user = ObjectWithNoun(project);
  clash.object_number = user ? std::to_string(user->Number) : "1";
  clash.short_name = user ? FormText(user->ShortName) : "a brass lamp";
  saved = Picture<TClashDlg>(host, clash, dir) && saved;

  fw::TSaveToEmergencyFileDlg emergency;
  emergency.calling_dialog_box = "Attempt to save vocabulary failed";
  emergency.emergency_file_name = VocabEmergencyFileName;
  emergency.current_file_name = VocabFileName;
  return Picture<TSaveToEmergencyFileDlg>(host, emergency, dir) && saved;
}

}  // namespace fw::qt
