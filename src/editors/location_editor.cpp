/*
 * Adds, changes, deletes and shows locations, using the number dialog and the text dialog that the
 * editors share. Changing and deleting turn a number into a position in the location list and work
 * by that position. A deletion first clears the objects and exits that refer to the location,
 * asking before each stage, and removes the record last. Each showing of the text dialog is
 * followed by EndUse, because other editors use the same object.
 */
#include "editors/location_editor.h"

#include "core/str.h"
#include "editors/boxes.h"
#include "editors/form_text.h"
#include "editors/location_cascades.h"

namespace fw {
namespace {

const MessageBox kAllNumbersTaken = WarningBox(
    "There are already 65500 locations in the game.  Location not created.", "Locations");
const MessageBox kZeroBytes =
    WarningBox("Location Text is zero bytes long.  Location not created.", "Locations");
const MessageBox kNoSuchLocation = WarningBox("There is no location with that number", "Error");
const MessageBox kCopyFailed = WarningBox("String copy failed!", "Error");
const MessageBox kNoLocations = WarningBox("There are no locations in the database", "Error");
const MessageBox kNothingToView =
    InfoBox("There are no locations in this game yet!", "View Locations");
const MessageBox kAskStartingLocations = QuestionBox(
    "The location you are about to delete is used by one or more\n\rof the objects in the "
    "database as their starting location.\n\rTo delete the location, the objects' starting "
    "locations\n\rhave to be set to (nowhere) first.\n\n\n\rDo you wish to do this?",
    "Question");
const MessageBox kStartingLocationsReset = InfoBox(
    "The starting location for any object which used\n\rthe location specified has been reset",
    "Information");
const MessageBox kAskLinks = QuestionBox(
    "The location you are about to delete is used by one or more\n\rof the other locations in "
    "the database - a link exists between them\n\rin the connections table.  To delete this "
    "location, the links have to\n\rbe broken first.\n\n\n\rDo you wish to delete the links?",
    "Question");
const MessageBox kLinksBroken =
    InfoBox("Likns from other locations to this one have been deleted", "Information");

}  // namespace

void TLocationDlg::NewLocClick() {
  Locations& locations = ctx_.project.locations;
  TChangeLocDlg& dialog = ctx_.shared.text;
  const Id number = locations.NextFreeLocationNumber();
  if (number == kNotFound) {
    ctx_.prompter.Show(kAllNumbersTaken);
    return;
  }
  dialog.caption = "Add Location";
  dialog.location_number = Str(number);
  // The handler keeps the dialog open until the text converts and fits, so a refusal does not cost
  // the author what was typed.
  dialog.on_ok = [this, &dialog] { return CheckStorable(ctx_.prompter, "", dialog.memo); };
  if (ctx_.host.Show(dialog) == Answer::kOk) {
    const auto text = ReadBack(dialog.memo);
    // The handler does not test for an empty text, so that refusal comes here, once the dialog has
    // closed.
    if (dialog.memo.text.empty()) {
      ctx_.prompter.Show(kZeroBytes);
    } else if (!text) {
      ctx_.prompter.Show(kCopyFailed);
    } else {
      // The record goes on the end with its exits all 0, leading nowhere, and the sort then moves
      // it to its place.
      locations.Append(MGameLocation{number, *text, {}});
      locations.SortLocations();
    }
  }
  dialog.EndUse();
}

// Answers the position of the location, or kNotFound after a cancel, a text that does not convert
// or a number no location has. The last two have already been reported and a cancel needs no
// message, so callers simply return.
std::size_t TLocationDlg::AskLocation(std::string_view caption, std::string_view prompt) {
  TEnterNumberDlg& dialog = ctx_.shared.number;
  dialog.Prepare(caption, prompt);
  if (ctx_.host.Show(dialog) != Answer::kOk) return kNotFound;
  // Converts the text as typed instead of taking the spin field's value, so the error can name
  // what was typed.
  const auto number = ConvertNumber(dialog.number);
  if (!number) {
    ReportError(ctx_.prompter, number.error().text);
    return kNotFound;
  }
  const auto id = AsId(*number);
  // A number that converts but lies outside 0 to 65535, such as -1 or 65536, has no identifier and
  // gets the same message as an unused one.
  const std::size_t pos = id ? ctx_.project.locations.FindLocation(*id) : kNotFound;
  if (pos == kNotFound) ctx_.prompter.Show(kNoSuchLocation);
  return pos;
}

void TLocationDlg::ChngLocClick() {
  const std::size_t pos =
      AskLocation("Enter Location number", "Enter the number of the location you wish to change.");
  if (pos == kNotFound) return;
  ChangeLocationAt(pos, ctx_.shared.number.number.text);
}

void TLocationDlg::ChangeLocation(Id number) {
  const std::size_t pos = ctx_.project.locations.FindLocation(number);
  if (pos == kNotFound) {
    ctx_.prompter.Show(kNoSuchLocation);
    return;
  }
  ChangeLocationAt(pos, Str(number));
}

// pos must come from a successful lookup, which both callers make sure of first. shown_number is
// only for display; the record is reached through pos.
void TLocationDlg::ChangeLocationAt(std::size_t pos, std::string_view shown_number) {
  TChangeLocDlg& dialog = ctx_.shared.text;
  dialog.location_number = shown_number;
  dialog.caption = "Modify Location Text";
  dialog.memo.text = FormText(ctx_.project.locations.At(pos).text);
  dialog.on_ok = [this, &dialog] { return CheckStorable(ctx_.prompter, "", dialog.memo); };
  if (ctx_.host.Show(dialog) == Answer::kOk) {
    const auto text = ReadBack(dialog.memo);
    // An empty text is accepted here, unlike in NewLocClick, and leaves the location with no text.
    if (text) {
      ctx_.project.locations.At(pos).text = *text;
    } else {
      ctx_.prompter.Show(kCopyFailed);
    }
  }
  dialog.EndUse();
}

// Each stage's changes stay once agreed, whatever the author answers later.
void TLocationDlg::DelLocClick() {
  Locations& locations = ctx_.project.locations;
  if (locations.Count() == 0) {
    ctx_.prompter.Show(kNoLocations);
    return;
  }
  const std::size_t pos =
      AskLocation("Enter Location Number", "Enter number of location to delete:");
  if (pos == kNotFound) return;
  // The stages below search by number, while the removal goes by position.
  const Id number = locations.At(pos).number;
  // Objects come first, and a refusal there ends the deletion before the links are asked about.
  // Neither stage adds, removes or sorts locations, so pos still names the same record at the
  // removal.
  if (!ClearStartingLocations(number) || !BreakLinks(number)) return;
  const MessageBox confirm =
      QuestionBox("Are you sure you want to delete this location?",
                  Str("Location ", TypedNumber(ctx_.shared.number.number)), Buttons::kOkCancel);
  // This box has OK and Cancel, so agreement is kOk here and not the kYes of the two stages before
  // it.
  if (ctx_.prompter.Show(confirm) == Answer::kOk) locations.RemoveAt(pos);
}

// True lets the deletion go on: either no object starts there, or the author agreed and the
// objects were reset. Any answer but Yes gives false with no object changed.
bool TLocationDlg::ClearStartingLocations(Id number) {
  MGameObject& objects = ctx_.project.objects;
  if (!ObjectsStartAt(objects, number)) return true;
  if (ctx_.prompter.Show(kAskStartingLocations) != Answer::kYes) return false;
  ResetObjectsStartingAt(objects, number);
  ctx_.prompter.Show(kStartingLocationsReset);
  return true;
}

// Same contract as ClearStartingLocations, for exits. If location 5 has an exit to itself and no
// other location leads there, it passes without a question and that exit goes with the record.
bool TLocationDlg::BreakLinks(Id number) {
  Locations& locations = ctx_.project.locations;
  if (!OtherLocationsLeadTo(locations, number)) return true;
  if (ctx_.prompter.Show(kAskLinks) != Answer::kYes) return false;
  BreakLinksToLocation(locations, number);
  ctx_.prompter.Show(kLinksBroken);
  return true;
}

// Every location in turn; the walk cannot be stopped early.
void TLocationDlg::ViewLocsClick() {
  const Locations& locations = ctx_.project.locations;
  if (locations.Count() == 0) {
    ctx_.prompter.Show(kNothingToView);
    return;
  }
  TChangeLocDlg& dialog = ctx_.shared.text;
  for (const MGameLocation& location : locations.All()) {
    // Caption and read_only are set again on every pass because EndUse follows each showing.
    dialog.caption = "View Locations";
    dialog.location_number = Str(location.number);
    dialog.memo.read_only = true;
    dialog.memo.text = FormText(location.text);
    ctx_.host.Show(dialog);
    dialog.EndUse();
  }
}

}  // namespace fw
