#pragma once

// What the project check and the map share of their command lines: the folder argument, and
// parsing into options, a help text or a one-line usage error.

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace fw::cli {

struct HelpRequest {
  std::string text;
};
struct UsageError {
  std::string line;
};
template <typename Options>
using Parsed = std::variant<Options, HelpRequest, UsageError>;

inline void AddFolderArgument(CLI::App& app, std::string& dir) {
  app.add_option("DIR", dir, "the folder holding the project files (default: .)")
      ->check(CLI::Validator(CLI::ExistingDirectory).description(""))
      ->type_name("");
}

// `options` is what the app's options are bound to; it is copied out once parsing succeeded.
template <typename Options>
Parsed<Options> Parse(CLI::App& app, int argc, const char* const* argv, const Options& options,
                      std::string_view usage) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return HelpRequest{app.help()};
  } catch (const CLI::ParseError& error) {
    return UsageError{app.get_name() + ": " + error.what() + "; " + std::string(usage)};
  }
  return options;
}

}  // namespace fw::cli
