/*
 * Sends a target to the editor or window that shows its record, through a table with one row per
 * kind of target. Open uses the kind directly as the index into that table, so the rows must
 * follow the order of OpenDialog, which a compile-time check enforces. A new kind needs a row at
 * its own position. The rows pass on the target's number, its place, both or neither, as the
 * receiving call requires.
 */
#include "editors/open_at_record.h"

#include <cstddef>
#include <iterator>

namespace fw {
namespace {

using Opener = void (*)(EditorSet& e, RecordWindows& w, const OpenTarget& t);

// The kind is stored beside its function just for the compile-time check; Open itself goes by
// position.
struct Route {
  OpenDialog dialog;
  Opener open;
};

// One row per kind of target, in the order of OpenDialog.
constexpr Route kRoutes[] = {
    {OpenDialog::kNone, [](EditorSet&, RecordWindows&, const OpenTarget&) {}},
    {OpenDialog::kLocationText, [](EditorSet& e, RecordWindows&,
                                   const OpenTarget& t) { e.locations.ChangeLocation(t.number); }},
    {OpenDialog::kConnections,
     [](EditorSet& e, RecordWindows&, const OpenTarget& t) {
       e.connections.ChangeConnectionsOf(t.number);
     }},
    {OpenDialog::kObject,
     [](EditorSet& e, RecordWindows&, const OpenTarget& t) { e.objects.ChangeObject(t.number); }},
    {OpenDialog::kMessage,
     [](EditorSet& e, RecordWindows&, const OpenTarget& t) { e.messages.ChangeMessage(t.number); }},
    {OpenDialog::kIntMessage,
     [](EditorSet& e, RecordWindows&, const OpenTarget& t) {
       e.int_messages.ChangeIntMessage(t.number);
     }},
    {OpenDialog::kTable,
     [](EditorSet& e, RecordWindows& w, const OpenTarget& t) {
       // The table is made current first, because ShowActions takes no argument and relies on that
       // choice.
       e.actions.MakeCurrent(t.number);
       w.ShowActions();
     }},
    {OpenDialog::kEntry, [](EditorSet& e, RecordWindows&,
                            const OpenTarget& t) { e.actions.ModifyEntry(t.number, t.place); }},
    {OpenDialog::kWord,
     [](EditorSet& e, RecordWindows&, const OpenTarget& t) { e.vocabulary.ViewWord(t.place); }},
    {OpenDialog::kStart, [](EditorSet&, RecordWindows& w, const OpenTarget&) { w.ShowOptions(); }},
};

// The size is compared first, which keeps the loop inside the table. If the rows for kObject and
// kMessage were swapped, the test at index 3 would find kMessage and the build would stop.
constexpr bool OneRoutePerKind() {
  if (std::size(kRoutes) != kOpenDialogCount) return false;
  for (std::size_t i = 0; i < kOpenDialogCount; ++i) {
    if (kRoutes[i].dialog != static_cast<OpenDialog>(i)) return false;
  }
  return true;
}
static_assert(OneRoutePerKind(), "every kind of target needs its route, in order");

}  // namespace

bool OpenAtRecord::Open(const OpenTarget& target) const {
  // For other kinds the result is true once the route has run, even if the editor then reports
  // that the record does not exist.
  if (target.dialog == OpenDialog::kNone) return false;
  kRoutes[static_cast<std::size_t>(target.dialog)].open(editors_, windows_, target);
  return true;
}

}  // namespace fw
