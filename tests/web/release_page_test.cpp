/*
 * Checks the SHA-256 function against known digests and the building of a single HTML page from a
 * project folder. The page tests work on a fresh copy of the sample project, so they may damage
 * its files. One test examines the page as text in memory; the other asks for it to be written to
 * disk under conditions that must be refused, then checks that the folder is as it was. A build
 * without the web player skips the first and still runs the second.
 */
#include "release_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/file_io.h"
#include "core/scratch_dir.h"
#include "sha256.h"
#include "web_assets.h"

namespace fw::release {
namespace {

namespace fs = std::filesystem;

// The high half of a byte comes first, so 0xE3 gives "e3" and 32 bytes give 64 digits.
std::string Hex(const std::array<std::uint8_t, 32>& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : digest) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

TEST(Sha256Test, KnownDigests) {
  // The lengths exercise the padding to blocks of 64 bytes: 56 bytes leave no room for the marker
  // and the 8-byte length, so a second block is needed, and 1000000 bytes fill 15625 blocks
  // exactly.
  const struct {
    std::string text;
    const char* digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Hex(Sha256(c.text)), c.digest) << c.text.size();
}

class ReleasePageTest : public ::testing::Test {
 protected:
  // Without options, fs::copy creates the target folder and copies the files directly inside the
  // source, not those in subfolders.
  void SetUp() override { fs::copy(FW_SAMPLE_DIR, dir_ / "project"); }
  // A folder of each test's own: the tests of this file run at the same time.
  fw::testing::ScratchDir dir_;
};

TEST_F(ReleasePageTest, PageCarriesTheGameAndNamesItsScriptInThePolicy) {
  if (!HasWebPlayer()) GTEST_SKIP() << "built without the web player";
  const auto page =
      MakeReleasePage(dir_ / "project", {.title = "A & B", .author = "C <D>", .blurb = "\"E\""});
  ASSERT_TRUE(page) << page.error().text;
  EXPECT_NE(page->find("<title>A &amp; B</title>"), std::string::npos);
  EXPECT_NE(page->find("<meta name=\"author\" content=\"C &lt;D&gt;\">"), std::string::npos);
  EXPECT_NE(page->find("<meta name=\"description\" content=\"&quot;E&quot;\">"), std::string::npos);
  // The game's digest, under which the page keeps the player's game: its files' SHA-256.
  const std::size_t game = page->find("data-game=\"");
  ASSERT_NE(game, std::string::npos);
  // The searched text is 11 characters long, so the slice starts at the digest. It takes 65
  // characters: 64 hex digits, then the closing quote as the first other character, at index 64.
  EXPECT_EQ(page->substr(game + 11, 65).find_first_not_of("0123456789abcdef"), 64u);
  EXPECT_NE(page->find("default-src 'none'; script-src 'sha256-"), std::string::npos);
  EXPECT_EQ(page->find("unsafe-inline"), std::string::npos);
  EXPECT_EQ(page->find("@FW_"), std::string::npos);
  EXPECT_NE(page->find("\"PROJECT.MSC\":\""), std::string::npos);
  EXPECT_LT(page->size(), 1500u * 1000u);
}

TEST_F(ReleasePageTest, RefusalsWriteNothing) {
  const fs::path project = dir_ / "project";
  const fs::path page = dir_ / "page.html";
  // The page would overwrite a project file.
  const auto loc = ReadWholeFile(project / "Project.Loc");
  ASSERT_TRUE(loc && loc->has_value());
  EXPECT_FALSE(WriteReleasePage(project, project / "Project.Loc"));
  const auto after = ReadWholeFile(project / "Project.Loc");
  ASSERT_TRUE(after && after->has_value());
  EXPECT_EQ(**after, **loc);
  // A locations file that ends inside a record does not load.
  { std::ofstream(project / "Project.Loc", std::ios::binary | std::ios::trunc) << "abc"; }
  // The stream above is a temporary, closed at the end of its statement, so the three bytes are on
  // disk before this call.
  const Status written = WriteReleasePage(project, page);
  ASSERT_FALSE(written);
  // Without the player the call must fail too, but perhaps for another reason, so the file's name
  // is not expected then.
  if (HasWebPlayer()) {
    EXPECT_NE(written.error().text.find("Project.Loc"), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(page));
  // The folder holds only what it held.
  std::size_t files = 0;
  // Adds 1 for each regular file; a file left behind in the project folder would make the count
  // eight.
  for (const auto& entry : fs::directory_iterator(project)) files += entry.is_regular_file();
  EXPECT_EQ(files, 7u);
}

}  // namespace
}  // namespace fw::release
