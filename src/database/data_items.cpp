/*
 * Decides whether a condact's data items fit the project and writes a verdict on each to the
 * trace. CheckDataItems walks the items that the catalogue row declares, has AcceptsDataItem judge
 * each one by its kind, and picks the wording from a table by that same kind. The project is only
 * read.
 */
#include "database/data_items.h"

#include <array>
#include <string_view>

#include "core/str.h"
#include "core/whole_number.h"
#include "database/objects.h"

namespace fw {
namespace {

// Both texts start with a blank because they directly follow the value in the trace line.
struct Verdict {
  std::string_view accepted;
  std::string_view refused;
};

// Indexed by ParamKind.
constexpr std::array<Verdict, 10> kVerdicts = {{
    {"", ""},
    {" Location OK", " Bad Location"},
    {" Message OK", " Bad Message"},
    {" IntMess OK", " Bad IntMess"},
    {" Object OK", " Bad Object"},
    {" Table OK", " Bad Table"},
    {" Number OK", ""},
    {" Flag OK", " Bad Flag"},
    {" Bulb OK", " Bad Bulb"},
    {" Word OK", " Bad Word"},
}};

// Flags and bulbs that an entry may name.
constexpr Id kMaxEntryFlag = 256;

// These values pass as locations without a lookup among the project's own.
bool IsSpecialLocation(Id value) {
  return value == LocWorn || value == LocCarried || value == LocNotCreated;
}

}  // namespace

bool AcceptsDataItem(const Project& project, ParamKind kind, WordType word_type, Id value) {
  switch (kind) {
    case ParamKind::kNone:
    case ParamKind::kNumber:
      return true;
    case ParamKind::kLocation:
      return IsSpecialLocation(value) || project.locations.FindLocation(value) != kNotFound;
    case ParamKind::kMessage:
      return project.messages.FindMessage(value) != kNotFound;
    case ParamKind::kIntMessage:
      return project.int_messages.IndexOf(value) != kNotFound;
    case ParamKind::kObject:
      return project.objects.ObjectExists(value);
    case ParamKind::kTable:
      return project.tables.FindTable(value) != kNotFound;
    case ParamKind::kFlag:
    case ParamKind::kBulb:
      // The limit itself is accepted: 256 passes and 257 is refused.
      return value <= kMaxEntryFlag;
    case ParamKind::kWord:
      // An empty text means that no word of this type has the value.
      return word_type == kNoType || !project.vocabulary.WordTextOf(value, word_type).empty();
  }
  return false;
}

bool CheckDataItems(const Project& project, TraceSink& trace, const CondActInfo& condact,
                    std::int32_t data1, std::int32_t data2) {
  const std::array<std::int32_t, 2> values = {data1, data2};
  bool all_accepted = true;
  for (int i = 0; i < condact.data_count; ++i) {
    const ParamKind kind = condact.kinds[i];
    if (kind == ParamKind::kNone) continue;
    // 65541 is checked as 5 though traced as 65541; BuildEntry stores the same low 16 bits, so
    // what was checked is what gets stored.
    const bool accepted = AcceptsDataItem(project, kind, condact.word_type, Low16(values[i]));
    const Verdict& verdict = kVerdicts[static_cast<std::size_t>(kind)];
    trace.AddText(Str("  ", values[i], accepted ? verdict.accepted : verdict.refused));
    all_accepted = all_accepted && accepted;
  }
  return all_accepted;
}

}  // namespace fw
