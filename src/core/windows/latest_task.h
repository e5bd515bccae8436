#pragma once

#include <QMetaObject>
#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

namespace fw::qt {

// Work too long for the GUI thread, done on a thread of its own: only the newest request's
// result comes back, on the GUI thread; a request made while another runs replaces any that
// waits. Nothing comes back once this is gone.
template <typename Result>
class LatestTask final : public QObject {
 public:
  using Work = std::function<Result()>;
  using Done = std::function<void(Result)>;

  explicit LatestTask(QObject* parent = nullptr)
      : QObject(parent), thread_([this](std::stop_token stop) { Loop(stop); }) {}
  ~LatestTask() override {
    thread_.request_stop();
    wake_.notify_all();
  }

  void Run(Work work, Done done) {
    {
      const std::lock_guard lock(mutex_);
      waiting_ = Request{std::move(work), std::move(done), ++serial_};
    }
    wake_.notify_all();
  }

 private:
  struct Request {
    Work work;
    Done done;
    std::uint64_t serial = 0;
  };

  void Loop(std::stop_token stop) {
    while (true) {
      Request request;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, stop, [this] { return waiting_.has_value(); });
        if (stop.stop_requested()) return;
        request = std::move(*waiting_);
        waiting_.reset();
      }
      auto result = std::make_shared<Result>(request.work());
      QMetaObject::invokeMethod(
          this,
          [this, result, done = std::move(request.done), serial = request.serial] {
            if (serial == Newest()) done(std::move(*result));
          },
          Qt::QueuedConnection);
    }
  }
  std::uint64_t Newest() {
    const std::lock_guard lock(mutex_);
    return serial_;
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::optional<Request> waiting_;  // under mutex_
  std::uint64_t serial_ = 0;        // under mutex_
  std::jthread thread_;             // last: stopped and joined first
};

}  // namespace fw::qt
