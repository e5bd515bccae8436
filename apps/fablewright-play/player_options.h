#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "common/command_line.h"

namespace fw::play {

struct PlayerOptions {
  std::optional<int> width;  // 0 never wraps; 80, or a checked transcript's, when not given
  std::optional<std::uint32_t> seed;
  std::optional<std::string> trace;  // "-" is standard error
  std::optional<std::string> record;
  std::optional<std::string> check;
  bool check_all = false;  // every transcript under DIR/Transcripts/
  std::string coverage;    // with check_all: "text" or "json" for what they reach; empty for none
  std::string dir = ".";
};

// What the command line asked for: options to play with, the help or version text to print, or a
// one-line usage error.
using cli::HelpRequest;
using cli::UsageError;
using ParsedCommand = cli::Parsed<PlayerOptions>;

ParsedCommand ParseCommandLine(int argc, const char* const* argv);

}  // namespace fw::play
