/*
 * Turns a record reference into the dialog that shows it, with the number or position that dialog
 * needs; a file, or a dropped line, gives an empty target.
 */
#include "analysis/record_target.h"

namespace fw {

OpenTarget TargetOf(const RecordRef& r) {
  switch (r.kind) {
    case RecordKind::kFile:
      return {};
    case RecordKind::kSettings:
      return {OpenDialog::kStart, r.number, 0};
    case RecordKind::kLocation:
      return {r.exit != 0 ? OpenDialog::kConnections : OpenDialog::kLocationText, r.number, 0};
    case RecordKind::kObject:
      return {OpenDialog::kObject, r.number, 0};
    case RecordKind::kMessage:
      return {OpenDialog::kMessage, r.number, 0};
    case RecordKind::kIntMessage:
      // A line of the file that the load dropped is no record to open.
      return r.line != 0 ? OpenTarget{} : OpenTarget{OpenDialog::kIntMessage, r.number, 0};
    case RecordKind::kWord:
      // Words are found by position, so the number stays 0.
      return {OpenDialog::kWord, 0, r.position};
    case RecordKind::kTable:
      // Entries count from 1 here and from 0 in the target: entry 3 opens at 2, while 0 means the
      // table itself.
      return r.entry != 0 ? OpenTarget{OpenDialog::kEntry, r.number, r.entry - 1}
                          : OpenTarget{OpenDialog::kTable, r.number, 0};
  }
  return {};
}

}  // namespace fw
