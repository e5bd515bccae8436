/*
 * Adds, deletes and lists the words of the vocabulary and saves it on exit. A new word is checked
 * while its dialog is open and then converted again and appended. Deleting is harder, since
 * objects, connections and action entries can refer to the word: three stages ask about these in
 * turn and clear the references, and the word itself goes last. Finished changes are passed to
 * EditDone with a name. Texts are converted with StoredText on the way in and FormText on the way
 * out.
 */
#include "editors/vocab_editor.h"

#include <algorithm>
#include <cstdint>

#include "core/str.h"
#include "editors/boxes.h"
#include "editors/edit_names.h"
#include "editors/form_text.h"
#include "editors/word_cascades.h"
#include "editors/word_rules.h"

namespace fw {
namespace {

const MessageBox kNoWords = WarningBox("There are no words in the database", "Error");
const MessageBox kNothingToView =
    InfoBox("There are no words in the vocabulary yet!", "View Vocabulary");
const MessageBox kNotInVocab = WarningBox("Word NOT in Vocab", "Error");
const MessageBox kNoLetters = WarningBox("Word has no letters!  Not created", "Error");
const MessageBox kObjectsReset = InfoBox(
    "If the noun or adjective field of an object referenced this word,\n\rit has been reset.",
    "Information");
const MessageBox kAskConnections = QuestionBox(
    "The word you are about to delete is a movement noun,\n\rwhich has no synonyms, and is used "
    "to indicate an exit\n\rfrom one or more locations, in the connections table.\n\n\rDeleting "
    "this word would reset the connections.\n\n\rDo you want to delete this word?",
    "Question");
const MessageBox kConnectionsReset =
    InfoBox("Any connections which used this word have been reset", "Information");
const MessageBox kAskEntries = QuestionBox(
    "The word you are about to delete is used in one or\n\rmore of the Action Tables in this "
    "game, either as\n\rthe verb or noun of an entry, or is referenced by\n\rone of the "
    "Vocabulary conditions, such as 'ADJECT1'\n\rDeleting this word would delete the entries "
    "concerned.\n\n\rDo you want to delete this word?",
    "Question");
const MessageBox kDeleted = InfoBox("Word Deleted", "Information");
const MessageBox kNotDeleted = InfoBox("Word NOT Deleted", "Information");

// The emergency notice of the vocabulary's save, shown as a dialog of this editor.
class NoticeThroughHost final : public EmergencyNotifier {
 public:
  // The host and the form are held by reference and must outlive the notifier; WriteVocabulary
  // keeps to this by making it a local for one save.
  NoticeThroughHost(DialogHost& host, TSaveToEmergencyFileDlg& form) : host_(host), form_(form) {}
  void ShowEmergencyNotice(const EmergencyNotice& notice) override {
    form_.calling_dialog_box = FormText(notice.CallingDialogBox);
    form_.emergency_file_name = FormText(notice.EmergencyFileName);
    form_.current_file_name = FormText(notice.CurrentFileName);
    host_.Show(form_);
  }

