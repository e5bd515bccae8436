/*
 * Declares the player's options with CLI11 and turns argv into options to play with, a help
 * request or a usage error. Each option is bound to a field of one local PlayerOptions, and its
 * limits and conflicts are declared beside it. Parsing comes last, once every option is known.
 */
#include "player_options.h"

#include "common/command_line.h"

namespace fw::play {
namespace {

constexpr const char* kUsage =
    "usage: fablewright-play [--width N] [--seed N] [--trace FILE] [--record FILE] "
    "[--check FILE | --check-all [--coverage[=json]]] [DIR]";

}  // namespace

ParsedCommand ParseCommandLine(int argc, const char* const* argv) {
  // An option that is not given leaves its field as it is here. An empty width or seed lets a
  // checked transcript's own setting stand, and an empty coverage means no report, while a bare
  // --coverage stores "text".
  PlayerOptions options;
  CLI::App app("Plays a Fablewright game in the terminal.", "fablewright-play");
  cli::Describe(app, "the game ended, or the replay matched the transcript",
                "the replay differed, the game cannot be played, or a file cannot be written "
                "(a transcript that cannot be read is a bad argument)");
  app.add_option(
         "--width", options.width,
         "wrap rows at N characters; 0 never wraps (default: 80, or the checked transcript's)")
      ->check(cli::WholeNumber(0, 1000000))
      ->option_text("N");
  // The upper bound, 4294967295, is the largest value the 32-bit seed field can hold.
  app.add_option("--seed", options.seed,
                 "draw chance and random numbers from a fixed seed (default with --check: the "
                 "transcript's)")
      ->check(cli::WholeNumber(0, UINT32_MAX))
      ->option_text("N");
  app.add_option("--trace", options.trace, "write the debug trace to FILE ('-' = standard error)")
      ->option_text("FILE");
  // The game itself goes to the standard output, so a transcript cannot go there too.
  app.add_option("--record", options.record, "write a transcript of the session to FILE")
      ->check(CLI::Validator(
          [](const std::string& file) {
            // For a CLI11 validator an empty string means the value is accepted; any other string
            // is the error message.
            return file == "-" ? std::string(
                                     "the game is written to the standard output; give a "
                                     "file for the transcript")
                               : std::string();
          },
          ""))
      ->option_text("FILE");
  app.add_option("--check", options.check,
                 "replay the transcript FILE (- is the standard input) and compare the output")
      ->option_text("FILE");
  // CLI11 looks up the names given to excludes() and needs() at once, so --check and --record must
  // be declared above this flag, and this flag above --coverage.
  app.add_flag("--check-all", options.check_all,
               "replay every transcript under DIR/Transcripts/ and list those that differ")
      ->excludes("--check", "--record");
  // A flag, so that "--coverage DIR" leaves DIR the folder; "--coverage=json" chooses the form.
  app.add_flag("--coverage{text}", options.coverage,
               "with --check-all, report what the transcripts reach and what they never do "
               "(=json for JSON)")
      ->check(CLI::IsMember({"text", "json"}))
      ->needs("--check-all");
  cli::AddFolderArgument(app, options.dir);
  // The app holds references into options, so the values land in this very object, and both must
  // live until the parse is done.
  return cli::Parse(app, argc, argv, options, kUsage);
}

}  // namespace fw::play
