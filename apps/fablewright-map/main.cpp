// fablewright-map [--format dot|svg] [--objects] [DIR]: the world map on standard output. It
// never writes in DIR.

#include <cstdio>
#include <string>
#include <variant>

#include "analysis/check_load.h"
#include "analysis/world_map.h"
#include "core/terminal_text.h"
#include "map_options.h"
#include "map_render.h"

int main(int argc, char** argv) {
  const fw::map::ParsedCommand command = fw::map::ParseCommandLine(argc, argv);
  if (const auto* help = std::get_if<fw::map::HelpRequest>(&command)) {
    std::fputs(help->text.c_str(), stdout);
    return 0;
  }
  if (const auto* usage = std::get_if<fw::map::UsageError>(&command)) {
    std::fprintf(stderr, "%s\n", usage->line.c_str());
    return 2;
  }
  const auto& options = std::get<fw::map::MapOptions>(command);
  const fw::LoadedProject loaded = fw::LoadForCheck(options.dir);
  // A file that could not be read whole leaves the map short of it: the map is still drawn from
  // what was read, and the run fails, as the check's does.
  int status = 0;
  for (const fw::Finding& f : loaded.findings) {
    if (f.record.kind == fw::RecordKind::kFile) {
      std::fprintf(stderr, "%s\n", fw::OneLineForTerminal(fw::FindingLine(f)).c_str());
      if (f.severity == fw::Severity::kError) status = 1;
    }
  }
  const fw::WorldMap map = fw::BuildWorldMap(*loaded.project, options.objects);
  if (options.format == fw::map::MapFormat::kDot) {
    const std::string dot = fw::map::RenderDot(map);
    std::fwrite(dot.data(), 1, dot.size(), stdout);
    return status;
  }
  const auto svg = fw::map::RenderSvg(map);
  if (!svg) {
    std::fprintf(stderr, "fablewright-map: %s\n", svg.error().text.c_str());
    return 1;
  }
  std::fwrite(svg->data(), 1, svg->size(), stdout);
  return status;
}
