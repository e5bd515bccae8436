#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

#include "core/file_layer.h"

namespace fw::testing {

// The system's file layer (or another) with a fault planted at one call (counted from 1). A failing
// call answers its errno and the calls after it go on; a stop is where a kill would have struck:
// that call and every later one do nothing, though open files are still closed, as the system
// would. A full disk lets `room` bytes through and then fails the write that goes beyond, part way.
class FaultyFileLayer final : public FileLayer {
 public:
  FaultyFileLayer() = default;
  // The faults planted over another layer's calls.
  explicit FaultyFileLayer(FileLayer& real) : real_(real) {}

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
  int CreateNew(const std::filesystem::path& path, int& fd) override {
    fd = -1;
    if (const int err = Fault("create new")) return err;
    return real_.CreateNew(path, fd);
  }
  int OpenExisting(const std::filesystem::path& path, int& fd) override {
    fd = -1;
    if (const int err = Fault("open")) return err;
    return real_.OpenExisting(path, fd);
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
  int Truncate(int fd, off_t size) override {
    if (const int err = Fault("truncate")) return err;
    return real_.Truncate(fd, size);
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

// A folder that takes no new file, as a read-only or immutable one: creating a file there is
// refused (as root too, whom the permissions would not stop); a file that is there may still be
// written over, unless `files_too`. Other folders are as the system has them.
class RefusingFolderLayer final : public FileLayer {
 public:
  explicit RefusingFolderLayer(std::filesystem::path folder, bool files_too = false)
      : folder_(std::move(folder)), files_too_(files_too) {}

  int CreateTemp(std::string& pattern, int& fd) override {
    fd = -1;
    return In(pattern) ? EACCES : real_.CreateTemp(pattern, fd);
  }
  int CreateNew(const std::filesystem::path& path, int& fd) override {
    fd = -1;
    std::error_code ec;
    if (In(path))
      return std::filesystem::symlink_status(path, ec).type() ==
                     std::filesystem::file_type::not_found
                 ? EACCES
                 : EEXIST;
    return real_.CreateNew(path, fd);
  }
  int OpenExisting(const std::filesystem::path& path, int& fd) override {
    fd = -1;
    return files_too_ && In(path) ? EACCES : real_.OpenExisting(path, fd);
  }
  int Write(int fd, std::string_view bytes, std::size_t& written) override {
    return real_.Write(fd, bytes, written);
  }
  int SetMode(int fd, mode_t mode) override { return real_.SetMode(fd, mode); }
  int Truncate(int fd, off_t size) override { return real_.Truncate(fd, size); }
  int Sync(int fd) override { return real_.Sync(fd); }
  int Close(int fd) override { return real_.Close(fd); }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return In(to) ? EACCES : real_.Rename(from, to);
  }
  int Link(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return In(to) ? EACCES : real_.Link(from, to);
  }
  int Remove(const std::filesystem::path& path) override {
    return In(path) ? EACCES : real_.Remove(path);
  }
  int RemoveUnlessInUse(const std::filesystem::path& path) override {
    return In(path) ? EACCES : real_.RemoveUnlessInUse(path);
  }

 private:
  bool In(const std::filesystem::path& path) const { return path.parent_path() == folder_; }

  FileLayer& real_ = SystemFileLayer();
  std::filesystem::path folder_;
  bool files_too_;
};

}  // namespace fw::testing
