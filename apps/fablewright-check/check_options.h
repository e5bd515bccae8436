#pragma once

#include <string>
#include <variant>

namespace fw::check {

struct CheckOptions {
  bool json = false;
  std::string dir = ".";
};

// What the command line asked for: options to check with, the help text, or a one-line usage
// error.
struct HelpRequest {
  std::string text;
};
struct UsageError {
  std::string line;
};
using ParsedCommand = std::variant<CheckOptions, HelpRequest, UsageError>;

ParsedCommand ParseCommandLine(int argc, const char* const* argv);

}  // namespace fw::check
