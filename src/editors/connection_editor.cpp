/*
 * Lets the author change or view the exits of locations, one form row for each exit slot. A change
 * checks that there is something to edit, finds the location, fills and unlocks the rows that have
 * a label, and on OK writes the checked destinations back. Viewing shows the same form read-only,
 * location by location. Both use the single `rows_` form, so each action resets the rows before
 * filling them and unlocks them at its end.
 */
#include "editors/connection_editor.h"

#include "core/str.h"
#include "editors/boxes.h"
#include "editors/connection_rows.h"
#include "editors/form_text.h"

namespace fw {
namespace {

const MessageBox kNoWords = InfoBox(
    "There are no words in this game yet!\n\n\rConnections cannot be defined until the game has "
    "vocabulary.",
    "Notice");
const MessageBox kNoLocations = InfoBox("There are no locations in this game yet!", "Notice");
const MessageBox kNothingToView =
    InfoBox("There are no locations in the database", "View Connections");
const MessageBox kNoSuchLocation = WarningBox("There is no location with that number", "Error");

MessageBox DestinationRefused(const std::string& noun) {
  return WarningBox(
      Str("Destination for ", noun, " does not exist\n\rIt has been set to (nowhere)"), "Error");
}

}  // namespace

// The result is ignored on purpose of the cleanup: the rows are unlocked and reset whether the
// change was made, refused or cancelled.
void TConnectMenu::ChngCnctClick() {
  ctx_.trace.AddText("  Modify Connections clicked");
  ChangeConnections();
  rows_.LockRows(false);
  rows_.ResetRows();
  ReturnToMenu();
}

// The steps up to the dialog's answer; false where the action ends early.
bool TConnectMenu::ChangeConnections() {
  TraceSink& trace = ctx_.trace;
  const Locations& locations = ctx_.project.locations;
  if (ctx_.project.vocabulary.Count() == 0) {
    trace.AddText("    No words in database");
    ctx_.prompter.Show(kNoWords);
    return false;
  }
  if (locations.Count() == 0) {
    trace.AddText("    No locations in database");
    ctx_.prompter.Show(kNoLocations);
    return false;
  }
  TEnterNumberDlg& number = ctx_.shared.number;
  number.Prepare("Enter Location Number", "Enter the location number to change connections.");
  if (ctx_.host.Show(number) != Answer::kOk) return false;
  trace.AddText("    Got location number from user");
  const auto id = AsId(number.number.Value());
  return ChangeConnectionsOfNumber(id);
}

// The same change for a location already chosen, without the number dialog. An empty location list
// needs no test of its own, as the lookup then fails and gives the "no location" message.
void TConnectMenu::ChangeConnectionsOf(Id number) {
  ctx_.trace.AddText("  Modify Connections clicked");
  if (ctx_.project.vocabulary.Count() == 0) {
    ctx_.trace.AddText("    No words in database");
    ctx_.prompter.Show(kNoWords);
  } else {
    ChangeConnectionsOfNumber(number);
  }
  rows_.LockRows(false);
  rows_.ResetRows();
  ReturnToMenu();
}

// A missing number and one that names no location are refused alike. False means that nothing was
// written.
bool TConnectMenu::ChangeConnectionsOfNumber(std::optional<Id> number) {
  TraceSink& trace = ctx_.trace;
  const Locations& locations = ctx_.project.locations;
  const std::size_t pos = number ? locations.FindLocation(*number) : kNotFound;
  if (pos == kNotFound) {
    trace.AddText("      Invalid location number");
    ctx_.prompter.Show(kNoSuchLocation);
    return false;
  }
  trace.AddText("      Valid location number");
  trace.AddText("    Extract location's exits");
  const MGameLocation& location = locations.At(pos);
  trace.AddText("    Extract corresponding vocab");
  const RowLabels labels = ConnectionRowLabels(ctx_.project.vocabulary);
  rows_.ResetRows();
  // Locking comes before the loop, which then opens the labelled rows one by one; done afterwards
  // it would close them again. A slot without a label stays blank and locked.
  rows_.LockRows(true);
  trace.AddText("Set-up dialog box");
  for (std::size_t k = 0; k < kExitCount; ++k) {
    if (!labels[k]) continue;
    rows_.rows[k].label = FormText(*labels[k]);
    rows_.rows[k].destination.SetValue(location.Exits[k]);
    rows_.rows[k].destination.read_only = false;
  }
  rows_.location_number = Str(location.number);
  rows_.caption = "Change Connections";
  if (ctx_.host.Show(rows_) != Answer::kOk) return false;
  // Must get the same labels that filled the form, since they tell which rows the author could
  // edit.
  VerifyRows(pos, labels);
  return true;
}

// Each slot is written as its row is checked; a refused row does not stop the rows after it.
void TConnectMenu::VerifyRows(std::size_t location_pos, const RowLabels& labels) {
  Locations& locations = ctx_.project.locations;
  // Copied before the sort below, after which `location_pos` may point at another location.
  const Id number = locations.At(location_pos).number;
  ctx_.trace.AddText("    Verify dialog box contents");
  for (std::size_t k = 0; k < kExitCount; ++k) {
    const RowDestination d =
        DestinationFor(locations, !labels[k], rows_.rows[k].destination.Value());
    // Reading the label relies on DestinationFor not refusing a row that has none.
    if (d.refused) ctx_.prompter.Show(DestinationRefused(*labels[k]));
    locations.At(location_pos).Exits[k] = d.exit;
  }
  ctx_.trace.AddText("    Insert location into list");
  // Sorted only after the last slot is written, because the loop finds the location by its
  // position.
  locations.SortLocations();
  // One edit covers all the slots, including those whose destination was refused.
  EditDone(ctx_, Str("Change the connections of location ", number));
}

void TConnectMenu::ViewCnctClick() {
  const Locations& locations = ctx_.project.locations;
  ctx_.trace.AddText("  View locations clicked");
  if (locations.Count() == 0) {
    ctx_.trace.AddText("    No locations in database");
    ctx_.prompter.Show(kNothingToView);
  } else {
    ctx_.trace.AddText("    Show locations");
    rows_.LockRows(true);
    rows_.caption = "View Connections";
    const RowLabels labels = ConnectionRowLabels(ctx_.project.vocabulary);
    for (const MGameLocation& location : locations.All()) {
      // Slots with exit 0 are skipped below, so without this reset they would still show the
      // previous location's destination.
      rows_.ResetRows();
      for (std::size_t k = 0; k < kExitCount; ++k) {
        if (location.Exits[k] == 0) continue;
        // An exit can be set although no word labels its slot; its destination is then shown
        // beside an empty label.
        rows_.rows[k].label = FormText(labels[k].value_or(""));
        rows_.rows[k].destination.SetValue(location.Exits[k]);
      }
      rows_.location_number = Str(location.number);
      // OK goes on to the next location, and any other answer ends the viewing.
      if (ctx_.host.Show(rows_) != Answer::kOk) break;
    }
  }
  // The rows keep the last location shown, which does no harm as both ways of filling them reset
  // them first.
  rows_.LockRows(false);
  ReturnToMenu();
}

void TConnectMenu::ExitBtnClick() {
  ctx_.trace.AddText("Return to Main Menu");
  ctx_.trace.AddText("");
}

void TConnectMenu::ReturnToMenu() {
  ctx_.trace.AddText("  Return to menu");
  ctx_.trace.AddText("");
}

}  // namespace fw
