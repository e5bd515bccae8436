// fablewright-play: plays a game's project files in the terminal, or replays a transcript.
#include <cstdio>
#include <variant>

#include "player.h"
#include "player_options.h"

int main(int argc, char** argv) {
  using namespace fw::play;
  const ParsedCommand command = ParseCommandLine(argc, argv);
  if (const auto* error = std::get_if<UsageError>(&command)) {
    std::fprintf(stderr, "%s\n", error->line.c_str());
    return kExitRefused;
  }
  if (const auto* help = std::get_if<HelpRequest>(&command)) {
    std::fputs(help->text.c_str(), stdout);
    return kExitOk;
  }
  // Written in blocks: the player flushes before it waits for input.
  std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
  return RunPlayer(std::get<PlayerOptions>(command), PlayerStreams{});
}
