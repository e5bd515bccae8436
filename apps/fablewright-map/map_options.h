#pragma once

#include <string>
#include <variant>

namespace fw::map {

enum class MapFormat { kDot, kSvg };

struct MapOptions {
  MapFormat format = MapFormat::kDot;
  bool objects = false;
  std::string dir = ".";
};

struct HelpRequest {
  std::string text;
};
struct UsageError {
  std::string line;
};
using ParsedCommand = std::variant<MapOptions, HelpRequest, UsageError>;

ParsedCommand ParseCommandLine(int argc, const char* const* argv);

}  // namespace fw::map
