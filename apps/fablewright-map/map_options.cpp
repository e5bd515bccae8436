#include "map_options.h"

#include <CLI/CLI.hpp>
#include <map>

namespace fw::map {
namespace {

constexpr const char* kUsage = "usage: fablewright-map [--format dot|svg] [--objects] [DIR]";

}  // namespace

ParsedCommand ParseCommandLine(int argc, const char* const* argv) {
  MapOptions options;
  CLI::App app("Draws the world map of a Fablewright project on standard output.",
               "fablewright-map");
  const std::map<std::string, MapFormat> formats = {{"dot", MapFormat::kDot},
                                                    {"svg", MapFormat::kSvg}};
  app.add_option("--format", options.format, "dot (the graph, default) or svg (the drawing)")
      ->transform(CLI::CheckedTransformer(formats).description(""))
      ->option_text("dot|svg");
  app.add_flag("--objects", options.objects, "list in each room the objects that start there");
  app.add_option("DIR", options.dir, "the folder holding the project files (default: .)")
      ->check(CLI::Validator(CLI::ExistingDirectory).description(""))
      ->type_name("");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return HelpRequest{app.help()};
  } catch (const CLI::ParseError& error) {
    return UsageError{std::string("fablewright-map: ") + error.what() + "; " + kUsage};
  }
  return options;
}

}  // namespace fw::map
