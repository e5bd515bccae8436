// The journal in a real process killed with SIGKILL at random moments of an editing session:
// every edit completed before the kill is recovered, and the project comes back byte for byte
// as the session would have saved it.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "journal_session.h"
#include "scripted_session.h"

namespace fw {
namespace {

constexpr std::size_t kSteps = 400;
constexpr int kTrials = 25;

// The session's files after its first `steps` steps, made again without a journal.
testing::Files AfterSteps(const testing::ScratchDir& pristine, std::size_t steps) {
  Project p = testing::Loaded(pristine.path());
  EditHistory history(p);
  for (std::size_t n = 0; n < steps; ++n) testing::ScriptedStep(n, p, history, nullptr);
  return testing::FileBytes(p);
}

struct Killed {
  std::size_t steps_done = 0;  // the last step the session said it had done
};

// Runs the session on `dir` and kills it after `wait`, counted from its start or, with
// `after_first_step`, from the first step it says it has done, so that the kill falls inside the
// session however slow the machine is.
Killed RunAndKill(const std::filesystem::path& dir, std::chrono::microseconds wait,
                  bool after_first_step) {
  int out[2];
  EXPECT_EQ(pipe(out), 0);
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    execl(FW_JOURNAL_SESSION, FW_JOURNAL_SESSION, dir.c_str(), std::to_string(kSteps).c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string said;
  char buffer[4096];
  while (after_first_step && said.find('\n') == std::string::npos) {
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    said.append(buffer, static_cast<std::size_t>(n));
  }
  std::this_thread::sleep_for(wait);
  kill(child, SIGKILL);
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    said.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  Killed killed;
  const std::size_t last_line = said.rfind('\n', said.size() >= 2 ? said.size() - 2 : 0);
  if (!said.empty()) {
    killed.steps_done = std::stoul(said.substr(last_line == std::string::npos ? 0 : last_line + 1));
  }
  return killed;
}

TEST(JournalKillTest, EveryEditDoneBeforeAKillIsRecoveredExactly) {
  testing::ScratchDir pristine;
  testing::CopySample(pristine);
  std::mt19937 random(20270104);
  std::uniform_int_distribution<int> wait_us(0, 60000);
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE(trial);
    testing::ScratchDir dir;
    testing::CopySample(dir);
    // Every other trial is killed anywhere from its start on, its journal's beginning included.
    const bool inside = trial % 2 == 1;
    const Killed killed =
        RunAndKill(dir.path(), std::chrono::microseconds(wait_us(random)), inside);
    if (inside) {
      EXPECT_GE(killed.steps_done, 1u);
    }

    testing::Session session(dir);
    const auto recovered = session.RecoverLeft();
    if (!recovered) {
      // Killed before its journal had begun: there was nothing to lose.
      EXPECT_EQ(killed.steps_done, 0u) << recovered.error().text;
      continue;
    }
    const testing::Files now = testing::FileBytes(session.project);
    // The step under way at the kill may have reached the disk too.
    const bool exact = now == AfterSteps(pristine, killed.steps_done);
    const bool one_more =
        killed.steps_done < kSteps && now == AfterSteps(pristine, killed.steps_done + 1);
    EXPECT_TRUE(exact || one_more) << "after step " << killed.steps_done;
  }
}

}  // namespace
}  // namespace fw