 private:
  DialogHost& host_;
  TSaveToEmergencyFileDlg& form_;
};

}  // namespace

void TVocabDlg::NewWordBtnClick() {
  // The use lasts until the end of this method, so AddWord can still read the fields after the
  // dialog has closed.
  const FormUse use(add_word_, &TAddWordDlg::EndUse);
  if (ShowChecked(ctx_.host, add_word_, [this] { return AddWordOk(); }) == Answer::kOk) AddWord();
}

// Both of the word's checks run, so the author may see two boxes; then whether the files can
// hold the text at all.
bool TVocabDlg::AddWordOk() {
  const auto stored = StoredText(add_word_.word);
  // A word that cannot be converted is validated as an empty one. Its conversion error is
  // therefore shown only if validation has no refusal of its own.
  const auto refusals =
      ValidateNewWord(ctx_.project.vocabulary, stored.value_or(""), StoredOrEmpty(add_word_.type));
  for (const MessageBox& box : refusals) ctx_.prompter.Show(box);
  if (!refusals.empty()) return false;
  if (!stored) {
    ctx_.prompter.Show(CannotStoreBox("Word", stored.error()));
    return false;
  }
  // Only the first ten characters are kept, so only they must suit the file.
  if (const auto problem = WordTextProblem(CutTo(*stored, kMaxWordLength))) {
    ctx_.prompter.Show(CannotStoreBox("Word", *problem));
    return false;
  }
  return true;
}

// Nothing is appended until the text, the value and MakeWord have all succeeded; the first failure
// is reported and leaves the vocabulary as it was.
void TVocabDlg::AddWord() {
  const auto text = StoredText(add_word_.word);
  if (!text) return ReportError(ctx_.prompter, text.error().text);
  if (text->empty()) {
    ctx_.prompter.Show(kNoLetters);
    return;
  }
  const auto typed = ConvertNumber(add_word_.value);
  if (!typed) return ReportError(ctx_.prompter, typed.error().text);
  // Within the field's range, as its spin control keeps it: cut to 16 bits, a number outside
  // it would become another word's value, or the 0 and 65535 that entries read as "any".
  const std::int32_t value = std::clamp(*typed, kMinWordValue, kMaxWordValue);
  // MakeWord takes the value as text, so the clamped number is turned back into digits. A typed
  // 70000 arrives as kMaxWordValue, where a plain cut to 16 bits would have given 4464.
  auto word = MakeWord(*text, StoredOrEmpty(add_word_.type), Str(value));
  if (!word) return ReportError(ctx_.prompter, word.error().text);
  // The name has to be built before the word is moved into the vocabulary.
  std::string name = Str("Add word ", FormText(word->text), " (", WTypeToString(word->type), ' ',
                         word->value, ')');
  ctx_.project.vocabulary.Append(std::move(*word));
  EditDone(ctx_, std::move(name));
}

void TVocabDlg::DelWordBtnClick() {
  if (ctx_.project.vocabulary.Count() == 0) {
    ctx_.prompter.Show(kNoWords);
    return;
  }
  if (ctx_.host.Show(del_word_) == Answer::kOk) DeleteWord();
}

// Each stage applies its changes as soon as the author agrees, so a later refusal leaves the
// earlier stages' changes in place, an edit of their own.
void TVocabDlg::DeleteWord() {
  Vocabulary& vocabulary = ctx_.project.vocabulary;
  const auto text = StoredText(del_word_.word);
  if (!text) {
    ctx_.prompter.Show(CannotStoreBox("Word", text.error()));
    return;
  }
  const std::size_t pos = vocabulary.IndexOfWord(*text);
  if (pos == kNotFound) {
    ctx_.prompter.Show(kNotInVocab);
    return;
  }
  // A copy, so the stages do not depend on the record staying where it is in the vocabulary.
  const MGameVocab word = vocabulary.At(pos);
  const std::string what = Str("word ", FormText(word.text));
  ClearedPlaces cleared;
  // The && fixes the order and skips the later stages after a refusal. The word stays in the
  // vocabulary meanwhile, because the first two stages pass the vocabulary to their searches along
  // with the word.
  if (ObjectsStage(word, cleared) && ConnectionsStage(word, cleared) && EntriesStage(word)) {
    vocabulary.RemoveAt(pos);
    EditDone(ctx_, Str("Delete ", what));
    ctx_.prompter.Show(kDeleted);
  } else {
    // If the author agrees to reset the objects but refuses the connections, cleared holds "the
    // objects" and that reset is recorded, although the word stays. With nothing cleared there is
    // no edit to record.
    if (!cleared.empty()) EditDone(ctx_, ClearedEditName(what, cleared));
    ctx_.prompter.Show(kNotDeleted);
  }
}

bool TVocabDlg::ObjectsStage(const MGameVocab& word, ClearedPlaces& cleared) {
  MGameObject& objects = ctx_.project.objects;
  const GameObject* user = ObjectUsingWord(objects, ctx_.project.vocabulary, word);
  // As in the other two stages, a word that is not in use here passes without a question.
  if (user == nullptr) return true;
  clash_.object_number = Str(user->Number);
  clash_.short_name = FormText(user->ShortName);
  // Only No refuses at this stage, while the two later stages go on for Yes alone. The dialog
  // names a single object, but the reset below is given the whole list.
  if (ctx_.host.Show(clash_) == Answer::kNo) return false;
  ResetObjectsUsingWord(objects, word);
  cleared.push_back("the objects");
  ctx_.prompter.Show(kObjectsReset);
  return true;
}

bool TVocabDlg::ConnectionsStage(const MGameVocab& word, ClearedPlaces& cleared) {
  Locations& locations = ctx_.project.locations;
  if (!ConnectionsUseWord(locations, ctx_.project.vocabulary, word)) return true;
  if (ctx_.prompter.Show(kAskConnections) != Answer::kYes) return false;
  ResetConnectionsUsingWord(locations, word);
  locations.SortLocations();
  cleared.push_back("the connections");
  ctx_.prompter.Show(kConnectionsReset);
  return true;
}

// This stage takes no list of cleared places because it is the last: once it agrees, nothing can
// refuse any more, and the entries it deletes belong to the same edit as the word's removal.
bool TVocabDlg::EntriesStage(const MGameVocab& word) {
  ActionTables& tables = ctx_.project.tables;
  if (!EntriesUseWordValue(tables, word.value)) return true;
  if (ctx_.prompter.Show(kAskEntries) != Answer::kYes) return false;
  DeleteEntriesUsingWord(tables, word.value);
  return true;
}

void TVocabDlg::ViewBtnClick() {
  if (ctx_.project.vocabulary.Count() == 0) {
    ctx_.prompter.Show(kNothingToView);
    return;
  }
  ShowListing(VocabListing(ctx_.project.vocabulary), std::nullopt);
}

// The position counts in the vocabulary's own order, which need not be that of the listing, so the
// line has to be searched for. A position past the end, which includes any position in an empty
// vocabulary, falls back to the plain View action.
void TVocabDlg::ViewWord(std::size_t position) {
  const Vocabulary& vocabulary = ctx_.project.vocabulary;
  if (position >= vocabulary.Count()) {
    ViewBtnClick();
    return;
  }
  const std::vector<std::string> listing = VocabListing(vocabulary);
  const std::string line = VocabListingLine(vocabulary.At(position));
  // The binary search needs a sorted listing and a line formatted exactly as the listing formats
  // it. It works on the lines before FormText converts them. In a listing of A, B and C, a search
  // for B gives index 1; among equal lines the first is taken.
  const auto found = std::lower_bound(listing.begin(), listing.end(), line);
  ShowListing(listing, static_cast<std::size_t>(found - listing.begin()));
}

void TVocabDlg::ShowListing(const std::vector<std::string>& listing,
                            std::optional<std::size_t> current_line) {
  // Lines are appended, so the view must be empty on entry; the clearing after Show guarantees
  // that for the next call.
  for (const std::string& line : listing) {
    view_.lines.push_back(FormText(line));
  }
  view_.current_line = current_line;
  ctx_.host.Show(view_);
  view_.lines.clear();
  view_.current_line.reset();
}

// The result is false only when a save was due and failed. Without auto_save nothing is written
// and the answer is true.
bool TVocabDlg::ExitBtnClick() { return !auto_save || WriteVocabulary(); }

bool TVocabDlg::WriteVocabulary() {
  NoticeThroughHost notifier(ctx_.host, emergency_);
  // The save gets the notifier so that it can show the emergency dialog while it is still running;
  // a failed result is reported separately afterwards.
  const Status saved = ctx_.project.SaveVocabularyToDisk(ctx_.trace, notifier);
  if (!saved) {
    ReportError(ctx_.prompter, saved.error().text);
    return false;
  }
  return true;
}

}  // namespace fw
