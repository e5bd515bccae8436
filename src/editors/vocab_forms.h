#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/form.h"

namespace fw {

inline constexpr std::array<std::string_view, 7> kWordTypeChoices = {
    "Verb", "Noun", "Adverb", "Adjective", "Preposition", "Conjunction", "Other"};

// The values the add dialog admits.
inline constexpr std::int32_t kMinWordValue = 1;
inline constexpr std::int32_t kMaxWordValue = 65500;

struct TAddWordDlg : Form {
  TAddWordDlg() { caption = "Add a new word"; }

  static constexpr std::string_view kHeading = "Type in the details for the new word";
  TextField word = TextField::UpperCase();
  // An editable drop-down list offering kWordTypeChoices.
  TextField type;
  NumberField value = NumberField::Spin(1, kMinWordValue, kMaxWordValue);

  // The fields' labels, in the order of the fields above.
  static constexpr std::string_view kWordLabel = "Word";
  static constexpr std::string_view kTypeLabel = "Type";
  static constexpr std::string_view kValueLabel = "Value";

  // Each adding starts from empty fields.
  void EndUse() {
    word.text.clear();
    type.text.clear();
    value.text.clear();
  }
};

struct TDelWordDlg : Form {
  TDelWordDlg() { caption = "Delete A Word"; }

  static constexpr std::string_view kText = "Enter the word you want to remove from the Vocabulary";
  TextField word = TextField::UpperCase();
};

struct TViewVcbDlg : Form {
  TViewVcbDlg() {
    caption = "View Vocabulary";
    buttons = Buttons::kOk;
    cancel_answer = Answer::kOk;
  }

  static constexpr std::string_view kHeading = "Value   Word           Type";
  // Fixed-pitch, kept in text order.
  std::vector<std::string> lines;
  // The line shown selected and in view; none when the listing opens at its top.
  std::optional<std::size_t> current_line;
};

// "Word in Use": the object that stops a word's deletion unless the author agrees.
struct TClashDlg : Form {
  TClashDlg() {
    caption = "Word in Use";
    buttons = Buttons::kYesNo;
    default_answer = Answer::kYes;
    cancel_answer = Answer::kNo;
  }

  static constexpr std::array<std::string_view, 5> kTexts = {
      "The word you wish to delete is in use by at least one of the objects in the game.",
      "It is currently being used by object number", "which has the following name:",
      "If you delete this word, then the noun or adjective properties of the affected "
      "object(s) will be set to (none)",
      "Are you sure you want to delete this word?"};
  std::string object_number;  // shown after the second text
  std::string short_name;     // shown after the third text
};

// The notice shown before the vocabulary goes to its emergency file.
struct TSaveToEmergencyFileDlg : Form {
  TSaveToEmergencyFileDlg() {
    caption = "Error";
    buttons = Buttons::kOk;
    cancel_answer = Answer::kOk;
  }

  std::string calling_dialog_box;  // CallingDialogBox
  static constexpr std::string_view kProblem =
      "An error occurred trying to save to the data file.  It was not possible to backup the "
      "current data file.";
  static constexpr std::string_view kSavedTo = "The data will be saved to a file named:";
  std::string emergency_file_name;  // EmergencyFileName
  static constexpr std::string_view kCurrent = "The current data file, which is called:";
  std::string current_file_name;  // CurrentFileName
  static constexpr std::string_view kAdvice =
      "should be replaced by this emergency file before changes to the data can be "
      "successfully saved.";
};

}  // namespace fw
