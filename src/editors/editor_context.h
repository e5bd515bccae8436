#pragma once

#include <string>
#include <utility>

#include "core/prompter.h"
#include "core/trace_sink.h"
#include "database/edit_sink.h"
#include "database/project.h"
#include "editors/dialog_host.h"
#include "editors/shared_forms.h"

namespace fw {

// What every editor works with: the database, the two ports, the dialog host and the dialogs
// that several editors share, and where each change is told as a named edit (none in a context
// that keeps no history).
struct EditorContext {
  Project& project;
  Prompter& prompter;
  TraceSink& trace;
  DialogHost& host;
  SharedForms& shared;
  EditSink* edits = nullptr;
};

// Tells the change just made to the project as one edit.
inline void EditDone(const EditorContext& ctx, std::string name) {
  if (ctx.edits != nullptr) ctx.edits->EditDone(std::move(name));
}

}  // namespace fw
