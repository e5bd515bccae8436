// Runs the scripted editing session on a project folder with its journal, printing the number
// of steps done after each one, until it is killed: the other half of the kill trials.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "core/file_layer.h"
#include "core/prompter.h"
#include "history/journal_place.h"
#include "scripted_session.h"

namespace {

class Silent final : public fw::Prompter {
 public:
  fw::Answer Show(const fw::MessageBox&) override { return fw::Answer::kOk; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::filesystem::path dir = argv[1];
  const std::size_t steps = std::strtoul(argv[2], nullptr, 10);
  fw::Project project(dir);
  Silent prompter;
  for (std::size_t f = 0; f < fw::kProjectFileCount; ++f) {
    if (!project.Load(static_cast<fw::ProjectFile>(f), prompter)) return 1;
  }
  fw::EditHistory history(project);
  auto journal = fw::Journal::Start(fw::SystemFileLayer(), fw::PlacesFor(dir, {}), project, history,
                                    std::chrono::system_clock::now());
  if (!journal) return 1;
  history.AddListener(*journal);
  for (std::size_t n = 0; n < steps; ++n) {
    fw::testing::ScriptedStep(n, project, history, &*journal);
    std::printf("%zu\n", n + 1);
    std::fflush(stdout);
  }
  // Killed while it waits, as a session is whose author has stopped typing.
  std::this_thread::sleep_for(std::chrono::hours(1));
  return 0;
}
