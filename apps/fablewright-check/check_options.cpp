/*
 * Binds the check's command line to a local CheckOptions; cli::Parse copies it out once parsing
 * succeeded, or answers the help, the version or a usage error instead.
 */
#include "check_options.h"

namespace fw::check {

ParsedCommand ParseCommandLine(int argc, const char* const* argv) {
  CheckOptions options;
  CLI::App app(
      "Checks a Fablewright project for references that point at nothing, places nobody can "
      "reach and records nothing uses.",
      "fablewright-check");
  // Takes the program's name for --version from the app, so the constructor must be given it.
  cli::Describe(app, "no errors (warnings and notes may be found)", "errors found");
  app.add_flag("--json", options.json, "print the findings as JSON");
  cli::AddFolderArgument(app, options.dir);
  return cli::Parse(app, argc, argv, options, "usage: fablewright-check [--json] [DIR]");
}

}  // namespace fw::check
