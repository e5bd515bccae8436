/*
 * Runs the action table window: its buttons create, pick, delete and list tables, and add, change,
 * delete and list entries. Tables live in the project, and the current one is held there by
 * number, so an action looks up its position afresh. Adding or changing an entry goes from dialog
 * to checks to CompileTypedEntry, and only a compiled result reaches a table; the edit is then
 * reported through EditDone. The dialogs are members reused between actions, so text, captions and
 * headings left in one are seen at its next showing unless they are put back.
 */
#include "editors/action_editor.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/str.h"
#include "database/entry_compiler.h"
#include "database/entry_source.h"
#include "database/entry_tokens.h"
#include "database/word_texts.h"
#include "editors/boxes.h"
#include "editors/entry_rules.h"
#include "editors/form_text.h"

namespace fw {
namespace {

const MessageBox kNoTablesYet =
    InfoBox("There are no tables in this game yet.\n\rCreate a table before you can create entries",
            "Notice");
const MessageBox kAllTablesTaken = WarningBox(
    "This game already contains 65500 Action\r\nTables, which is the maximum allowed.\r\n\nA new "
    "table cannot be created.",
    "Error");
const MessageBox kNoTablesToView = WarningBox("There are no tables in the game!", "View Tables");
const MessageBox kNoTablesForEntries =
    InfoBox("There are no tables in the database!", "View Entries");
const MessageBox kCurrentReset = InfoBox(
    "The 'Current' Table does not exist, and has\r\nbeen reset to the first table in the "
    "database.",
    "Notice");
const MessageBox kNoEntries = InfoBox("This table has no entries.", "View Entries");
const MessageBox kHasEntries = InfoBox(
    "The table specified contains entries.\n\n\rDeletion of this table is not allowed.", "Notice");
const MessageBox kDeletedTable = InfoBox("The table specified has been deleted", "Table deleted");
const MessageBox kAdded = InfoBox("Entry added.", "Added");
const MessageBox kNoMatch =
    InfoBox("There are no entries in this table with that Verb and Noun", "Notice");
const MessageBox kTableFull = WarningBox(
    "The current table already holds 65500 entries, which is the maximum allowed.\r\nThe entry "
    "cannot be added.",
    "Error");
const MessageBox kEmptyEntry =
    WarningBox("The entry holds no conditions or actions.  Entry not added.", "Error");
const MessageBox kEmptyChange =
    WarningBox("The entry holds no conditions or actions.  Entry not changed.", "Error");
const MessageBox kNoSuchTable = WarningBox("The table specified does not exist.", "Error");
const MessageBox kNoSuchEntry = WarningBox("The entry specified does not exist.", "Error");
const MessageBox kChanged = InfoBox("Entry changed.", "Changed");
constexpr std::string_view kEntriesEnd = "---------------------------------------";

// An entry with verb 0, noun 0 and no items has the same content as a default "nothing found"
// record, so DeleteEntries leaves it out of its offers.
bool IsEmptyEntry(const MGameTableEntry& entry) {
  return entry.Verb == 0 && entry.Noun == 0 && entry.TableEntry.empty();
}

// "Delete entry GET LAMP from table 2", "Delete 3 entries GET LAMP from table 2"; the verb and
// noun as the author typed them.
std::string DeletedEntriesName(std::size_t count, std::string_view verb, std::string_view noun,
                               Id table) {
  const std::string entries = count == 1 ? "entry" : Str(count, " entries");
  return Str("Delete ", entries, ' ', verb, ' ', noun, " from table ", table);
}

}  // namespace

// Both labels are set before the callback runs, so the window never reads one new and one old. The
// callback is optional and is tested first, as calling an empty std::function throws.
void TActDlg::ShowCurrentTable() {
  current_table_label = CurrentTableLabel(ctx_.project.tables.CurrentTable);
  usage_label = UsageLabel(ctx_.project.tables.CurrentTable);
  if (labels_changed) labels_changed();
}

// With no tables the labels are left as they were, since there is no table number to show.
void TActDlg::FormShow() {
  if (ctx_.project.tables.GetTableCount() == 0) {
    ctx_.prompter.Show(kNoTablesYet);
    return;
  }
  ShowCurrentTable();
}

// The number is settled before anything changes, so a full game leaves the list and the current
// table untouched. The labels are refreshed only after the notice has been answered.
void TActDlg::NewTableClick() {
  ActionTables& tables = ctx_.project.tables;
  const Id number = tables.GetFreeTableNumber();
  if (number == kNotFound) {
    ctx_.prompter.Show(kAllTablesTaken);
    return;
  }
  tables.AddTable(MGameTable{{}, number});
  tables.CurrentTable = number;
  EditDone(ctx_, Str("Add table ", number));
  ctx_.prompter.Show(
      InfoBox("Table Created\r\nThe new table is now the CURRENT table.", Str("Table : ", number)));
  ShowCurrentTable();
}

// Returns a position in the table list, not a table number. kNotFound covers both a cancelled
// dialog and a number that names no table, so callers must test `answered` first to stay silent on
// a cancel. The number dialog is shared, which is why its caption and prompt are set on each call.
std::size_t TActDlg::AskTable(std::string_view prompt, bool& answered) {
  TEnterNumberDlg& dialog = ctx_.shared.number;
  dialog.Prepare("Enter Table Number", prompt);
  answered = ctx_.host.Show(dialog) == Answer::kOk;
  if (!answered) return kNotFound;
  const auto id = AsId(dialog.number.Value());
  return id ? ctx_.project.tables.FindTable(*id) : kNotFound;
}

void TActDlg::SelTableClick() {
  bool answered = false;
  const std::size_t index =
      AskTable("Enter the table number you wish to be the CURRENT table.", answered);
  if (!answered) return;
  if (index == kNotFound) {
    ctx_.prompter.Show(WarningBox("The table specified does not exist.", "Error"));
    return;
  }
  ActionTables& tables = ctx_.project.tables;
  // The number is stored rather than the index, because sorting, erasing and the rotation in
  // DeleteEntries can shift a table's position.
  tables.CurrentTable = tables.GetTableAt(index).TableNumber;
  ShowCurrentTable();
  ctx_.prompter.Show(
      InfoBox(Str("The current table is now table : ", tables.CurrentTable), "Table Selected"));
}

// The current table and its labels stay as they are, even when they named the deleted table.
void TActDlg::DelTableClick() {
  bool answered = false;
  const std::size_t index = AskTable("Enter the number of the table you wish to delete:", answered);
  if (!answered) return;
  ActionTables& tables = ctx_.project.tables;
  if (index == kNotFound) {
    ctx_.prompter.Show(WarningBox("The table specified does not exist", "Error"));
  } else if (tables.GetTableAt(index).EntryCount() != 0) {
    ctx_.prompter.Show(kHasEntries);
  } else {
    // The number is copied first: after the erase this index holds the next table or none at all.
    const Id number = tables.GetTableAt(index).TableNumber;
    tables.Tables.erase(tables.Tables.begin() + static_cast<std::ptrdiff_t>(index));
    EditDone(ctx_, Str("Delete table ", number));
    ctx_.prompter.Show(kDeletedTable);
  }
}

// Appends one line for each table to the listing form and relies on finding its lines empty, so
// both listings clear them when they are done.
void TActDlg::ViewTableClick() {
  const ActionTables& tables = ctx_.project.tables;
  if (tables.GetTableCount() == 0) {
    ctx_.prompter.Show(kNoTablesToView);
    return;
  }
  for (const MGameTable& table : tables.Tables) {
    view_info_.lines.push_back(Str(table.TableNumber, "\t\t\t", table.EntryCount()));
  }
  ctx_.host.Show(view_info_);
  view_info_.lines.clear();
}

// The OK handler of the verb-and-noun dialog: the noun is checked only once the verb passes.
bool TActDlg::VerbAndNounOk() {
  const Vocabulary& vocabulary = ctx_.project.vocabulary;
  if (!CheckStorable(ctx_.prompter, "Verb", new_entry_.verb_box)) {
    new_entry_.focus = TNewEntryDlg::Box::kVerb;
    return false;
  }
  // Both boxes must be storable before either is looked up in the vocabulary, so an unstorable
  // noun is reported ahead of an unknown verb. A refusal moves the focus to the box at fault and
  // returns false.
  if (!CheckStorable(ctx_.prompter, "Noun", new_entry_.noun_box)) {
    new_entry_.focus = TNewEntryDlg::Box::kNoun;
    return false;
  }
  if (const auto refusal = CheckVerbBox(vocabulary, StoredOrEmpty(new_entry_.verb_box))) {
    ctx_.prompter.Show(*refusal);
    new_entry_.focus = TNewEntryDlg::Box::kVerb;
    return false;
  }
  if (const auto refusal = CheckNounBox(vocabulary, StoredOrEmpty(new_entry_.noun_box))) {
    ctx_.prompter.Show(*refusal);
    new_entry_.focus = TNewEntryDlg::Box::kNoun;
    return false;
  }
  // A passed check puts the focus back on the verb, so a noun refused earlier does not decide
  // where the next showing starts.
  new_entry_.focus = TNewEntryDlg::Box::kVerb;
  return true;
}

// Checked before the author types anything: an entry needs a current table with room.
bool TActDlg::CurrentTableTakesAnEntry() {
  ActionTables& tables = ctx_.project.tables;
  if (tables.GetTableCount() == 0) {
    ctx_.prompter.Show(kNoTablesYet);
    return false;
  }
  // DelTableClick leaves CurrentTable alone, so the number may name a table that is gone.
  const MGameTable* table = tables.TableByNumber(tables.CurrentTable);
  if (table == nullptr) {
    ctx_.prompter.Show(kCurrentReset);
    // The list is known not to be empty here, so position 0 exists. The answer is still false: the
    // author sees which table is now current and must ask again before adding to it.
    tables.CurrentTable = tables.GetTableAt(0).TableNumber;
    ShowCurrentTable();
    return false;
  }
  if (table->Table.size() >= kMaxRecords) {
    ctx_.prompter.Show(kTableFull);
    return false;
  }
  return true;
}

void TActDlg::AddEntryClick() {
  if (!CurrentTableTakesAnEntry()) return;
  if (ShowChecked(ctx_.host, new_entry_, VerbAndNounCheck()) == Answer::kOk) AddEntry();
}

// The function captures `this`, so it must not outlive the editor. Both callers hand it straight
// to ShowChecked.
std::function<bool()> TActDlg::VerbAndNounCheck() {
  return [this] { return VerbAndNounOk(); };
}

std::function<bool()> TActDlg::EntryTextCheck() {
  return [this] { return CheckStorable(ctx_.prompter, "", enter_entry_.entry); };
}

// Takes the verb and noun already accepted by VerbAndNounOk, asks for the entry text, compiles it
// and appends it to the current table. A return before the end changes no table and leaves the
// typed text in the fields, so the author can correct it and try again.
void TActDlg::AddEntry() {
  ActionTables& tables = ctx_.project.tables;
  TraceSink& trace = ctx_.trace;
  const std::string verb_text = StoredOrEmpty(new_entry_.verb_box);
  const std::string noun_text = StoredOrEmpty(new_entry_.noun_box);
  trace.AddText(Str("  Verb is ", verb_text));
  trace.AddText(Str("  Noun is ", noun_text));
  const Id verb = EntryWordValue(ctx_.project.vocabulary, verb_text);
  const Id noun = EntryWordValue(ctx_.project.vocabulary, noun_text);
  trace.AddText(Str("  Verb value is ", verb));
  trace.AddText(Str("  Noun value is ", noun));
  enter_entry_.second_line =
      FormText(Str('"', verb_text, ' ', noun_text, '"', " in table ", tables.CurrentTable));
  if (ShowChecked(ctx_.host, enter_entry_, EntryTextCheck()) != Answer::kOk) return;
  const auto text = StoredText(enter_entry_.entry);
  if (!text) {
    ctx_.prompter.Show(CannotStoreBox("", text.error()));
    return;
  }
  // An entry without items does nothing, and one for "*" "*" could never be offered for
  // deletion, since it looks like no entry at all.
  if (SplitTokens(*text).empty()) {
    ctx_.prompter.Show(kEmptyEntry);
    return;
  }
  // A refusal has already been signalled and recorded by CompileTypedEntry, so nothing more is
  // shown here.
  auto entry = CompileTypedEntry(tables.CurrentTable, verb, noun);
  if (!entry) return;
  // The position is looked up after the dialog has closed. A table that is missing and one that
  // AppendEntry refuses end in the same message.
  const std::size_t index = tables.FindTable(tables.CurrentTable);
  if (index == kNotFound || !AppendEntry(tables.GetTableAt(index), std::move(*entry))) {
    ctx_.prompter.Show(kTableFull);
    return;
  }
  // Sorted before the notice, so that the edit is whole when it is told.
  tables.SortTables();
  EditDone(ctx_, Str("Add entry ", FormText(verb_text), ' ', FormText(noun_text), " to table ",
                     tables.CurrentTable));
  ctx_.prompter.Show(kAdded);
  // The fields are emptied only after success, so the next entry starts blank.
  enter_entry_.entry.text.clear();
  new_entry_.verb_box.text.clear();
  new_entry_.noun_box.text.clear();
}

// Used for both adding and changing. It reads the text from the entry dialog, so that field must
// still hold what the author typed. It stores nothing in a table: the caller decides where the
// result goes.
std::optional<MGameTableEntry> TActDlg::CompileTypedEntry(Id table, Id verb, Id noun) {
  const std::string text = StoredOrEmpty(enter_entry_.entry);
  int error_position = 0;
  auto entry = CompileEntry(ctx_.project, ctx_.trace, text, verb, noun, error_position);
  if (!entry) {
    // Each failure replaces the one before it, so a single failure is kept at a time. It holds its
    // own copy of the text and so survives later changes to the field.
    compile_failure = EntryCompileFailure{table, text, error_position};
    ctx_.host.Beep();
    return std::nullopt;
  }
  // Any entry that compiles drops the kept failure, even when that failure came from another
  // table.
  compile_failure.reset();
  return entry;
}

// Reporting leaves the failure in place, so it is reported again until an entry compiles.
void TActDlg::ReportFindings(FindingReport& report) const {
  if (compile_failure) {
    report.EntryDoesNotCompile(compile_failure->table, compile_failure->text,
                               compile_failure->position);
  }
}

// An unknown number is ignored without a message, and the current table stays as it is.
void TActDlg::MakeCurrent(Id table) {
  if (ctx_.project.tables.FindTable(table) == kNotFound) return;
  ctx_.project.tables.CurrentTable = table;
  ShowCurrentTable();
}

// The entry keeps its verb, noun and place; what Add Entry left in the field waits for it.
void TActDlg::ModifyEntry(Id table_number, std::size_t place) {
  ActionTables& tables = ctx_.project.tables;
  const std::size_t index = tables.FindTable(table_number);
  if (index == kNotFound) {
    ctx_.prompter.Show(kNoSuchTable);
    return;
  }
  // Places count from 0: in a table of 3 entries, 0 to 2 are accepted and 3 is refused.
  if (place >= tables.GetTableAt(index).Table.size()) {
    ctx_.prompter.Show(kNoSuchEntry);
    return;
  }
  // This happens before the dialog, so the table stays current even when the author cancels.
  MakeCurrent(table_number);
  const MGameTableEntry& entry = tables.GetTableAt(index).Table[place];
  // The verb and noun are taken from the stored entry and passed to the compiler again, as the
  // dialog lets only the items be edited.
  const Id verb = entry.Verb;
  const Id noun = entry.Noun;
  const WordTexts words(ctx_.project.vocabulary);
  const std::string verb_text = EntryWordText(verb, kVerb, words);
  const std::string noun_text = EntryWordText(noun, kNoun, words);
  // `kept` copies the field's text now, before it is overwritten below. The callback puts back
  // both that text and the caption, so a half-typed new entry is not replaced by the one being
  // modified.
  const FormUse use(enter_entry_, [kept = enter_entry_.entry.text](TEnterEntryDlg& f) {
    f.caption = TEnterEntryDlg::kCaption;
    f.entry.text = kept;
  });
  enter_entry_.caption = TEnterEntryDlg::kModifyCaption;
  enter_entry_.second_line =
      FormText(Str('"', verb_text, ' ', noun_text, '"', " in table ", table_number));
  enter_entry_.entry.text = FormText(EntrySourceText(entry));
  if (ShowChecked(ctx_.host, enter_entry_, EntryTextCheck()) != Answer::kOk) return;
  if (SplitTokens(StoredOrEmpty(enter_entry_.entry)).empty()) {
    ctx_.prompter.Show(kEmptyChange);
  } else if (auto changed = CompileTypedEntry(table_number, verb, noun)) {
    // Assigned over the old entry, so the number of entries and their order do not change and no
    // sort is needed. An empty text or a failed compile leaves the old entry as it was.
    tables.GetTableAt(index).Table[place] = std::move(*changed);
    EditDone(ctx_, Str("Change entry ", FormText(verb_text), ' ', FormText(noun_text), " in table ",
                       table_number));
    ctx_.prompter.Show(kChanged);
  }
}

void TActDlg::DelEntryClick() {
  // The form for new entries is borrowed here. EndDeletion gives it back its wording for adding
  // and empties both boxes, so DeleteEntries has to run before that, while they still hold the
  // verb and noun.
  const FormUse use(new_entry_, &TNewEntryDlg::EndDeletion);
  new_entry_.caption = TNewEntryDlg::kDeleteCaption;
  new_entry_.line = TNewEntryDlg::kDeleteLine;
  if (ShowChecked(ctx_.host, new_entry_, VerbAndNounCheck()) == Answer::kOk) DeleteEntries();
}

// Every matching entry is offered once, in table order, and each Yes deletes the one shown.
// The table is walked once and the entries agreed to are removed together at the end, as
// deleting each at once and looking for the next match from the start would be quadratic.
// As a deletion by verb and noun does, deleting any moves the table to the end of the list.
void TActDlg::DeleteEntries() {
  ActionTables& tables = ctx_.project.tables;
  const Id verb = EntryWordValue(ctx_.project.vocabulary, StoredOrEmpty(new_entry_.verb_box));
  const Id noun = EntryWordValue(ctx_.project.vocabulary, StoredOrEmpty(new_entry_.noun_box));
  if (tables.CountEntriesFromVerbAndNoun(verb, noun) == 0) {
    ctx_.prompter.Show(kNoMatch);
    return;
  }
  const std::size_t index = tables.FindTable(tables.CurrentTable);
  std::vector<MGameTableEntry>& entries = tables.GetTableAt(index).Table;
  const WordTexts words(ctx_.project.vocabulary);
  // One flag for each entry, at the same index. Nothing is removed during the walk, so the indexes
  // stay valid while the author answers.
  std::vector<bool> agreed(entries.size(), false);
  std::size_t count = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const MGameTableEntry& entry = entries[i];
    if (entry.Verb != verb || entry.Noun != noun) continue;
    // An entry without items for "*" "*" cannot be told from the answer "no such entry".
    if (IsEmptyEntry(entry)) {
      ctx_.trace.AddText("DelEntry potentially failed after GetEntryFromVerbAndNoun");
      continue;
    }
    for (const std::string& line : EntryListingLines(entry, words)) {
      match_.lines.push_back(FormText(line));
    }
    match_.verb = new_entry_.verb_box.text;
    match_.noun = new_entry_.noun_box.text;
    agreed[i] = ctx_.host.Show(match_) == Answer::kYes;
    count += agreed[i] ? 1 : 0;
    // The form is reused for the next match, which would otherwise be listed below this one.
    match_.lines.clear();
  }
  // Without a single Yes the table keeps its position and no edit is reported.
  if (count == 0) return;
  // Closes the gaps by moving the kept entries forward. With four entries and a Yes for indexes 1
  // and 3, entry 0 stays, entry 2 moves to slot 1, `kept` ends at 2 and the resize drops the last
  // two slots.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (agreed[i]) continue;
    // A vector moved onto itself comes out empty.
    if (kept != i) entries[kept] = std::move(entries[i]);
    ++kept;
  }
  entries.resize(kept);
  const auto at = tables.Tables.begin() + static_cast<std::ptrdiff_t>(index);
  // Moves this table behind all the others, which keep their order: tables 1, 2, 3 with index 1
  // become 1, 3, 2. `entries` refers to the slot rather than the table, so it must not be used for
  // this table after this line.
  std::rotate(at, at + 1, tables.Tables.end());
  EditDone(ctx_, DeletedEntriesName(count, new_entry_.verb_box.text, new_entry_.noun_box.text,
                                    tables.CurrentTable));
}

