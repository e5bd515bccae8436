#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/form.h"

namespace fw {

// The verb and noun of an entry to add or to delete.
struct TNewEntryDlg : Form {
  TNewEntryDlg() { caption = "New Action Table Entry"; }

  static constexpr std::string_view kDeleteCaption = "Delete an Action Table Entry";
  static constexpr std::string_view kDeleteLine =
      "Enter the verb and noun for the entry to be deleted";
  // What the form reads once a deletion has borrowed it, a little unlike its first showing.
  static constexpr std::string_view kCaptionAfterDeletion = "NewActionTableEntry";
  static constexpr std::string_view kLineAfterDeletion =
      "Enter the verb and noun for the new entry";

  std::string line = "Enter the verb and noun for the new entry.";
  static constexpr std::string_view kVerbTitle = "Verb";
  static constexpr std::string_view kNounTitle = "Noun";
  TextField verb_box = TextField::UpperCase();  // VerbBox
  TextField noun_box = TextField::UpperCase();  // NounBox
  // Where the focus goes: the verb box when shown, the box that failed its check after OK.
  enum class Box { kVerb, kNoun } focus = Box::kVerb;

  void EndDeletion() {
    caption = kCaptionAfterDeletion;
    line = kLineAfterDeletion;
    verb_box.text.clear();
    noun_box.text.clear();
  }
};

// The entry's condacts, as the author types them.
struct TEnterEntryDlg : Form {
  static constexpr std::string_view kCaption = "Enter new Entry";
  static constexpr std::string_view kModifyCaption = "Modify Entry";
  TEnterEntryDlg() { caption = kCaption; }

  static constexpr std::string_view kLine =
      "In the box below, type in the tokens and data for the new entry of:";
  std::string second_line;
  TextField entry = TextField::UpperCase();
};

// One entry that matches the verb and noun to delete; No is the default.
struct TMatchDialog : Form {
  TMatchDialog() {
    caption = "Match Found";
    buttons = Buttons::kYesNo;
    default_answer = Answer::kNo;
    cancel_answer = Answer::kNo;
  }

  static constexpr std::string_view kLine =
      "The following entry was found which matches the verb and noun of:";
  static constexpr std::string_view kQuestion = "Do you wish to delete this entry?";
  std::string verb;
  std::string noun;
  std::vector<std::string> lines;  // fixed-pitch, read-only
};

inline constexpr std::string_view kViewInfoCaption = "View Table Information";

// The listing of tables or of the current table's entries.
struct TViewInfoDlg : Form {
  TViewInfoDlg() {
    caption = kViewInfoCaption;
    buttons = Buttons::kOk;
    cancel_answer = Answer::kOk;
  }

  std::string first_heading = "Table Number";
  std::string second_heading = "Number Of Entries";
  std::vector<std::string> lines;  // fixed-pitch, read-only

  static constexpr std::string_view kEntriesCaption = "View Table Entries";
  // After the entries' listing the tables' listing reads these headings.
  void EndEntriesListing() {
    lines.clear();
    caption = kViewInfoCaption;
    first_heading = "Table Number:";
    second_heading = "Number of Entries:";
  }
};

}  // namespace fw
