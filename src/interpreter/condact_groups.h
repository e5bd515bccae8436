#pragma once

#include <array>
#include <string_view>

#include "interpreter/dispatcher.h"

namespace fw {

// Each group of condacts registers its handlers in its own file.
void RegisterControlActions(Dispatcher& dispatcher);  // control_actions.cpp
void RegisterConditions(Dispatcher& dispatcher);      // conditions.cpp
void RegisterObjectActions(Dispatcher& dispatcher);   // object_actions.cpp
void RegisterTextActions(Dispatcher& dispatcher);     // text_actions.cpp
void RegisterFlagActions(Dispatcher& dispatcher);     // flag_actions.cpp

// The condacts that have no effect in play and so get no handler; every other condact of the
// catalogue has one.
inline constexpr std::array<std::string_view, 5> kCondactsWithoutEffect = {"WHATO", "SAVE", "LOAD",
                                                                           "PUTO", "DOALL"};

// Every group.
inline void RegisterAllCondacts(Dispatcher& dispatcher) {
  RegisterControlActions(dispatcher);
  RegisterConditions(dispatcher);
  RegisterObjectActions(dispatcher);
  RegisterTextActions(dispatcher);
  RegisterFlagActions(dispatcher);
}

}  // namespace fw
