#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace fw::desktop {

// SIGTERM, SIGHUP and SIGINT, which would end the process and lose the author's work, are
// turned into a call on the window thread: the handler only writes to a pipe that the event
// loop watches.
class EndSignals {
 public:
  explicit EndSignals(std::function<void()> on_signal);
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  void Drain();

  std::function<void()> on_signal_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace fw::desktop
