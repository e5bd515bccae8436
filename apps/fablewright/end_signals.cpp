/*
 * Turns an end signal into a plain function call from the event loop. The handler writes one byte
 * to a pipe, the socket notifier sees the pipe become readable, and Drain empties it and runs the
 * callback. The pipe is file-wide because a signal handler is given no object, so only one
 * EndSignals may exist at a time.
 */
#include "end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace fw::desktop {
namespace {

constexpr std::array<int, 3> kEndSignals = {SIGTERM, SIGHUP, SIGINT};
int pipe_fds[2] = {-1, -1};

void OnEndSignal(int signal) {
  // write() may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  const char byte = static_cast<char>(signal);
  if (::write(pipe_fds[1], &byte, 1) < 0) {
    // The pipe is full: a byte is waiting already, and one is enough.
  }
  errno = saved;
}

void Handle(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kEndSignals) ::sigaction(signal, &action, nullptr);
}

}  // namespace

EndSignals::EndSignals(std::function<void()> on_signal) : on_signal_(std::move(on_signal)) {
  // Without a pipe, notifier_ stays null, the signals keep their former handling and the
  // destructor has nothing to undo.
  if (::pipe2(pipe_fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(pipe_fds[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Drain(); });
  Handle(&OnEndSignal);
}

EndSignals::~EndSignals() {
  if (!notifier_) return;
  // The default handling returns before the pipe closes, so the handler cannot write to a closed
  // descriptor.
  Handle(SIG_DFL);
  notifier_.reset();
  ::close(pipe_fds[0]);
  ::close(pipe_fds[1]);
  pipe_fds[0] = pipe_fds[1] = -1;
}

void EndSignals::Drain() {
  char bytes[64];
  // The read end does not block, so the loop ends once the pipe is empty; several waiting signals
  // make one call.
  while (::read(pipe_fds[0], bytes, sizeof bytes) > 0) {
  }
  if (on_signal_) on_signal_();
}

}  // namespace fw::desktop
