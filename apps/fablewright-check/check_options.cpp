/*
 * Turns the command line into the check's options, a help or version text, or a one-line usage
 * error. Each option is bound to a field of one local options object, so what the user leaves out
 * keeps its default from the struct. The shared parser copies that object into the result, and one
 * rule between two flags is applied afterwards.
 */
#include "check_options.h"

namespace fw::check {

ParsedCommand ParseCommandLine(int argc, const char* const* argv) {
  CheckOptions options;
  CLI::App app(
      "Checks a Fablewright project for references that point at nothing, places nobody can "
      "reach and records nothing uses; with --spelling, the spelling of every text the player "
      "reads too; with --stats, counts the project's words and records instead.",
      "fablewright-check");
  cli::Describe(app, "no errors (warnings and notes may be found)", "errors found");
  app.add_flag("--json", options.json, "print the findings, or the counts, as JSON");
  CLI::Option* spelling = app.add_flag(
      "--spelling", options.spelling,
      "check the spelling of the messages, internal messages, location texts and object texts "
      "with the Hunspell dictionary; words of the vocabulary and of the project's word list "
      "Project.Words.txt (one word a line) are known; each unknown word is a note with the "
      "dictionary's suggestions");
  // Given without --spelling this fails the parse. The name itself is not checked here: main finds
  // a missing dictionary when it opens the speller.
  app.add_option("--language", options.language,
                 "the dictionary of --spelling (default en_US), LANG.aff and LANG.dic in the "
                 "folders of DICPATH or in /usr/share/hunspell; one with no dictionary there is a "
                 "usage error")
      ->needs(spelling)
      ->option_text("LANG");
  app.add_flag("--stats", options.stats,
               "print, instead of the findings, the words and characters the player can read, in "
               "all and per collection, and the number of records of each kind");
  cli::AddFolderArgument(app, options.dir);
  ParsedCommand parsed = cli::Parse(app, argc, argv, options, kUsage);
  // Said here rather than by the library, whose help would then print the rule on each option.
  if (const auto* read = std::get_if<CheckOptions>(&parsed);
      read && read->spelling && read->stats) {
    // Only a successful parse gets here, as get_if gives null for a help text or an earlier usage
    // error: "--spelling --stats" parses, then becomes this error.
    return UsageError{std::string("fablewright-check: --spelling and --stats are not given "
                                  "together; ") +
                      kUsage};
  }
  return parsed;
}

}  // namespace fw::check
