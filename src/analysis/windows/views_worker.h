#pragma once

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

#include "analysis/finding.h"
#include "analysis/pane_views.h"
#include "database/change_set.h"
#include "database/project.h"

namespace fw::qt {

// Keeps the workbench's index, problems and map in step with the project on a thread of its own,
// so that the GUI thread only shows what is made. The thread owns a replica of the project
// (FollowedViews) that each edit's change set is applied to; the three views are then brought up
// to date side by side and handed back. Edits that come while it works are taken together, so
// that it never falls behind; each answer carries the serial of the last edit it includes.
class ViewsWorker final : public QObject {
  Q_OBJECT

 public:
  explicit ViewsWorker(QObject* parent = nullptr);
  ~ViewsWorker() override;

  // Starts over from the project as it stands: the worker copies it while the caller goes on
  // reading it, and nothing may change it until FinishSeed.
  void StartSeed(const Project& project);
  // Waits for the copy. `made` are views of that same state the worker need not make again;
  // the missing ones it makes and hands back as of `serial`.
  void FinishSeed(PaneViews made, ProblemInputs inputs, std::uint64_t serial);
  // One edit's changes, with what the editors report at that moment.
  void Follow(ChangeSet changes, ProblemInputs inputs, std::uint64_t serial);
  // Views no longer shown, let go on the worker's thread: a maximal project's million findings
  // take longer to free than the GUI thread may be busy.
  void Discard(PaneViews views);
  // Whether StartSeed ever ran.
  bool Seeded() const { return seeded_; }

  // Called on the GUI thread with views of the project as of `serial`.
  std::function<void(std::uint64_t serial, const PaneViews& views)> on_views;

 private:
  struct Seed {
    const Project* project;
    std::shared_ptr<std::promise<void>> copied;
  };
  struct Adopt {
    PaneViews made;
    ProblemInputs inputs;
    std::uint64_t serial;
  };
  struct Changes {
    ChangeSet changes;
    ProblemInputs inputs;
    std::uint64_t serial;
  };
  using Command = std::variant<Seed, Adopt, Changes, PaneViews>;

  void Post(Command command);
  void Run(std::stop_token stop);
  // Does the commands taken at once; answers whether they ask for views.
  bool Take(std::deque<Command>& commands);
  void Make();

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Command> commands_;  // under mutex_
  std::future<void> copied_;
  bool seeded_ = false;
  // The thread's own state.
  std::unique_ptr<FollowedViews> views_;
  ProblemInputs inputs_;
  std::uint64_t serial_ = 0;
  bool adopting_ = false;  // between a seed and the views the caller made of it
  std::jthread thread_;    // last: stopped and joined first
};

}  // namespace fw::qt
