/*
 * Keeps the name and the accepted values of each parameter kind in one table indexed by the enum's
 * value, which both lookups read without a range check.
 */
#include "database/param_kinds.h"

#include <array>

namespace fw {
namespace {

struct KindText {
  ParamKind kind;
  std::string_view name;
  std::string_view values;
};

constexpr std::array<KindText, 10> kKinds = {{
    {ParamKind::kNone, "", ""},
    {ParamKind::kLocation, "location",
     "a location that exists, or 65510 (worn), 65511 (carried), 65512 (not created)"},
    {ParamKind::kMessage, "message", "a message that exists"},
    {ParamKind::kIntMessage, "internal message", "an internal message that exists"},
    {ParamKind::kObject, "object", "an object that exists"},
    {ParamKind::kTable, "table", "a table that exists"},
    {ParamKind::kNumber, "number", "any number from 0 to 65535"},
    {ParamKind::kFlag, "flag", "a flag number from 0 to 256"},
    {ParamKind::kBulb, "bulb", "a bulb number from 0 to 256"},
    {ParamKind::kWord, "word", "the value of a word of the type the condact names"},
}};

// Looks each row up by its own kind, as the lookups do, so two swapped rows stop the build: with
// kMessage's row in slot 1, slot 2 would answer kLocation.
constexpr bool InKindOrder() {
  for (const KindText& k : kKinds) {
    if (kKinds[static_cast<int>(k.kind)].kind != k.kind) return false;
  }
  return true;
}
static_assert(InKindOrder());

}  // namespace

// The view refers to a string literal, so it stays valid however long a caller keeps it.
std::string_view KindName(ParamKind kind) { return kKinds[static_cast<int>(kind)].name; }
std::string_view KindValues(ParamKind kind) { return kKinds[static_cast<int>(kind)].values; }

}  // namespace fw
