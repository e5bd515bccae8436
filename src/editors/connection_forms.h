#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/form.h"
#include "database/locations.h"

namespace fw {

inline constexpr std::string_view kDeadRowLabel = "(nothing)";

// One exit slot: the movement noun that selects it, "To", and the destination.
struct ConnectionRow {
  std::string label{kDeadRowLabel};
  NumberField destination = NumberField::Spin(0, 0, std::nullopt);
};

// The fourteen rows of one location's exits; rows 1 to 7 stand on the left, 8 to 14 on the
// right. Only the first field has an upper limit.
struct TChngCnctDlg : Form {
  TChngCnctDlg() {
    caption = "Change Connections";
    rows[0].destination.maximum = 65500;
  }

  static constexpr std::string_view kLocationLabel = "Location:";
  static constexpr std::string_view kTo = "To";
  std::string location_number;  // LocNumber
  std::array<ConnectionRow, kExitCount> rows;

  void ResetRows() {
    for (ConnectionRow& row : rows) {
      row.label = kDeadRowLabel;
      row.destination.SetValue(0);
    }
  }
  void LockRows(bool locked) {
    for (ConnectionRow& row : rows) row.destination.read_only = locked;
  }
};

}  // namespace fw
