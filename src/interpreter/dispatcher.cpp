/*
 * Keeps one handler slot per condact code. Registration finds the code by name in the catalogue
 * and checks that the row is of the right kind; Execute goes straight to the slot by the item's
 * code. A slot holds either a check or an action, never both.
 */
#include "interpreter/dispatcher.h"

#include "database/condacts.h"
#include "interpreter/play_context.h"

namespace fw {

// Only a view of the name is kept, so its characters must outlive the dispatcher.
bool Dispatcher::Refuse(std::string_view name) {
  refused_.push_back(name);
  return false;
}

bool Dispatcher::AddCondition(std::string_view name, std::string_view check_name,
                              ConditionCheck check) {
  const CondActInfo* row = CondActByName(name);
  if (row == nullptr || row->IsAction()) return Refuse(name);
  handlers_[static_cast<std::size_t>(row->code)] =
      Handler{check, nullptr, check_name, OnFailure::kFail};
  return true;
}

bool Dispatcher::AddAction(std::string_view name, ActionRoutine action, OnFailure on_failure) {
  const CondActInfo* row = CondActByName(name);
  if (row == nullptr || !row->IsAction()) return Refuse(name);
  handlers_[static_cast<std::size_t>(row->code)] = Handler{nullptr, action, {}, on_failure};
  return true;
}

bool Dispatcher::Has(int code) const {
  if (!InRange(code)) return false;
  const Handler& h = handlers_[static_cast<std::size_t>(code)];
  return h.check != nullptr || h.action != nullptr;
}

// The sense is turned round here: handlers answer true for success, Execute answers true for
// failure. A failed action still gives false under kNothing, so the entry goes on.
bool Dispatcher::Execute(PlayContext& ctx, const MGameCondAct& item) const {
  if (!InRange(item.Code)) return false;
  const Handler& h = handlers_[static_cast<std::size_t>(item.Code)];
  if (h.check != nullptr) {
    const bool holds = h.check(ctx, item.Data1, item.Data2);
    ctx.trace(h.check_name, holds ? " : Succeed" : " : Fail");
    return !holds;
  }
  if (h.action == nullptr || h.action(ctx, item.Data1, item.Data2)) return false;
  switch (h.on_failure) {
    case OnFailure::kNothing:
      return false;
    case OnFailure::kFail:
      return true;
    case OnFailure::kFailDone:
      ctx.state.Done = true;
      return true;
    case OnFailure::kFailDoneNewText:
      ctx.state.Done = true;
      ctx.state.NewText = true;
      return true;
  }
  return false;
}

}  // namespace fw
