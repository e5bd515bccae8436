#pragma once

// The dispatch table: condact code to handler.
//
// Adding a handler: write it in the file of its group (conditions.cpp, object_actions.cpp,
// text_actions.cpp, flag_actions.cpp; control_actions.cpp holds DONE, NOTDONE, NEWTEXT, DESC, END
// and TABLE) as a plain function
//
//     bool CheckAt(PlayContext& ctx, Id data1, Id data2);   // a condition: true succeeds
//     bool DoGet(PlayContext& ctx, Id data1, Id data2);     // an action: true succeeded
//
// and add it in that file's Register... function (declared in condact_groups.h) under its name in
// the condact catalogue, which alone holds the codes:
//
//     dispatcher.AddCondition("AT", "CheckAt", CheckAt);
//     dispatcher.AddAction("GET", DoGet, OnFailure::kFailDoneNewText);
//
// A condition writes only its own detail lines; the dispatcher writes the verdict line, the
// check's name followed by " : Succeed" or " : Fail". An action prints first and writes its own
// trace line after acting (ctx.trace("DoGet(", data1, ") succeeded")). What a failed action does
// to the entry is its OnFailure; an action registered with kNothing never stops its entry,
// whatever it answers. Everything a handler may touch is in PlayContext (play_context.h).
// A code with no handler does nothing, neither failing nor stopping the entry; so do the
// catalogue's rows marked does_nothing_in_play, which get none.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/ids.h"
#include "database/action_tables.h"
#include "database/condacts.h"

namespace fw {

struct PlayContext;

using ConditionCheck = bool (*)(PlayContext& ctx, Id data1, Id data2);
using ActionRoutine = bool (*)(PlayContext& ctx, Id data1, Id data2);

// What a failed action does to its entry.
enum class OnFailure : std::uint8_t {
  kNothing,          // the entry goes on with its next item
  kFail,             // the entry stops
  kFailDone,         // the entry stops, and Done ends its table
  kFailDoneNewText,  // as kFailDone, and NewText discards the rest of the input
};

class Dispatcher {
 public:
  // Handlers are registered by their catalogue name. A later registration for the same condact
  // replaces the earlier one. A name that is not a condition (or not an action) of the catalogue
  // is refused (false) and kept in Refused(), so that a misspelt registration cannot go unseen.
  bool AddCondition(std::string_view name, std::string_view check_name, ConditionCheck check);
  bool AddAction(std::string_view name, ActionRoutine action,
                 OnFailure on_failure = OnFailure::kNothing);
  bool Has(int code) const;
  const std::vector<std::string_view>& Refused() const { return refused_; }

  // Runs one item; true when it failed, so that its entry stops.
  bool Execute(PlayContext& ctx, const MGameCondAct& item) const;

 private:
  struct Handler {
    ConditionCheck check = nullptr;
    ActionRoutine action = nullptr;
    std::string_view check_name;
    OnFailure on_failure = OnFailure::kNothing;
  };
  static bool InRange(int code) { return code >= 1 && code <= kMaxCondActCode; }

  bool Refuse(std::string_view name);

  std::array<Handler, kMaxCondActCode + 1> handlers_{};
  std::vector<std::string_view> refused_;
};

}  // namespace fw
