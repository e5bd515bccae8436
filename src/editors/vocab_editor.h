#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/vocabulary.h"
#include "editors/edit_names.h"
#include "editors/editor_context.h"
#include "editors/vocab_forms.h"

namespace fw {

// The vocabulary editor: adds, deletes and lists words. Deleting a word first clears, with the
// author's consent, the objects' fields, exits and entries that would refer to nothing.
class TVocabDlg {
 public:
  static constexpr std::string_view kCaption = "Vocabulary";

  explicit TVocabDlg(EditorContext context) : ctx_(context) {}

  void NewWordBtnClick();
  void DelWordBtnClick();
  void ViewBtnClick();
  // View Vocabulary with the line of the word at this place in the vocabulary selected.
  void ViewWord(std::size_t position);
  // Answers whether the window may close: a save that failed keeps it open.
  bool ExitBtnClick();
  // Writes the vocabulary as leaving the editor with Auto Save does: the emergency notice, and
  // the error report when it fails. Answers whether it was written.
  bool WriteVocabulary();

  // CheckBox1, "Auto Save": ticked at every start of the program.
  bool auto_save = true;

 private:
  bool AddWordOk();
  void AddWord();
  void DeleteWord();
  void ShowListing(const std::vector<std::string>& listing,
                   std::optional<std::size_t> current_line);
  // The stages that clear the word's uses: false when the author refuses; what they cleared
  // is added to `cleared`.
  bool ObjectsStage(const MGameVocab& word, ClearedPlaces& cleared);
  bool ConnectionsStage(const MGameVocab& word, ClearedPlaces& cleared);
  bool EntriesStage(const MGameVocab& word);

  EditorContext ctx_;
  TAddWordDlg add_word_;
  TDelWordDlg del_word_;
  TViewVcbDlg view_;
  TClashDlg clash_;
  TSaveToEmergencyFileDlg emergency_;
};

}  // namespace fw
