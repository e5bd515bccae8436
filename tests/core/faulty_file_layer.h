#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

#include "core/file_layer.h"

namespace fw::testing {

// The system's file layer with a fault planted at one call (counted from 1). A failing call
// answers its errno and the calls after it go on; a stop is where a kill would have struck: that
// call and every later one do nothing, though open files are still closed, as the system would.
// A full disk lets `room` bytes through and then fails the write that goes beyond, part way.
class FaultyFileLayer final : public FileLayer {
 public:
  void FailAt(std::size_t call, int err) {
    fail_at_ = call;
    err_ = err;
  }
  void StopAt(std::size_t call) { stop_at_ = call; }
  void FillDiskAfter(std::size_t room) { room_ = room; }

  // The calls made, by name, in order.
  const std::vector<std::string>& calls() const { return calls_; }
  bool stopped() const { return stop_at_ != 0 && calls_.size() >= stop_at_; }

  int CreateTemp(std::string& pattern, int& fd) override {
    fd = -1;
    if (const int err = Fault("create")) return err;
    return real_.CreateTemp(pattern, fd);
  }
  int Write(int fd, std::string_view bytes, std::size_t& written) override {
    written = 0;
    if (const int err = Fault("write")) return err;
    if (room_ != kUnlimited) {
      if (room_ == 0) return ENOSPC;
      bytes = bytes.substr(0, room_);
    }
    const int err = real_.Write(fd, bytes, written);
    if (room_ != kUnlimited) room_ -= written;
    return err;
  }
  int SetMode(int fd, mode_t mode) override {
    if (const int err = Fault("mode")) return err;
    return real_.SetMode(fd, mode);
  }
  int Sync(int fd) override {
    if (const int err = Fault("sync")) return err;
    return real_.Sync(fd);
  }
  int Close(int fd) override {
    if (const int err = Fault("close")) {
      if (fd >= 0) ::close(fd);
      return err;
    }
    return real_.Close(fd);
  }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (const int err = Fault("rename")) return err;
    return real_.Rename(from, to);
  }
  int Link(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (const int err = Fault("link")) return err;
    return real_.Link(from, to);
  }
  int Remove(const std::filesystem::path& path) override {
    if (const int err = Fault("remove")) return err;
    return real_.Remove(path);
  }
  int RemoveUnlessInUse(const std::filesystem::path& path) override {
    if (const int err = Fault("remove unless in use")) return err;
    return real_.RemoveUnlessInUse(path);
  }

 private:
  static constexpr std::size_t kUnlimited = static_cast<std::size_t>(-1);

  int Fault(const char* name) {
    calls_.emplace_back(name);
    const std::size_t n = calls_.size();
    if (stop_at_ != 0 && n >= stop_at_) return EIO;
    if (n == fail_at_) return err_;
    return 0;
  }

  FileLayer& real_ = SystemFileLayer();
  std::size_t fail_at_ = 0;
  int err_ = 0;
  std::size_t stop_at_ = 0;
  std::size_t room_ = kUnlimited;
  std::vector<std::string> calls_;
};

}  // namespace fw::testing
