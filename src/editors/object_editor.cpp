/*
 * Runs the object actions on one dialog that serves creating, changing and viewing in turn. To
 * create or change, the dialog is filled, shown with a check of its texts behind OK, and read back
 * by ReadObjectFields into a fresh object, so the project stays untouched until the reading has
 * succeeded. Changing and deleting from the menu first find their object through AskObject and the
 * shared number dialog. A completed change is passed to EditDone with a name that describes it.
 */
#include "editors/object_editor.h"

#include "core/str.h"
#include "editors/boxes.h"
#include "editors/form_text.h"
#include "editors/object_fields.h"

namespace fw {
namespace {

const MessageBox kNumberInUse =
    WarningBox("There was already an object in the game with that number", "Create object Failed");
const MessageBox kFull =
    WarningBox("There are already 65500 Objects in the game", "Create Object Failed");
const MessageBox kCreated = InfoBox("Object Created", "Success");
const MessageBox kModified = InfoBox("Object Modified", "Success");
const MessageBox kNoObjects = WarningBox("There are no objects in the database.", "Error");
const MessageBox kNothingToView = InfoBox("There are no objects in the database", "View Objects");
// Kept as a text rather than a finished box, because AskObject's callers choose different icons
// for it.
constexpr std::string_view kNoSuchObject = "There is no object with that number";

}  // namespace

void TObjectDlg::NewObjectClick() {
  MGameObject& objects = ctx_.project.objects;
  ResetObjectForm(dialog_);
  const Id number = objects.NextFreeObjectNumber();
  dialog_.object_number = Str(number);
  if (ShowChecked(ctx_.host, dialog_, TextsCheck()) != Answer::kOk) return;
  auto object = ReadObjectFields(dialog_, number, ctx_.project, ctx_.prompter, ctx_.host, false);
  if (!object) return;
  // Built before the call below, which moves the object away and with it the short name.
  std::string name = Str("Add object ", number, " (", FormText(object->ShortName), ')');
  // Two results mean refusal, -2 for a number in use and -1 for a full list; anything else counts
  // as added.
  switch (objects.AddObject(std::move(*object))) {
    case -2:
      ctx_.prompter.Show(kNumberInUse);
      break;
    case -1:
      ctx_.prompter.Show(kFull);
      break;
    default:
      EditDone(ctx_, std::move(name));
      ctx_.prompter.Show(kCreated);
  }
}

std::function<bool()> TObjectDlg::TextsCheck() {
  return [this] { return ObjectTextsStorable(dialog_, ctx_.prompter); };
}

// Null covers two cases: the number dialog was not accepted, which stays silent, or no object has
// the typed number, which has been reported here. Callers therefore just return on null.
GameObject* TObjectDlg::AskObject(std::string_view caption, std::string_view prompt,
                                  Icon not_found_icon) {
  TEnterNumberDlg& number = ctx_.shared.number;
  number.Prepare(caption, prompt);
  if (ctx_.host.Show(number) != Answer::kOk) return nullptr;
  const auto id = AsId(number.number.Value());
  GameObject* object = id ? ctx_.project.objects.ObjectByNumber(*id) : nullptr;
  if (object == nullptr) {
    ctx_.prompter.Show(
        MessageBox{std::string(kNoSuchObject), "Error", not_found_icon, Buttons::kOk});
  }
  return object;
}

void TObjectDlg::ChngObjectClick() {
  const FormUse use(dialog_, ResetObjectForm);
  ModifyObject();
}

// The object keeps its number and its place; every other field comes from the dialog.
void TObjectDlg::ModifyObject() {
  GameObject* object = AskObject(
      "Enter Object Number", "Enter the number of the object you wish to change.", Icon::kWarning);
  if (object != nullptr) ModifyObject(*object);
}

void TObjectDlg::ChangeObject(Id number) {
  const FormUse use(dialog_, ResetObjectForm);
  if (const GameObject* object = ctx_.project.objects.ObjectByNumber(number)) {
    ModifyObject(*object);
  } else {
    ctx_.prompter.Show(WarningBox(std::string(kNoSuchObject), "Error"));
  }
}

void TObjectDlg::ModifyObject(const GameObject& object) {
  const Id number = object.Number;
  dialog_.caption = "View Objects";
  FillObjectForm(dialog_, object, WordTexts(ctx_.project.vocabulary));
  if (ShowChecked(ctx_.host, dialog_, TextsCheck()) != Answer::kOk) return;
  // The last argument lets the reader accept the "(NONE)" that FillObjectForm wrote for a noun or
  // adjective of 0.
  auto changed = ReadObjectFields(dialog_, number, ctx_.project, ctx_.prompter, ctx_.host, true);
  if (!changed) return;
  *ctx_.project.objects.ObjectByNumber(number) = std::move(*changed);
  EditDone(ctx_, Str("Change object ", number));
  ctx_.prompter.Show(kModified);
}

void TObjectDlg::DelObjectClick() {
  if (ctx_.project.objects.ObjectCount() == 0) {
    ctx_.prompter.Show(kNoObjects);
    return;
  }
  const GameObject* object =
      AskObject("Enter Object Number", "Enter number of object to delete:", Icon::kNone);
  if (object == nullptr) return;
  // Copied now, since the edit's name needs the number after the record is gone.
  const Id number = object->Number;
  const MessageBox confirm =
      QuestionBox("Are you sure you want to delete this object?",
                  Str("Object ", TypedNumber(ctx_.shared.number.number)), Buttons::kOkCancel);
  // The order of the two tests matters: the deletion must not run before the author agrees, and no
  // edit is recorded unless it succeeds.
  if (ctx_.prompter.Show(confirm) == Answer::kOk && ctx_.project.objects.DeleteObject(number)) {
    EditDone(ctx_, Str("Delete object ", number));
  }
}

void TObjectDlg::ViewObjsClick() {
  const MGameObject& objects = ctx_.project.objects;
  if (objects.ObjectCount() == 0) {
    ctx_.prompter.Show(kNothingToView);
    return;
  }
  // Built once for the whole run, since viewing does not change the vocabulary.
  const WordTexts words(ctx_.project.vocabulary);
  // Ending the use with ResetObjectForm undoes the locking below, so a later change finds the
  // fields editable again.
  const FormUse use(dialog_, ResetObjectForm);
  for (const GameObject& object : objects.All()) {
    LockObjectForm(dialog_);
    dialog_.caption = "View Objects";
    FillObjectForm(dialog_, object, words);
    // OK moves on to the next object; any other answer ends the viewing.
    if (ctx_.host.Show(dialog_) != Answer::kOk) break;
  }
}

}  // namespace fw
