#pragma once

#include <cstdint>
#include <optional>

#include "core/prompter.h"
#include "database/project.h"
#include "database/word_texts.h"
#include "editors/dialog_host.h"
#include "editors/object_forms.h"

namespace fw {

// Caption "New Object", every text empty, every number 0, every box clear, everything editable.
void ResetObjectForm(TNewObjDlg& form);
// The object's fields; its noun and adjective as the words of those values, "(NONE)" for 0.
void FillObjectForm(TNewObjDlg& form, const GameObject& object, const WordTexts& words);
// For viewing: the fields read-only, the words and the boxes disabled.
void LockObjectForm(TNewObjDlg& form);

// The starting location as typed: 0 and the three special places are taken as they are; any
// other number must be a location's. No value when it is not.
std::optional<Id> CheckedStartLocation(const Locations& locations, std::int64_t typed);

// The value of the word in a noun or adjective field, or 0 with the notice that says why not.
struct WordBoxReading {
  Id value = 0;
  std::optional<MessageBox> notice;
};
// An empty field gives 0; so does "(NONE)" when modifying, since that is how a 0 is shown.
WordBoxReading ReadWordBox(const Vocabulary& vocabulary, const TextField& field, WordType type,
                           bool modifying);

// Reads the dialog back into an object numbered `number`, showing a notice for each field it
// had to set to none. No value, and nothing to store, when a field cannot be read at all.
std::optional<GameObject> ReadObjectFields(const TNewObjDlg& form, Id number,
                                           const Project& project, Prompter& prompter,
                                           DialogHost& host, bool modifying);

// The OK handler of the object dialog: keeps it open while a text cannot be stored.
bool ObjectTextsStorable(const TNewObjDlg& form, Prompter& prompter);

}  // namespace fw
