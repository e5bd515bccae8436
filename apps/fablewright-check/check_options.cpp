#include "check_options.h"

#include <CLI/CLI.hpp>

namespace fw::check {
namespace {

constexpr const char* kUsage = "usage: fablewright-check [--json] [DIR]";

}  // namespace

ParsedCommand ParseCommandLine(int argc, const char* const* argv) {
  CheckOptions options;
  CLI::App app(
      "Checks a Fablewright project for references that point at nothing, places nobody can "
      "reach and records nothing uses. Exit status: 0 no errors, 1 errors, 2 usage error.",
      "fablewright-check");
  app.add_flag("--json", options.json, "print the findings as JSON");
  app.add_option("DIR", options.dir, "the folder holding the project files (default: .)")
      ->check(CLI::Validator(CLI::ExistingDirectory).description(""))
      ->type_name("");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return HelpRequest{app.help()};
  } catch (const CLI::ParseError& error) {
    return UsageError{std::string("fablewright-check: ") + error.what() + "; " + kUsage};
  }
  return options;
}

}  // namespace fw::check
