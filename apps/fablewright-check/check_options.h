/*
 * Carries one check run's choices to main; the initial values stand for whatever the command line
 * leaves out.
 */
#pragma once

#include <string>

#include "common/command_line.h"

namespace fw::check {

struct CheckOptions {
  bool json = false;
  std::string dir = ".";
};

using cli::HelpRequest;
using cli::UsageError;
using ParsedCommand = cli::Parsed<CheckOptions>;

ParsedCommand ParseCommandLine(int argc, const char* const* argv);

}  // namespace fw::check
