/*
 * Commands reach one worker thread through a queue under a mutex, and finished views return as a
 * call queued to this object's own thread. The worker takes the whole queue at once, applies it in
 * order, and makes views at most once per batch. Until a seed has been taken there is no replica,
 * so other commands get no answer.
 */
#include "analysis/windows/views_worker.h"

#include <utility>

namespace fw::qt {

ViewsWorker::ViewsWorker(QObject* parent)
    : QObject(parent), thread_([this](std::stop_token stop) { Run(std::move(stop)); }) {}

ViewsWorker::~ViewsWorker() {
  thread_.request_stop();
  thread_.join();
}

void ViewsWorker::StartSeed(const Project& project) {
  auto copied = std::make_shared<std::promise<void>>();
  copied_ = copied->get_future();
  seeded_ = true;
  Post(Seed{&project, std::move(copied)});
}

void ViewsWorker::FinishSeed(PaneViews made, ProblemInputs inputs, std::uint64_t serial) {
  // The caller may change the project once this returns, so the replica must be built by then. The
  // future is invalid if no seed was started.
  if (copied_.valid()) copied_.wait();
  Post(Adopt{std::move(made), std::move(inputs), serial});
}

void ViewsWorker::Follow(ChangeSet changes, ProblemInputs inputs, std::uint64_t serial) {
  Post(Changes{std::move(changes), std::move(inputs), serial});
}

void ViewsWorker::Discard(PaneViews views) { Post(std::move(views)); }

void ViewsWorker::Post(Command command) {
  {
    const std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
  }
  wake_.notify_one();
}

void ViewsWorker::Run(std::stop_token stop) {
  while (true) {
    std::deque<Command> taken;
    {
      std::unique_lock lock(mutex_);
      // A stop request ends the wait, but the predicate's value is still returned: commands left
      // in the queue are worked off first, and the thread ends only when it is empty.
      if (!wake_.wait(lock, stop, [this] { return !commands_.empty(); })) return;
      taken.swap(commands_);
    }
    if (Take(taken)) Make();
  }
}

bool ViewsWorker::Take(std::deque<Command>& commands) {
  bool asked = false;
  // Changes with serials 5, 6 and 7 in one batch are all applied, then answered once as 7.
  // Discarded PaneViews match no branch and are freed with the batch, on this thread.
  for (Command& command : commands) {
    if (auto* seed = std::get_if<Seed>(&command)) {
      views_ = std::make_unique<FollowedViews>(*seed->project);
      seed->copied->set_value();
      adopting_ = true;
    } else if (auto* adopt = std::get_if<Adopt>(&command)) {
      if (views_) views_->Adopt(std::move(adopt->made));
      inputs_ = std::move(adopt->inputs);
      serial_ = adopt->serial;
      adopting_ = false;
      asked = true;
    } else if (auto* changes = std::get_if<Changes>(&command)) {
      if (views_) views_->Follow(std::move(changes->changes));
      inputs_ = std::move(changes->inputs);
      serial_ = changes->serial;
      asked = true;
    }
  }
  // Nothing is made between a seed and the views its caller made meanwhile; after that each
  // batch is answered, if only to say that the views stand as they were.
  return views_ && !adopting_ && asked;
}

// The check and the map are made beside the index; each reads the replica only.
void ViewsWorker::Make() {
  auto problems = std::async(std::launch::async, [this] { views_->UpdateProblems(inputs_); });
  auto map = std::async(std::launch::async, [this] { views_->UpdateMap(); });
  views_->UpdateIndex();
  problems.get();
  map.get();
  // The serial is captured by value because a later batch may change serial_ before the call is
  // delivered.
  QMetaObject::invokeMethod(
      this,
      [this, serial = serial_, views = views_->Views()] {
        if (on_views) on_views(serial, views);
      },
      Qt::QueuedConnection);
}

}  // namespace fw::qt
