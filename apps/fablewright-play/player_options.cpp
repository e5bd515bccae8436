#include "player_options.h"

#include <CLI/CLI.hpp>

namespace fw::play {
namespace {

constexpr const char* kUsage =
    "usage: fablewright-play [--width N] [--seed N] [--trace FILE] [--record FILE] "
    "[--check FILE | --check-all] [DIR]";

}  // namespace

ParsedCommand ParseCommandLine(int argc, const char* const* argv) {
  PlayerOptions options;
  CLI::App app("Plays a Fablewright game in the terminal.", "fablewright-play");
  app.add_option(
         "--width", options.width,
         "wrap rows at N characters; 0 never wraps (default: 80, or the checked transcript's)")
      ->check(CLI::Range(0, 1000000))
      ->option_text("N");
  app.add_option("--seed", options.seed,
                 "draw chance and random numbers from a fixed seed (default with --check: the "
                 "transcript's)")
      ->option_text("N");
  app.add_option("--trace", options.trace, "write the debug trace to FILE ('-' = standard error)")
      ->option_text("FILE");
  app.add_option("--record", options.record, "write a transcript of the session to FILE")
      ->option_text("FILE");
  app.add_option("--check", options.check, "replay the transcript FILE and compare the output")
      ->option_text("FILE");
  app.add_flag("--check-all", options.check_all,
               "replay every transcript under DIR/Transcripts/ and list those that differ")
      ->excludes("--check", "--record");
  app.add_option("DIR", options.dir, "the folder holding the project files (default: .)")
      ->check(CLI::Validator(CLI::ExistingDirectory).description(""))
      ->type_name("");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return HelpRequest{app.help()};
  } catch (const CLI::ParseError& error) {
    return UsageError{std::string("fablewright-play: ") + error.what() + "; " + kUsage};
  }
  return options;
}

}  // namespace fw::play
