/*
 * Binds the map's command line to a local MapOptions, which cli::Parse copies out on success.
 */
#include "map_options.h"

#include <map>

namespace fw::map {

ParsedCommand ParseCommandLine(int argc, const char* const* argv) {
  MapOptions options;
  CLI::App app("Draws the world map of a Fablewright project on standard output.",
               "fablewright-map");
  cli::Describe(app, "the map was written", "the map could not be drawn");
  const std::map<std::string, MapFormat> formats = {{"dot", MapFormat::kDot},
                                                    {"svg", MapFormat::kSvg}};
  // OneOf must see the word as typed: it refuses "png" with the list of formats, and "svg" goes on
  // to become the enum's value. The other way round it would meet a number and refuse that. A new
  // format belongs in both lists.
  app.add_option("--format", options.format, "dot (the graph, default) or svg (the drawing)")
      ->transform(CLI::CheckedTransformer(formats).description(""))
      ->transform(cli::OneOf("format", {"dot", "svg"}))  // runs first
      ->option_text("dot|svg");
  app.add_flag("--objects", options.objects, "list in each room the objects that start there");
  cli::AddFolderArgument(app, options.dir);
  return cli::Parse(app, argc, argv, options,
                    "usage: fablewright-map [--format dot|svg] [--objects] [DIR]");
}

}  // namespace fw::map
