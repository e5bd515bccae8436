// What nothing uses: tables no TABLE runs, messages nothing prints, objects nothing names.

#include "analysis/check_context.h"
#include "core/str.h"

namespace fw {

// The reference flags are indexed directly by record number, so each table, message or object
// costs one lookup.
void CheckUnused(CheckContext& c, const TableReferences& refs) {
  const auto& tables = c.project.tables.Tables;
  for (std::size_t pos = 0; pos < tables.size(); ++pos) {
    const Id n = tables[pos].TableNumber;
    // Tables numbered up to kTableNormal are skipped whether or not a TABLE action names them.
    if (n <= kTableNormal || refs.tables[n]) continue;
    c.Add(Severity::kNote, ProjectFile::kTables, Ref(RecordKind::kTable, n, pos),
          "no TABLE action runs it, so play never does");
  }
  const auto& messages = c.project.messages.All();
  for (std::size_t pos = 0; pos < messages.size(); ++pos) {
    if (refs.messages[messages[pos].number]) continue;
    c.Add(Severity::kNote, ProjectFile::kMessages,
          Ref(RecordKind::kMessage, messages[pos].number, pos), "no MES or MESSAGE prints it");
  }
  // Marking every starting place beforehand avoids searching all objects again for each container.
  std::vector<bool> holds(65536, false);
  for (const GameObject& o : c.project.objects.All()) holds[o.StartLoc] = true;
  const auto& objects = c.project.objects.All();
  for (std::size_t pos = 0; pos < objects.size(); ++pos) {
    const GameObject& o = objects[pos];
    // One reason is enough to spare an object. StartLoc may also be a plain location, so the mark
    // counts only for containers: something starting at location 12 does not make a non-container
    // object 12 used.
    if (refs.objects[o.Number] || o.Noun != 0 || (o.Container && holds[o.Number])) continue;
    c.Add(Severity::kNote, ProjectFile::kObjects, Ref(RecordKind::kObject, o.Number, pos),
          Str("nothing refers to ", o.ShortName,
              ": no condact names it, nothing starts inside it, and it has no noun"));
  }
}

}  // namespace fw
