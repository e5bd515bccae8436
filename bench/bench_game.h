#pragma once

// What the benches that play a game share: a project in memory to build the game in, and boxes
// that nobody answers.

#include <memory>
#include <string>
#include <string_view>

#include "database/int_messages.h"
#include "database/project.h"
#include "interpreter/player_questions.h"

namespace fw::bench {

// A read-only project in memory with the interpreter's default messages and nothing else.
inline std::unique_ptr<Project> ProjectWithDefaultMessages() {
  auto project = std::make_unique<Project>(".", Access::kReadOnly);
  AddDefaultIntMessages(project->int_messages);
  return project;
}

// Every question is answered No, every key box goes at once.
class NoAnswers final : public PlayerQuestions {
 public:
  bool AskYesNo(std::string_view, std::string_view) override { return false; }
  void ShowKeyBox(std::string_view, std::string_view) override {}
};

}  // namespace fw::bench
