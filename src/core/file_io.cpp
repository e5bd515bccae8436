#include "core/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fw {
namespace {

std::string SystemError(const std::string& what, const std::filesystem::path& path, int err) {
  return what + " " + path.filename().string() + ": " + std::strerror(err);
}

Status WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(std::strerror(errno));
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

}  // namespace

bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

std::expected<std::optional<std::string>, Error> ReadWholeFile(const std::filesystem::path& path) {
  if (!FileExists(path)) return std::optional<std::string>{};
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(SystemError("Cannot open", path, errno));
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Fail(SystemError("Cannot read", path, errno));
  return std::optional<std::string>(std::move(bytes));
}

Status WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, bool flush) {
  std::string temp = path.string() + ".tmp-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return Fail(SystemError("Cannot create a temporary file for", path, errno));
  Status written = WriteAll(fd, bytes);
  if (written && flush && ::fsync(fd) != 0) written = Fail(std::strerror(errno));
  if (::close(fd) != 0 && written) written = Fail(std::strerror(errno));
  if (written && ::rename(temp.c_str(), path.c_str()) != 0) written = Fail(std::strerror(errno));
  if (!written) {
    ::unlink(temp.c_str());
    return Fail("Cannot write " + path.filename().string() + ": " + written.error().text);
  }
  return {};
}

std::filesystem::path FreeDamagedName(const std::filesystem::path& path) {
  std::filesystem::path candidate = path.string() + ".damaged";
  for (int n = 1; FileExists(candidate); ++n) {
    candidate = path.string() + ".damaged." + std::to_string(n);
  }
  return candidate;
}

std::expected<std::filesystem::path, Error> KeepDamagedCopy(const std::filesystem::path& path) {
  const std::filesystem::path target = FreeDamagedName(path);
  std::error_code ec;
  std::filesystem::copy_file(path, target, std::filesystem::copy_options::none, ec);
  if (ec) return Fail("Cannot keep the damaged " + path.filename().string() + ": " + ec.message());
  return target;
}

}  // namespace fw
