#pragma once

#include "interpreter/dispatcher.h"

namespace fw {

// Each group of condacts registers its handlers in its own file.
void RegisterControlActions(Dispatcher& dispatcher);  // control_actions.cpp
void RegisterConditions(Dispatcher& dispatcher);      // conditions.cpp
void RegisterObjectActions(Dispatcher& dispatcher);   // object_actions.cpp
void RegisterTextActions(Dispatcher& dispatcher);     // text_actions.cpp
void RegisterFlagActions(Dispatcher& dispatcher);     // flag_actions.cpp

// Every condact of the catalogue has a handler, except those it marks does_nothing_in_play.

// Every group.
inline void RegisterAllCondacts(Dispatcher& dispatcher) {
  RegisterControlActions(dispatcher);
  RegisterConditions(dispatcher);
  RegisterObjectActions(dispatcher);
  RegisterTextActions(dispatcher);
  RegisterFlagActions(dispatcher);
}

}  // namespace fw
