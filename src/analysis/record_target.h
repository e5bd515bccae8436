#pragma once

#include "analysis/finding.h"
#include "database/open_target.h"

namespace fw {

// Where a finding's or an index row's record opens: an exit opens its location's connections,
// an entry its modify dialog, an item its entry.
OpenTarget TargetOf(const RecordRef& record);

}  // namespace fw
