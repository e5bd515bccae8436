#include "shell/misc_options.h"

#include <algorithm>
#include <utility>

#include "editors/boxes.h"
#include "editors/form_text.h"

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
  // In this order; a field that is no whole number (an emptied one too) stops the storing
  // there with the general error report, and the values stored before it stay.
  for (const auto& [field, setting] : {std::pair{&form_.start_location, &settings.StartLocation},
                                       std::pair{&form_.max_objects, &settings.MaxObjects},
                                       std::pair{&form_.max_weight, &settings.MaxWeight}}) {
    const auto typed = ConvertNumber(*field);
    if (!typed) {
      ReportError(prompter_, typed.error().text);
      return false;
    }
    *setting = static_cast<Id>(
        std::clamp<std::int64_t>(*typed, field->minimum, field->maximum.value_or(kNotFound)));
  }
  if (project_.locations.FindLocation(settings.StartLocation) != kNotFound) return true;
  prompter_.Show(kInvalidLocation);
  return false;
}

}  // namespace fw
