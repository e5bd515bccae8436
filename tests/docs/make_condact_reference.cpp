// fw_make_condact_reference: writes docs/condacts.md, the reference of every condact, from the
// condact catalogue, on the standard output:
//   build/bin/fw_make_condact_reference > docs/condacts.md
#include <cstdio>
#include <string>

#include "database/condacts.h"
#include "database/param_kinds.h"

namespace {

// Pairs kinds[i] with note.items[i] for the first data_count slots, so both arrays must list the
// data items in the same order. Two items come out as "kind item; kind item", and a condact
// without data gets a dash instead of a blank table cell.
std::string ItemsOf(const fw::CondActInfo& row) {
  const fw::CondActNote& note = row.note;
  std::string items;
  for (int i = 0; i < row.data_count; ++i) {
    if (i > 0) items += "; ";
    items += std::string(fw::KindName(row.kinds[i])) + " " + std::string(note.items[i]);
  }
  return items.empty() ? "—" : items;
}

std::string Section(bool actions) {
  std::string text = actions ? "## Actions\n\n" : "## Conditions\n\n";
  text += "| Name | Code | Kind | Data items | What it does |\n|---|---|---|---|---|\n";
  for (const fw::CondActInfo& row : fw::CondActCatalogue()) {
    // Section runs once for each value of actions over the same catalogue, so a row lands in
    // exactly one of the two tables.
    if (row.IsAction() != actions) continue;
    text += "| " + std::string(row.name) + " | " + std::to_string(row.code) + " | " +
            (actions ? "action" : "condition") + " | " + ItemsOf(row) + " | " +
            std::string(row.note.does) + " |\n";
  }
  return text + "\n";
}

std::string Kinds() {
  std::string text =
      "## Data items\n\nThe entry compiler accepts a data item when its value is:\n\n"
      "| Kind | Values accepted |\n|---|---|\n";
  // Starts at 1, so the kind numbered 0 gets no row, and stops at kWord inclusive: a kind numbered
  // after kWord would not be listed until this bound moves.
  for (int k = 1; k <= static_cast<int>(fw::ParamKind::kWord); ++k) {
    const auto kind = static_cast<fw::ParamKind>(k);
    text +=
        "| " + std::string(fw::KindName(kind)) + " | " + std::string(fw::KindValues(kind)) + " |\n";
  }
  return text;
}

// "codes F to L": the first and the last code of the conditions or of the actions.
std::string CodeRange(bool actions) {
  int first = 0;
  int last = 0;
  for (const fw::CondActInfo& row : fw::CondActCatalogue()) {
    if (row.IsAction() != actions) continue;
    // Zero means that no row has matched yet. The range follows catalogue order, not size:
    // matching rows coded 3, 4 and 7 give "codes 3 to 7".
    if (first == 0) first = row.code;
    last = row.code;
  }
  return "codes " + std::to_string(first) + " to " + std::to_string(last);
}

}  // namespace

int main() {
  std::string text =
      "# Condacts\n\n"
      "<!-- Made by tests/docs/make_condact_reference.cpp from the condact catalogue; a test "
      "keeps it current. -->\n\n"
      "An action-table entry is one line of condacts, each followed by its data items, as in "
      "`AT 5 PRESENT 3 MES 12 DONE`. The conditions come first in the catalogue, " +
      CodeRange(false) + ": a condition that is false ends the entry. The actions follow, " +
      CodeRange(true) +
      ". "
      "\"Here\" is the player's location (flag 4); \"the phrase's object\" is the object that "
      "the phrase's first noun and adjective name.\n\n";
  text += Section(false) + Section(true) + Kinds();
  std::fputs(text.c_str(), stdout);
  // Standard output is buffered, so a full disk may show only at the flush; its failure becomes
  // exit status 1.
  return std::fflush(stdout) == 0 ? 0 : 1;
}
