#pragma once

// What the command-line programs share of their command lines: the folder argument, and
// parsing into options, a help text or a one-line usage error.

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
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

// For a program that acts on its options at once: prints the help or the usage error and
// answers the exit status (0 or 2) when the run ends here, nothing when it goes on.
inline std::optional<int> ParseOrEnd(CLI::App& app, int argc, const char* const* argv,
                                     std::string_view usage) {
  struct None {};
  const auto parsed = Parse(app, argc, argv, None{}, usage);
  if (const auto* help = std::get_if<HelpRequest>(&parsed)) {
    std::cout << help->text;
    return 0;
  }
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    std::cerr << error->line << "\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace fw::cli