void TActDlg::ViewEntriesClick() {
  ActionTables& tables = ctx_.project.tables;
  if (tables.GetTableCount() == 0) {
    ctx_.prompter.Show(kNoTablesForEntries);
    return;
  }
  const MGameTable* table = tables.TableByNumber(tables.CurrentTable);
  if (table == nullptr) {
    // The labels follow at the window's next showing.
    ctx_.prompter.Show(kCurrentReset);
    tables.CurrentTable = tables.GetTableAt(0).TableNumber;
    return;
  }
  if (table->Table.empty()) {
    ctx_.prompter.Show(kNoEntries);
    return;
  }
  // Borrowed only once there is something to list. EndEntriesListing clears the lines and restores
  // the caption and headings that the table listing needs.
  const FormUse use(view_info_, &TViewInfoDlg::EndEntriesListing);
  const WordTexts words(ctx_.project.vocabulary);
  for (const MGameTableEntry& entry : table->Table) {
    for (const std::string& line : EntryListingLines(entry, words)) {
      view_info_.lines.push_back(FormText(line));
    }
    // A line with one space separates an entry from the next.
    view_info_.lines.push_back(" ");
  }
  view_info_.lines.emplace_back(kEntriesEnd);
  view_info_.caption = TViewInfoDlg::kEntriesCaption;
  // Entry lines are not laid out in the two columns of the table listing, so both headings are
  // blanked.
  view_info_.first_heading.clear();
  view_info_.second_heading.clear();
  ctx_.host.Show(view_info_);
}

}  // namespace fw
