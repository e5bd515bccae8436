#include "shell/misc_options.h"

#include "editors/boxes.h"

namespace fw {
namespace {

const MessageBox kInvalidLocation = WarningBox(
    "The location specified as the starting location does not exist", "Invalid Location");

}  // namespace

void TMiscOpt::Run() {
  FormShow();
  form_.on_ok = [this] { return OkBtnClick(); };
  host_.Show(form_);
}

void TMiscOpt::FormShow() {
  const GameSettings& settings = project_.settings;
  form_.start_location.SetValue(settings.StartLocation);
  form_.max_objects.SetValue(settings.MaxObjects);
  form_.max_weight.SetValue(settings.MaxWeight);
}

bool TMiscOpt::OkBtnClick() {
  GameSettings& settings = project_.settings;
  settings.StartLocation = static_cast<Id>(form_.start_location.Value());
  settings.MaxObjects = static_cast<Id>(form_.max_objects.Value());
  settings.MaxWeight = static_cast<Id>(form_.max_weight.Value());
  if (project_.locations.FindLocation(settings.StartLocation) != kNotFound) return true;
  prompter_.Show(kInvalidLocation);
  return false;
}

}  // namespace fw
