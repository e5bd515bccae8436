/*
 * Carries one map run's choices to main: with nothing given, the current folder as DOT, without
 * objects.
 */
#pragma once

#include <string>

#include "common/command_line.h"

namespace fw::map {

enum class MapFormat { kDot, kSvg };

struct MapOptions {
  MapFormat format = MapFormat::kDot;
  bool objects = false;
  std::string dir = ".";
};

using cli::HelpRequest;
using cli::UsageError;
using ParsedCommand = cli::Parsed<MapOptions>;

ParsedCommand ParseCommandLine(int argc, const char* const* argv);

}  // namespace fw::map
