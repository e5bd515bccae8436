#pragma once

// A session on a copy of the sample project: loaded, its history, and its journal journalling
// every edit, undo and redo, as the desktop program wires them.

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/scratch_dir.h"
#include "history/edit_history.h"
#include "history/journal.h"
#include "history/journal_place.h"
#include "history/recovery.h"
#include "history_fixture.h"

namespace fw::testing {

inline EditTime At(int hour, int minute) {
  return EditTime(std::chrono::hours(24 * 19000 + hour) + std::chrono::minutes(minute));
}

inline Project Loaded(const std::filesystem::path& dir) {
  Project p(dir);
  LoadAll(p);
  return p;
}

class Session {
 public:
  // `state` is the user's state folder; none by default, so nothing is written outside `dir`.
  explicit Session(const ScratchDir& dir, FileLayer& files = SystemFileLayer(),
                   const std::filesystem::path& state = {})
      : files_(files),
        places_(PlacesFor(dir.path(), state)),
        project(Loaded(dir.path())),
        history(project, [this] { return At(14, minute_++); }) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void StartJournal() {
    auto started = Journal::Start(files_, places_, project, history, At(14, 0));
    ASSERT_TRUE(started.has_value()) << started.error().text;
    journal.emplace(std::move(*started));
    history.AddListener(*journal);
  }

  void Do(const EditCase& c) {
    c.edit(project);
    history.EditDone(c.name);
  }

  // The vocabulary written as leaving its editor writes it.
  void WriteVocabulary() {
    ASSERT_TRUE(journal->Checkpoint(ProjectFile::kVocabulary, project).has_value());
    NullTrace trace;
    RecordingNotifier notifier;
    ASSERT_TRUE(project.SaveVocabularyToDisk(trace, notifier).has_value());
    history.VocabularyWritten();
  }

  // Save: every file, then the journal begins again.
  void Save() {
    for (std::size_t f = 0; f < kProjectFileCount; ++f) {
      const auto file = static_cast<ProjectFile>(f);
      ASSERT_TRUE(journal->Checkpoint(file, project).has_value());
      if (file == ProjectFile::kVocabulary) continue;
      ASSERT_TRUE(project.Save(file).has_value());
    }
    WriteVocabulary();
    ASSERT_TRUE(journal->Restart(project, history, At(15, 0)).has_value());
  }

  // Every file written as the shutdown writes them.
  void SaveFiles() {
    for (std::size_t f = 0; f < kProjectFileCount; ++f) {
      const auto file = static_cast<ProjectFile>(f);
      if (file == ProjectFile::kVocabulary) continue;
      ASSERT_TRUE(project.Save(file).has_value());
    }
    NullTrace trace;
    RecordingNotifier notifier;
    ASSERT_TRUE(project.SaveVocabularyToDisk(trace, notifier).has_value());
  }

  // The journal there is, read, and recovered into this session's freshly loaded project.
  std::expected<Recovered, Error> RecoverLeft() {
    const auto found = JournalsAt(places_);
    if (found.size() != 1) return Fail("not one journal");
    auto left = ReadLeftJournal(found[0]);
    if (!left) return std::unexpected(left.error());
    this->left.emplace(std::move(*left));
    return Recover(this->left->contents, project, history);
  }

  const JournalPlaces& places() const { return places_; }

 private:
  FileLayer& files_;
  JournalPlaces places_;
  int minute_ = 1;

 public:
  Project project;
  EditHistory history;
  std::optional<Journal> journal;
  std::optional<LeftJournal> left;
};

}  // namespace fw::testing
