// A program's output file: a pipe, a FIFO or a device in its place is written into as a stream
// and stays what it was; a plain file is replaced whole, as every save is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <string>

#include "core/file_io.h"
#include "core/scratch_dir.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

bool IsCharacterDevice(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

// Everything a reader gets from the FIFO until its writer closes it.
std::future<std::string> ReadAllOf(const fs::path& fifo) {
  return std::async(std::launch::async, [fifo] {
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
    std::string got;
    char chunk[4096];
    for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) got.append(chunk, n);
    ::close(fd);
    return got;
  });
}

TEST(OutputFile, AFifoOrAPipeIsWrittenIntoAndStaysOne) {
  testing::ScratchDir dir;
  const fs::path fifo = dir / "page.html";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string page(200000, 'p');  // more than a pipe holds at once
  auto got = ReadAllOf(fifo);
  ASSERT_TRUE(WriteOutputFile(fifo, page));
  EXPECT_EQ(got.get(), page);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"page.html"});

  // A pipe by its /dev/fd name, as a shell's >(...) gives it.
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  auto piped = std::async(std::launch::async, [read_end = ends[0]] {
    std::string text;
    char chunk[4096];
    for (ssize_t n; (n = ::read(read_end, chunk, sizeof chunk)) > 0;) text.append(chunk, n);
    ::close(read_end);
    return text;
  });
  const Status written = WriteOutputFile("/dev/fd/" + std::to_string(ends[1]), "through a pipe");
  ::close(ends[1]);
  EXPECT_TRUE(written) << written.error().text;
  EXPECT_EQ(piped.get(), "through a pipe");
}

TEST(OutputFile, ADeviceIsWrittenIntoAndItsErrorToldWhileItStaysADevice) {
  if (!IsCharacterDevice("/dev/full") || !IsCharacterDevice("/dev/null")) {
    GTEST_SKIP() << "no /dev/full and /dev/null here";
  }
  EXPECT_TRUE(WriteOutputFile("/dev/null", "nothing"));
  const Status full = WriteOutputFile("/dev/full", std::string(5000, 'x'));
  ASSERT_FALSE(full);
  EXPECT_EQ(full.error().text, "Cannot write /dev/full: No space left on device");
  EXPECT_TRUE(IsCharacterDevice("/dev/full"));
  EXPECT_TRUE(IsCharacterDevice("/dev/null"));
}

TEST(OutputFile, APlainFileIsReplacedWholeAndAFolderRefused) {
  testing::ScratchDir dir;
  dir.Write("page.html", "an old page, longer than the new one");
  ASSERT_TRUE(WriteOutputFile(dir / "page.html", "new"));
  EXPECT_EQ(dir.Read("page.html"), "new");
  ASSERT_TRUE(WriteOutputFile(dir / "fresh.html", "fresh"));
  EXPECT_EQ(dir.Read("fresh.html"), "fresh");
  fs::create_directory(dir / "folder.html");
  const Status folder = WriteOutputFile(dir / "folder.html", "x");
  ASSERT_FALSE(folder);
  EXPECT_EQ(folder.error().text,
            "Cannot write " + (dir / "folder.html").string() + ": it is a folder, not a file");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"folder.html", "fresh.html", "page.html"}));
}

}  // namespace
}  // namespace fw
