#pragma once

// What the command-line programs share of their command lines: --help and --version, the exit
// statuses every --help documents, the folder argument, "-" for the standard streams, and parsing
// into options, a text to print or a one-line usage error.

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#ifndef FW_VERSION
#error "FW_VERSION comes from the build (the fw_command_line library)"
#endif

namespace fw::cli {

// The exit statuses of every program: done, failed or found faults, wrongly called.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// "-" names the standard input where a file is read, the standard output where one is written.
inline constexpr std::string_view kStandardStream = "-";
inline bool IsStandardStream(std::string_view path) { return path == kStandardStream; }

// The first line of --version: the program's name and the project's version.
inline std::string VersionLine(std::string_view program) {
  return std::string(program) + " " + FW_VERSION;
}

// The text closing every --help: what the statuses 0 and 1 mean for this program.
inline std::string ExitStatusText(std::string_view ok, std::string_view failed) {
  return "Exit status:\n  0  " + std::string(ok) + "\n  1  " + std::string(failed) +
         "\n  2  usage error: an unknown option, a missing or bad argument\n";
}

// Gives the app --version and the exit statuses at the end of its help.
inline void Describe(CLI::App& app, std::string_view ok, std::string_view failed) {
  app.set_version_flag("--version", VersionLine(app.get_name()), "print the version and exit");
  app.footer(ExitStatusText(ok, failed));
}

struct HelpRequest {
  std::string text;  // the help or the version, to print on the standard output
};
struct UsageError {
  std::string line;  // one line, to print on the standard error
};
template <typename Options>
using Parsed = std::variant<Options, HelpRequest, UsageError>;

inline void AddFolderArgument(CLI::App& app, std::string& dir) {
  app.add_option("DIR", dir, "the folder holding the project files (default: .)")
      ->check(CLI::Validator(CLI::ExistingDirectory).description(""))
      ->type_name("");
}

// A check that `value` is one of `names`; its failure says which names there are.
inline CLI::Validator OneOf(std::string what, std::vector<std::string> names) {
  std::string listed;
  for (std::size_t i = 0; i < names.size(); ++i) {
    listed += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  }
  return CLI::Validator(
      [what = std::move(what), names = std::move(names), listed](std::string& value) {
        for (const std::string& name : names) {
          if (value == name) return std::string();
        }
        return "no " + what + " '" + value + "'; the " + what + "s are " + listed;
      },
      "");
}

// A check that the value is a whole number from `least` to `most`, in decimal digits; its
// failure says so, where the library's own would say "Could not convert" or name only the range.
inline CLI::Validator WholeNumber(std::uint64_t least, std::uint64_t most) {
  return CLI::Validator(
      [least, most](std::string& value) {
        std::uint64_t n = 0;
        const char* const end = value.data() + value.size();
        const auto [stop, error] = std::from_chars(value.data(), end, n);
        const bool digits = !value.empty() && value.front() != '-' && value.front() != '+';
        if (digits && error == std::errc() && stop == end && n >= least && n <= most) {
          return std::string();
        }
        return "'" + value + "' is not a whole number from " + std::to_string(least) + " to " +
               std::to_string(most);
      },
      "");
}

// `options` is what the app's options are bound to; it is copied out once parsing succeeded.
template <typename Options>
Parsed<Options> Parse(CLI::App& app, int argc, const char* const* argv, const Options& options,
                      std::string_view usage) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return HelpRequest{app.help()};
  } catch (const CLI::CallForVersion& version) {
    return HelpRequest{std::string(version.what()) + "\n"};
  } catch (const CLI::ParseError& error) {
    return UsageError{app.get_name() + ": " + error.what() + "; " + std::string(usage)};
  }
  return options;
}

// Prints a parse's text where it belongs and answers its exit status: the help and the version
// on the standard output (0), a usage error on the standard error (2); nothing for options.
template <typename Options>
std::optional<int> EndWith(const Parsed<Options>& parsed) {
  if (const auto* help = std::get_if<HelpRequest>(&parsed)) {
    std::cout << help->text;
    return kExitOk;
  }
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    std::cerr << error->line << "\n";
    return kExitUsage;
  }
  return std::nullopt;
}

// For a program that acts on its options at once: prints the help, the version or the usage
// error and answers the exit status when the run ends here, nothing when it goes on.
inline std::optional<int> ParseOrEnd(CLI::App& app, int argc, const char* const* argv,
                                     std::string_view usage) {
  struct None {};
  return EndWith(Parse(app, argc, argv, None{}, usage));
}

}  // namespace fw::cli
