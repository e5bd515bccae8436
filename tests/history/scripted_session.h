#pragma once

// The editing session that the kill trials run in a process of its own and again in the test:
// step n is always the same edit, undo or vocabulary write, so that a session cut after any
// step can be made again without its journal.

#include <cstddef>
#include <string>

#include "core/str.h"
#include "core/trace_sink.h"
#include "database/project.h"
#include "history/edit_history.h"
#include "history/journal.h"

namespace fw::testing {

class NoNotice final : public EmergencyNotifier {
 public:
  void ShowEmergencyNotice(const EmergencyNotice&) override {}
};

class NoTrace final : public TraceSink {
 public:
  void AddText(std::string_view) override {}
};

// Step n of the session; `journal` is null where the step is made again without one.
inline void ScriptedStep(std::size_t n, Project& p, EditHistory& history, Journal* journal) {
  const Id number = static_cast<Id>(n);
  switch (n % 7) {
    case 0:
      p.messages.Append({static_cast<Id>(2000 + number), Str("Message ", n)});
      history.EditDone(Str("Add message ", 2000 + n));
      break;
    case 1:
      p.locations.At(n % p.locations.Count()).text = Str("Text ", n, "\r\nand more");
      history.EditDone("Change the text of a location");
      break;
    case 2:
      p.vocabulary.Append({Str("W", n), kNoun, static_cast<Id>(100 + n % 50)});
      history.EditDone(Str("Add word W", n));
      break;
    case 3:
      p.messages.RemoveAt(0);
      history.EditDone("Delete the first message");
      break;
    case 4:
      p.settings.MaxWeight = number;
      history.EditDone("Change the options");
      break;
    case 5:
      history.Undo();
      break;
    case 6: {
      // The vocabulary written as leaving its editor writes it.
      if (journal != nullptr) journal->Checkpoint(ProjectFile::kVocabulary, p);
      NoTrace trace;
      NoNotice notice;
      if (journal != nullptr) p.SaveVocabularyToDisk(trace, notice);
      history.VocabularyWritten();
      break;
    }
  }
}

}  // namespace fw::testing
