#include "interpreter/dispatcher.h"

#include "interpreter/play_context.h"

namespace fw {

bool Dispatcher::AddCondition(int code, std::string_view check_name, ConditionCheck check) {
  if (!InRange(code)) return false;
  handlers_[static_cast<std::size_t>(code)] = Handler{check, nullptr, check_name, OnFailure::kFail};
  return true;
}

bool Dispatcher::AddAction(int code, ActionRoutine action, OnFailure on_failure) {
  if (!InRange(code)) return false;
  handlers_[static_cast<std::size_t>(code)] = Handler{nullptr, action, {}, on_failure};
  return true;
}

bool Dispatcher::Has(int code) const {
  if (!InRange(code)) return false;
  const Handler& h = handlers_[static_cast<std::size_t>(code)];
  return h.check != nullptr || h.action != nullptr;
}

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
