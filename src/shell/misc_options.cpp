#include "shell/misc_options.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/str.h"
#include "editors/boxes.h"
#include "editors/form_text.h"

namespace fw {
namespace {

const MessageBox kInvalidLocation = WarningBox(
    "The location specified as the starting location does not exist", "Invalid Location");

struct SettingName {
  Id GameSettings::*setting;
  std::string_view name;
};
constexpr std::array<SettingName, 3> kSettingNames = {{
    {&GameSettings::StartLocation, "the starting location"},
    {&GameSettings::MaxObjects, "the max. objects carryable"},
    {&GameSettings::MaxWeight, "the max. weight carryable"},
}};

// "Change the starting location to 4 and the max. weight carryable to 30"; empty when nothing
// changed.
std::string ChangedSettingsName(const GameSettings& before, const GameSettings& after) {
  std::string name;
  for (const auto& [setting, what] : kSettingNames) {
    if (before.*setting == after.*setting) continue;
    name += name.empty() ? "Change " : " and ";
    name += Str(what, " to ", after.*setting);
  }
  return name;
}

}  // namespace

void TMiscOpt::Run() {
  const GameSettings before = project_.settings;
  FormShow();
  ShowChecked(host_, form_, [this] { return OkBtnClick(); });
  std::string name = ChangedSettingsName(before, project_.settings);
  if (edits_ != nullptr && !name.empty()) edits_->EditDone(std::move(name));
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
