/*
 * Describes the one dialog used to create, change and view an object: the fields the user can set,
 * with their limits, and the titles that go with them. The functions in object_fields.h move
 * values between these fields and an object.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/form.h"
#include "database/objects.h"

namespace fw {

// The object dialog, for creating, changing and viewing an object.
struct TNewObjDlg : Form {
  TNewObjDlg() { caption = "New Object"; }

  static constexpr std::string_view kNumberLabel = "Object Number:";
  std::string object_number;  // ObjNumber
  TextField short_name = TextField::Limited(kMaxShortName);
  NumberField weight = NumberField::Spin(0, 0, 65500);
  NumberField value = NumberField::Spin(0, 0, 65500);
  TextField present = TextField::Limited(kMaxPresent);
  // The range runs up to LocNotCreated so that this special place can be entered as a number, as 0
  // can.
  NumberField start_location = NumberField::Spin(0, 0, LocNotCreated);
  TextField noun = TextField::UpperCase();
  TextField adjective = TextField::UpperCase();
  CheckField container;
  CheckField wearable;
  CheckField invisible;
  TextField description = TextField::Memo(kMaxDescription);

  // Group titles, in the order of the fields above.
  static constexpr std::string_view kShortNameTitle = "Short Na&me";
  static constexpr std::string_view kWeightTitle = "&Weight";
  static constexpr std::string_view kValueTitle = "&Value";
  static constexpr std::string_view kPresentTitle = "Object &Present String";
  static constexpr std::string_view kStartTitle = "Starting &Location";
  static constexpr std::string_view kNounTitle = "&Noun";
  static constexpr std::string_view kAdjectiveTitle = "Ad&jective";
  static constexpr std::string_view kPropertiesTitle = "Properties";
  static constexpr std::string_view kContainerText = "&Container";
  static constexpr std::string_view kWearableText = "Wea&rable";
  static constexpr std::string_view kInvisibleText = "&Invisible";
  static constexpr std::string_view kDescriptionTitle = "&Description";
};

}  // namespace fw
