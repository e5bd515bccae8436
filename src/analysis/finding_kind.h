#pragma once

#include <cstddef>
#include <string_view>

#include "analysis/finding.h"

namespace fw {

// What sort of fault a finding tells of: the problems pane lists the findings of each kind under
// one heading.
enum class FindingKind : unsigned char {
  kExitNotFollowed,
  kExitUntypable,
  kStartMissing,
  kExitNowhere,
  kUnreachable,
  kUnplayable,
  kNotContainer,
  kObjectNowhere,
  kObjectWordUnknown,
  kContainerLoop,
  kWordRepeated,
  kNumberRepeated,
  kInternalMessageMissing,
  kItemNamesNothing,
  kUnknownCode,
  kEntryWordUnknown,
  kEmptyEntry,
  kTableNeverRuns,
  kMessageNeverPrinted,
  kObjectUnused,
  kLostAtSave,
  kDoesNotCompile,
  kSpelling,
  kNotLoaded,
  kOther,  // none of the above
};
inline constexpr std::size_t kFindingKindCount = static_cast<std::size_t>(FindingKind::kOther) + 1;

// Told from the finding's message by the words that each kind's messages hold.
FindingKind KindOf(const Finding& finding);
// "exit leads nowhere"
std::string_view KindName(FindingKind kind);

}  // namespace fw
