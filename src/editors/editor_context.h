#pragma once

#include "core/prompter.h"
#include "core/trace_sink.h"
#include "database/project.h"
#include "editors/dialog_host.h"
#include "editors/shared_forms.h"

namespace fw {

// What every editor works with: the database, the two ports, the dialog host and the dialogs
// that several editors share.
struct EditorContext {
  Project& project;
  Prompter& prompter;
  TraceSink& trace;
  DialogHost& host;
  SharedForms& shared;
};

}  // namespace fw
