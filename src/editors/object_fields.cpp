/*
 * Moves an object's data between the project and the object dialog. FillObjectForm writes a record
 * into the form, turning word values into words, and ReadObjectFields goes the other way, looking
 * the words up again and checking the starting location. Problems in reading are of two kinds: an
 * unknown place or word is replaced by a default with a notice, while a field that cannot be
 * converted ends the reading without a result. ObjectTextsStorable is meant to run before that,
 * while the dialog is still open.
 */
#include "editors/object_fields.h"

#include <string_view>
#include <tuple>

#include "core/str.h"
#include "editors/boxes.h"
#include "editors/form_text.h"

namespace fw {
namespace {

// Written for a word value of 0 and recognised again by ReadWordBox, so a field left alone during
// a change stays 0.
constexpr std::string_view kNone = "(NONE)";

const MessageBox kNoSuchStart = InfoBox(
    "The location specified as Starting Location for this object\n\rdoes not exist.  It has "
    "been set to (not created).",
    "Notice");
const MessageBox kCopyFailed = PlainBox("String copy failed!", "Error");

// The notices of the two word fields, which differ only in these texts.
struct WordBoxTexts {
  const char* not_found;
  const char* wrong_type;
};
constexpr WordBoxTexts kNounTexts{
    "Noun not found - it has been set to (none)",
    "Word entered in noun box is not a noun!\r\nIt has been set to (none)"};
constexpr WordBoxTexts kAdjectiveTexts{
    "Adjective not found - it has been set to (none)",
    "Word entered in adjective box is not an adjective!\r\nIt has been set to (none)"};

std::string WordFieldText(Id value, WordType type, const WordTexts& words) {
  return value == 0 ? std::string(kNone) : FormText(words.TextOf(value, type));
}

void SetEditable(TNewObjDlg& form, bool editable) {
  for (TextField* f : {&form.short_name, &form.present, &form.description}) {
    f->read_only = !editable;
  }
  for (NumberField* f : {&form.start_location, &form.weight, &form.value}) {
    f->read_only = !editable;
  }
  form.noun.enabled = editable;
  form.adjective.enabled = editable;
  for (CheckField* f : {&form.container, &form.wearable, &form.invisible}) f->enabled = editable;
}

}  // namespace

void ResetObjectForm(TNewObjDlg& form) {
  form.caption = "New Object";
  for (TextField* f :
       {&form.short_name, &form.present, &form.noun, &form.adjective, &form.description}) {
    f->text.clear();
    f->enabled = true;
  }
  for (NumberField* f : {&form.start_location, &form.weight, &form.value}) {
    f->SetValue(0);
    f->enabled = true;
  }
  for (CheckField* f : {&form.container, &form.wearable, &form.invisible}) f->checked = false;
  // Clears the read-only flags that LockObjectForm sets, which the loops above do not touch.
  SetEditable(form, true);
}

void FillObjectForm(TNewObjDlg& form, const GameObject& object, const WordTexts& words) {
  form.object_number = Str(object.Number);
  form.short_name.text = FormText(object.ShortName);
  form.start_location.SetValue(object.StartLoc);
  form.present.text = FormText(object.Present);
  form.description.text = FormText(object.Description);
  form.noun.text = WordFieldText(object.Noun, kNoun, words);
  form.adjective.text = WordFieldText(object.Adjective, kAdjective, words);
  form.container.checked = object.Container;
  form.wearable.checked = object.Wearable;
  form.invisible.checked = object.Invisible;
  form.weight.SetValue(object.Weight);
  form.value.SetValue(object.Value);
}

void LockObjectForm(TNewObjDlg& form) { SetEditable(form, false); }

std::optional<Id> CheckedStartLocation(const Locations& locations, std::int64_t typed) {
  // The special places come first because they are accepted without a search of the locations. The
  // number is compared before it is narrowed: cut to 16 bits, a typed 65536 would pass for 0.
  if (typed == kLocNowhere || typed == LocWorn || typed == LocCarried || typed == LocNotCreated) {
    return static_cast<Id>(typed);
  }
  const auto number = AsId(typed);
  if (number && locations.FindLocation(*number) != kNotFound) return number;
  return std::nullopt;
}

WordBoxReading ReadWordBox(const Vocabulary& vocabulary, const TextField& field, WordType type,
                           bool modifying) {
  const WordBoxTexts& texts = type == kNoun ? kNounTexts : kAdjectiveTexts;
  // When creating, "(NONE)" gets no special treatment and is looked up like any other word.
  if (field.text.empty() || (modifying && field.text == kNone)) return {};
  const auto text = StoredText(field);
  const std::size_t pos = text ? vocabulary.IndexOfWord(*text) : kNotFound;
  // Testing for kNotFound first keeps At from being called without a valid position. A word that
  // is missing gets the same notice as one of another type.
  if (pos == kNotFound || vocabulary.At(pos).type != type) {
    return {0, InfoBox(texts.wrong_type, "Notice")};
  }
  const Id value = vocabulary.At(pos).value;
  if (value == kNotFound) return {0, WarningBox(texts.not_found, "Error")};
  return {value, std::nullopt};
}

bool ObjectTextsStorable(const TNewObjDlg& form, Prompter& prompter) {
  // The chain stops at the first text that fails, so the fields after it are not checked until the
  // next OK.
  return CheckStorable(prompter, "Short Name", form.short_name) &&
         CheckStorable(prompter, "Present String", form.present) &&
         CheckStorable(prompter, "Noun", form.noun) &&
         CheckStorable(prompter, "Adjective", form.adjective) &&
         CheckStorable(prompter, "Description", form.description);
}

std::optional<GameObject> ReadObjectFields(const TNewObjDlg& form, Id number,
                                           const Project& project, Prompter& prompter,
                                           DialogHost& host, bool modifying) {
  GameObject object;
  object.Number = number;
  const auto typed_start = ConvertNumber(form.start_location);
  if (!typed_start) {
    ReportError(prompter, typed_start.error().text);
    return std::nullopt;
  }
  const auto start = CheckedStartLocation(project.locations, *typed_start);
  // An unknown location does not end the reading. If 12 is typed and there is no location 12, the
  // notice appears and value_or below stores kLocNowhere.
  if (!start) {
    if (modifying) host.Beep();
    prompter.Show(kNoSuchStart);
  }
  object.StartLoc = start.value_or(kLocNowhere);

  const auto name = StoredText(form.short_name);
  const auto present = StoredText(form.present);
  if (!name || !present) {
    // The short name's error takes precedence. Inside this branch a readable name means that the
    // present string is the one that failed, so error() is asked of a failed result either way.
    prompter.Show(CannotStoreBox("", name ? present.error() : name.error()));
    return std::nullopt;
  }
  object.ShortName = CutTo(*name, kMaxShortName);
  object.Present = CutTo(*present, kMaxPresent);

  // Both word fields go through the same steps, with pointers into the form and the new object. A
  // refused word gives 0 and a notice, and the reading goes on.
  for (auto [field, type, into] : {std::tuple{&form.noun, kNoun, &object.Noun},
                                   std::tuple{&form.adjective, kAdjective, &object.Adjective}}) {
    const WordBoxReading reading = ReadWordBox(project.vocabulary, *field, type, modifying);
    if (reading.notice) prompter.Show(*reading.notice);
    *into = reading.value;
  }
  object.Weight = static_cast<Id>(form.weight.Value());
  object.Value = static_cast<Id>(form.value.Value());
  object.Container = form.container.checked;
  object.Wearable = form.wearable.checked;
  object.Invisible = form.invisible.checked;

  // This can still fail after notices were shown for other fields; the partly filled object is
  // then dropped and the caller has nothing to store.
  const auto description = ReadBack(form.description);
  if (!description) {
    prompter.Show(kCopyFailed);
    return std::nullopt;
  }
  // An empty description is kept as a single space.
  object.Description = description->empty() ? " " : *description;
  // The form has no field for the current location, so a changed object is also put at its
  // starting location.
  object.Location = object.StartLoc;
  return object;
}

}  // namespace fw
