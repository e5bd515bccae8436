/*
 * Carries a change set over to a project's lists, and tells which project files such a set
 * touches. ApplyChanges passes each list's runs to ApplySplices, which replaces them back to front
 * through the collection's own Splice or, for plain vectors, SpliceRecords. ChangesFile looks only
 * at which parts of the set are filled, not at a project.
 */
#include "database/change_apply.h"

#include <array>

namespace fw {
namespace {

// From the last run to the first, so that the earlier runs' positions still hold. Reverse
// iterators, not a reversed view, which the web build's library and the fuzz build's clang lack.
template <typename Record, typename SpliceFn>
void ApplySplices(const Splices<Record>& splices, SpliceFn splice_at) {
  for (auto splice = splices.rbegin(); splice != splices.rend(); ++splice) {
    // Only the length of `before` is used; its records are not compared with those they replace.
    // With runs at 2 (one record becoming three) and 7, doing 7 first leaves 2 right; the other
    // way round, 7 would have become 9.
    splice_at(splice->pos, splice->before.size(), std::span<const Record>(splice->after));
  }
}

template <typename Collection, typename Record>
void ApplyTo(Collection& collection, const Splices<Record>& splices) {
  ApplySplices(splices, [&collection](std::size_t pos, std::size_t count, auto with) {
    collection.Splice(pos, count, with);
  });
}

template <typename Record>
void ApplyToVector(std::vector<Record>& items, const Splices<Record>& splices) {
  ApplySplices(splices, [&items](std::size_t pos, std::size_t count, auto with) {
    SpliceRecords(items, pos, count, with);
  });
}

}  // namespace

void ApplyChanges(Project& project, const ChangeSet& changes) {
  ApplyTo(project.vocabulary, changes.words);
  ApplyTo(project.locations, changes.locations);
  ApplyTo(project.messages, changes.messages);
  ApplyTo(project.int_messages, changes.int_messages);
  ApplyTo(project.objects, changes.objects);
  // Entries go before whole tables, because table_pos counts in the table list as it was before
  // the edit.
  for (const EntryChange& change : changes.entries) {
    ApplyToVector(project.tables.Tables[change.table_pos].Table, change.entries);
  }
  ApplyToVector(project.tables.Tables, changes.tables);
  if (changes.settings) project.settings = changes.settings->after;
  if (changes.current_table) project.tables.CurrentTable = changes.current_table->after;
}

// The file's number is the index into the array, so a new ProjectFile needs its test at the same
// place; a missing last row would be a null pointer.
bool ChangesFile(const ChangeSet& changes, ProjectFile file) {
  using Test = bool (*)(const ChangeSet&);
  // In the order of ProjectFile.
  static constexpr std::array<Test, kProjectFileCount> kChanges = {
      [](const ChangeSet& c) { return c.settings.has_value(); },
      [](const ChangeSet& c) { return !c.messages.empty(); },
      [](const ChangeSet& c) { return !c.int_messages.empty(); },
      [](const ChangeSet& c) { return !c.words.empty(); },
      [](const ChangeSet& c) { return !c.locations.empty(); },
      [](const ChangeSet& c) { return !c.objects.empty(); },
      [](const ChangeSet& c) { return !c.tables.empty() || !c.entries.empty(); },
  };
  return kChanges[static_cast<std::size_t>(file)](changes);
}

// A set that changes the current table alone gives false here, though its Empty() is false too.
bool ChangesAnyFile(const ChangeSet& changes) {
  for (std::size_t file = 0; file < kProjectFileCount; ++file) {
    if (ChangesFile(changes, static_cast<ProjectFile>(file))) return true;
  }
  return false;
}

}  // namespace fw
