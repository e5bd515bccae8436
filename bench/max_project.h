#pragma once

// A project with 65500 of every record (locations with every exit set, messages, internal
// messages, objects, words, tables, and one five-item entry in each table), for measuring the
// desktop program's start on the largest project the files can hold.

#include <cstddef>
#include <string>

#include "core/ids.h"
#include "core/str.h"
#include "database/condacts.h"
#include "database/project.h"
#include "generated_texts.h"

namespace fw::bench {

// The n-th location, object and word of a full collection.
inline MGameLocation MaximalLocation(std::size_t n) {
  MGameLocation location{static_cast<Id>(n), Text(200, n), {}};
  for (std::size_t slot = 0; slot < location.Exits.size(); ++slot) {
    location.Exits[slot] = static_cast<Id>((n + slot) % kMaxRecords + 1);
  }
  return location;
}

inline GameObject MaximalObject(std::size_t n) {
  GameObject o;
  o.Number = static_cast<Id>(n);
  o.ShortName = Str("a thing ", n);
  o.Present = Str("A thing numbered ", n, " lies here.");
  o.StartLoc = static_cast<Id>(n);
  o.Noun = static_cast<Id>(n % 500 + 14);
  o.Description = Text(100, n + 2);
  return o;
}

inline MGameVocab MaximalWord(std::size_t n) {
  return {WordText(n), static_cast<WordType>(n % 7 + 1), static_cast<Id>(n)};
}

inline void FillMaximalProject(Project& p) {
  p.settings = {1, 10, 100};
  for (std::size_t n = 1; n <= kMaxRecords; ++n) {
    const Id id = static_cast<Id>(n);
    p.locations.Append(MaximalLocation(n));
    p.messages.Append({id, Text(100, n + 1)});
    p.int_messages.AddMessage(id, Text(40, n + 3));
    p.objects.AddObject(MaximalObject(n));
    p.vocabulary.Append(MaximalWord(n));
    MGameTable table{{}, id};
    MGameTableEntry entry{{}, static_cast<Id>(n % 500 + 1), static_cast<Id>(n % 300 + 1)};
    for (Id i = 0; i < 5; ++i) AddCondAct(entry, {CodeOf("DROPALL") + i, id, i});
    AppendEntry(table, std::move(entry));
    p.tables.AddTable(std::move(table));
  }
}
// Writes the maximal project's seven files into `dir`.
inline Status WriteMaximalProject(const std::filesystem::path& dir) {
  Project p(dir);
  FillMaximalProject(p);
  for (ProjectFile f : {ProjectFile::kSettings, ProjectFile::kMessages, ProjectFile::kIntMessages,
                        ProjectFile::kLocations, ProjectFile::kObjects, ProjectFile::kTables}) {
    if (const Status s = p.Save(f); !s) return s;
  }
  NullTrace trace;
  struct Quiet final : EmergencyNotifier {
    void ShowEmergencyNotice(const EmergencyNotice&) override {}
  } quiet;
  return p.SaveVocabularyToDisk(trace, quiet);
}

}  // namespace fw::bench
