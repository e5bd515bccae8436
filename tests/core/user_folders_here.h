#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "core/scratch_dir.h"

namespace fw::testing {

// The user's runtime and state folders moved into scratch folders of a test's own for as long
// as it lives, so that the locks and check records a test makes are its own and go with it.
class UserFoldersHere {
 public:
  UserFoldersHere() : old_runtime_(Get("XDG_RUNTIME_DIR")), old_state_(Get("XDG_STATE_HOME")) {
    ::setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1);
    ::setenv("XDG_STATE_HOME", state_.path().c_str(), 1);
  }
  ~UserFoldersHere() {
    Restore("XDG_RUNTIME_DIR", old_runtime_);
    Restore("XDG_STATE_HOME", old_state_);
  }
  UserFoldersHere(const UserFoldersHere&) = delete;
  UserFoldersHere& operator=(const UserFoldersHere&) = delete;

  // Where the program's locks and records go.
  std::filesystem::path Runtime() const { return runtime_.path() / "fablewright"; }
  std::filesystem::path State() const { return state_.path() / "fablewright"; }

 private:
  static std::optional<std::string> Get(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }

  ScratchDir runtime_;
  ScratchDir state_;
  std::optional<std::string> old_runtime_;
  std::optional<std::string> old_state_;
};

}  // namespace fw::testing
