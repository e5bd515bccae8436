/*
 * Gives the history and journal tests a project to edit, edits to make and byte snapshots to
 * compare. A test copies the sample into a scratch folder when it needs files it may write, loads
 * every project file, and applies entries of the edit table to the project in memory. The edits
 * change the project directly and record nothing, so a test that wants a history row calls
 * EditDone after each one. Snapshots taken from memory and from the disk share one index order,
 * which lets whole arrays be compared.
 */
#pragma once

// The sample project loaded from a folder of its own, its files' bytes, and a table of every
// kind of edit an author makes.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/scratch_dir.h"
#include "database/project.h"
#include "database/recorders.h"
#include "history/file_digest.h"

namespace fw::testing {

using Files = std::array<std::string, kProjectFileCount>;

// Serializes the project as it stands in memory, so unsaved edits show here while DiskBytes still
// gives the old contents.
inline Files FileBytes(const Project& p) {
  Files files;
  for (std::size_t f = 0; f < kProjectFileCount; ++f) {
    files[f] = SerializedFile(p, static_cast<ProjectFile>(f));
  }
  return files;
}

// The files on the disk, as a save would have left them.
inline Files DiskBytes(const ScratchDir& dir) {
  Files files;
  for (std::size_t f = 0; f < kProjectFileCount; ++f) {
    files[f] = dir.Read(FileName(static_cast<ProjectFile>(f)));
  }
  return files;
}

// The target folder must not hold these file names yet, because copy_file reports an existing
// target as an error by throwing.
inline void CopySample(const ScratchDir& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(FW_SAMPLE_DIR)) {
    std::filesystem::copy_file(entry.path(), dir.path() / entry.path().filename());
  }
}

inline void LoadAll(Project& p) {
  RecordingPrompter prompter;
  for (std::size_t f = 0; f < kProjectFileCount; ++f) {
    // A failed assertion returns from LoadAll only: the files after it stay unloaded and the
    // caller runs on with a partly loaded project.
    ASSERT_TRUE(p.Load(static_cast<ProjectFile>(f), prompter).has_value());
  }
}

struct EditCase {
  const char* name;
  std::function<void(Project&)> edit;
};

// Takes verb and noun first, though the struct holds its items first, so that table rows read in
// the order verb, noun, items.
inline MGameTableEntry Entry(Id verb, Id noun, std::vector<MGameCondAct> items) {
  return MGameTableEntry{std::move(items), verb, noun};
}

inline void ReplaceWord(Project& p, std::size_t pos, MGameVocab word) {
  // Removes one word at pos and inserts one there, leaving the count unchanged; the span points at
  // the parameter and is valid only during this call.
  p.vocabulary.Splice(pos, 1, std::span<const MGameVocab>(&word, 1));
}

// Every kind of record added, changed and deleted, the options, and a cascade.
inline const std::vector<EditCase>& EditCases() {
  // Order matters: tests pick cases by position, such as 4 for the text of location 1, or 0, 5, 10
  // and 15. Each case must alter the serialized bytes of a fresh sample, and must also work after
  // all the cases before it, since one journal test runs the whole list on a single project.
  static const std::vector<EditCase> kCases = {
      {"Add word LAMP (Noun 20)",
       [](Project& p) {
         p.vocabulary.Append({"LAMP", kNoun, 20});
       }},
      {"Change word 5",
       [](Project& p) {
         ReplaceWord(p, 5, {"WEST", kVerb, 99});
       }},
      {"Delete word 3", [](Project& p) { p.vocabulary.RemoveAt(3); }},
      {"Add location",
       [](Project& p) {
         p.locations.Append({0, "Cellar", {}});
         p.locations.SortLocations();
       }},
      {"Change the text of location 1",
       [](Project& p) { p.locations.At(1).text = "A new text\r\non two lines"; }},
      {"Delete location 0", [](Project& p) { p.locations.RemoveAt(0); }},
      {"Add a connection", [](Project& p) { p.locations.At(2).Exits[13] = 1; }},
      {"Change a connection", [](Project& p) { p.locations.At(1).Exits[2] = 7; }},
      {"Delete the connections of location 1", [](Project& p) { p.locations.At(1).Exits = {}; }},
      {"Add object",
       [](Project& p) {
         GameObject o;
         o.Number = p.objects.NextFreeObjectNumber();
         o.ShortName = "a rope";
         o.Description = "Frayed.";
         o.Wearable = true;
         p.objects.AddObject(o);
       }},
      {"Change two objects far apart",
       [](Project& p) {
         // The first and last objects change in one edit, so undo must restore two separate places
         // in the same file.
         p.objects.ObjectAt(0)->Weight = 99;
         p.objects.ObjectAt(p.objects.ObjectCount() - 1)->Present = "here";
       }},
      {"Delete object", [](Project& p) { p.objects.DeleteObject(p.objects.ObjectAt(0)->Number); }},
      {"Add message",
       [](Project& p) {
         p.messages.Append({p.messages.NextFreeMessageNumber(), "Hello"});
       }},
      {"Change message 2", [](Project& p) { p.messages.At(2).text = "Changed\r\ntext"; }},
      {"Delete message 0", [](Project& p) { p.messages.RemoveAt(0); }},
      {"Add internal message", [](Project& p) { p.int_messages.AddMessage(900, "Nine hundred"); }},
      {"Change internal message 5", [](Project& p) { p.int_messages.ChangeMessage(5, "Changed"); }},
      {"Delete internal message 0", [](Project& p) { p.int_messages.Splice(0, 1, {}); }},
      {"Add table 77",
       [](Project& p) {
         p.tables.AddTable({{Entry(1, 2, {{1, 3, 0}})}, 77});
       }},
      {"Renumber table 0",
       [](Project& p) {
         p.tables.Tables[0].TableNumber = 200;
         p.tables.SortTables();
       }},
      {"Delete table 1", [](Project& p) { p.tables.Tables.erase(p.tables.Tables.begin() + 1); }},
      {"Add entry",
       [](Project& p) {
         AppendEntry(p.tables.Tables[0], Entry(3, 4, {{101, 4, 0}, {-7, 0, 1}}));
       }},
      {"Change entry",
       [](Project& p) {
         AddCondAct(p.tables.Tables[0].Table[0], {101, 4, 0});
         // Touches a second entry in the same edit, so table 0 needs at least two entries when
         // this runs.
         p.tables.Tables[0].Table[1].Verb = 9;
       }},
      {"Delete entry", [](Project& p) { p.tables.DeleteEntryAt(0, 0); }},
      {"Change the options",
       [](Project& p) {
         p.settings.StartLocation = 2;
         p.settings.MaxWeight = 30;
       }},
      {"Delete word that an object and entries use",
       [](Project& p) {
         // Word, objects and table entry change before a single EditDone, so one undo has to bring
         // back all three.
         p.vocabulary.RemoveAt(0);
         p.objects.ClearNoun(0);
         p.tables.Tables[0].Table.erase(p.tables.Tables[0].Table.begin());
       }},
  };
  return kCases;
}

}  // namespace fw::testing
