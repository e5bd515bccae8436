#pragma once

#include "editors/action_editor.h"
#include "editors/connection_editor.h"
#include "editors/editor_context.h"
#include "editors/finding_report.h"
#include "editors/int_message_editor.h"
#include "editors/location_editor.h"
#include "editors/message_editor.h"
#include "editors/object_editor.h"
#include "editors/vocab_editor.h"

namespace fw {

// The seven editor windows and the two dialogs they share, one of each for the program's run,
// all working on one project.
class EditorSet {
 public:
  // `edits` hears each change the editors make as a named edit; none keeps no history.
  EditorSet(Project& project, Prompter& prompter, TraceSink& trace, DialogHost& host,
            EditSink* edits = nullptr)
      : context_{project, prompter, trace, host, shared, edits},
        vocabulary(context_),
        locations(context_),
        connections(context_),
        objects(context_),
        messages(context_),
        int_messages(context_),
        actions(context_) {}
  EditorSet(const EditorSet&) = delete;
  EditorSet& operator=(const EditorSet&) = delete;

  // What every editor found wrong that the project check cannot see.
  void ReportFindings(FindingReport& report) const { actions.ReportFindings(report); }

  SharedForms shared;

 private:
  EditorContext context_;

 public:
  TVocabDlg vocabulary;
  TLocationDlg locations;
  TConnectMenu connections;
  TObjectDlg objects;
  TMessageDlg messages;
  TIntMsgDlg int_messages;
  TActDlg actions;
};

}  // namespace fw
