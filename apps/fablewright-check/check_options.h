/*
 * Holds the check's options with their defaults, and the parse that fills them or answers with a
 * text to print.
 */
#pragma once

#include <string>

#include "common/command_line.h"

namespace fw::check {

struct CheckOptions {
  bool json = false;
  bool spelling = false;
  std::string language = "en_US";
  bool stats = false;
  std::string dir = ".";
};

using cli::HelpRequest;
using cli::UsageError;
using ParsedCommand = cli::Parsed<CheckOptions>;

// Ends usage errors that are one line, so it holds no line break.
inline constexpr const char* kUsage =
    "usage: fablewright-check [--json] [--spelling [--language LANG]] [--stats] [DIR]";

ParsedCommand ParseCommandLine(int argc, const char* const* argv);

}  // namespace fw::check
