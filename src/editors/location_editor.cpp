/*
 * Creates, changes, deletes and shows the project's locations through the shared number and text
 * dialogs. Creating and changing fill a form, show it, and write to the project only after OK.
 * Typed numbers go through AskLocation, which turns them into a position in the list. A deletion
 * runs in stages, objects first, then exits, then the final question, and each stage runs only if
 * the one before it agreed.
 */
#include "editors/location_editor.h"

#include "core/str.h"
#include "editors/boxes.h"
#include "editors/edit_names.h"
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
  const FormUse use(dialog, &TChangeLocDlg::EndUse);
  dialog.caption = "Add Location";
  dialog.location_number = Str(number);
  if (ShowChecked(ctx_.host, dialog, MemoCheck()) != Answer::kOk) return;
  const auto text = ReadBack(dialog.memo);
  // The field itself is tested before the result of the conversion, so an empty text gets its own
  // box and is not added.
  if (dialog.memo.text.empty()) {
    ctx_.prompter.Show(kZeroBytes);
  } else if (!text) {
    ctx_.prompter.Show(kCopyFailed);
  } else {
    locations.Append(MGameLocation{number, *text, {}});
    // Appending and sorting can move records, so a position found before this point may no longer
    // fit.
    locations.SortLocations();
    EditDone(ctx_, Str("Add location ", number));
  }
}

// The handler reads the shared memo when it is called, so it judges the text as it stands at that
// press of OK, not as it was when the handler was made.
std::function<bool()> TLocationDlg::MemoCheck() {
  return [this] { return CheckStorable(ctx_.prompter, "", ctx_.shared.text.memo); };
}

// A cancel gives kNotFound silently; text that does not convert and a number no location has give
// it after a box, so callers just return. A typed 70000 converts but fits no Id, and so counts as
// an unknown location.
std::size_t TLocationDlg::AskLocation(std::string_view caption, std::string_view prompt) {
  TEnterNumberDlg& dialog = ctx_.shared.number;
  dialog.Prepare(caption, prompt);
  if (ctx_.host.Show(dialog) != Answer::kOk) return kNotFound;
  const auto number = ConvertNumber(dialog.number);
  if (!number) {
    ReportError(ctx_.prompter, number.error().text);
    return kNotFound;
  }
  const auto id = AsId(*number);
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

// `location` refers into the list, so nothing may add, remove or sort locations while the dialog
// is open. Only the text changes, not the number, so no sorting is needed afterwards.
void TLocationDlg::ChangeLocationAt(std::size_t pos, std::string_view shown_number) {
  TChangeLocDlg& dialog = ctx_.shared.text;
  MGameLocation& location = ctx_.project.locations.At(pos);
  const FormUse use(dialog, &TChangeLocDlg::EndUse);
  dialog.location_number = shown_number;
  dialog.caption = "Modify Location Text";
  dialog.memo.text = FormText(location.text);
  if (ShowChecked(ctx_.host, dialog, MemoCheck()) != Answer::kOk) return;
  if (const auto text = ReadBack(dialog.memo)) {
    location.text = *text;
    EditDone(ctx_, Str("Change the text of location ", location.number));
  } else {
    ctx_.prompter.Show(kCopyFailed);
  }
}

// Each stage's changes stay once agreed, whatever the author answers later, an edit of their
// own.
void TLocationDlg::DelLocClick() {
  Locations& locations = ctx_.project.locations;
  if (locations.Count() == 0) {
    ctx_.prompter.Show(kNoLocations);
    return;
  }
  const std::size_t pos =
      AskLocation("Enter Location Number", "Enter number of location to delete:");
  if (pos == kNotFound) return;
  // Read from the record while `pos` still stands for it; the stages and the edit's name need the
  // number, not the position.
  const Id number = locations.At(pos).number;
  const std::string what = Str("location ", number);
  ClearedPlaces cleared;
  // The chain stops at the first refusal. If the author agrees to reset the objects of location 12
  // but keeps the exits, `cleared` holds one place and the edit is "Clear location 12 from the
  // objects' starting locations". A refusal before anything was cleared names no edit, and a full
  // deletion is told as one edit, its clearing included.
  if (ClearStartingLocations(number, cleared) && BreakLinks(number, cleared) && ConfirmDelete()) {
    locations.RemoveAt(pos);
    EditDone(ctx_, Str("Delete ", what));
  } else if (!cleared.empty()) {
    EditDone(ctx_, ClearedEditName(what, cleared));
  }
}

// Quotes the number from the shared number dialog, so it must run after AskLocation and before
// anything else fills that dialog.
bool TLocationDlg::ConfirmDelete() {
  const MessageBox confirm =
      QuestionBox("Are you sure you want to delete this location?",
                  Str("Location ", TypedNumber(ctx_.shared.number.number)), Buttons::kOkCancel);
  return ctx_.prompter.Show(confirm) == Answer::kOk;
}

// True means the deletion may go on, whether or not there was anything to clear. `cleared` grows
// only after a real change, so while it is empty the project is untouched.
bool TLocationDlg::ClearStartingLocations(Id number, ClearedPlaces& cleared) {
  MGameObject& objects = ctx_.project.objects;
  if (!ObjectsStartAt(objects, number)) return true;
  if (ctx_.prompter.Show(kAskStartingLocations) != Answer::kYes) return false;
  ResetObjectsStartingAt(objects, number);
  cleared.push_back("the objects' starting locations");
  ctx_.prompter.Show(kStartingLocationsReset);
  return true;
}

// The objects may already have been reset by now, and a refusal here does not undo that.
bool TLocationDlg::BreakLinks(Id number, ClearedPlaces& cleared) {
  Locations& locations = ctx_.project.locations;
  if (!OtherLocationsLeadTo(locations, number)) return true;
  if (ctx_.prompter.Show(kAskLinks) != Answer::kYes) return false;
  BreakLinksToLocation(locations, number);
  cleared.push_back("the other locations' exits");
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
    // Declared inside the loop, so the use for one location ends before the next one begins.
    const FormUse use(dialog, &TChangeLocDlg::EndUse);
    dialog.caption = "View Locations";
    dialog.location_number = Str(location.number);
    dialog.memo.read_only = true;
    dialog.memo.text = FormText(location.text);
    // Nothing is read back from the form after it closes, so viewing leaves the project as it is.
    ctx_.host.Show(dialog);
  }
}

}  // namespace fw
