/*
 * Checks the low-level helpers the rest builds on: parsing whole numbers, converting between
 * Windows-1252 and UTF-8, reading bytes within bounds, and reading and replacing files. The first
 * groups are pure functions checked by value. The file tests work in a scratch folder and look at
 * its names as well as its contents, so a leftover temporary fails them. Reading has three
 * outcomes kept apart throughout: the bytes, no such file, or an error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/byte_reader.h"
#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/file_size_limit.h"
#include "core/scratch_dir.h"
#include "core/whole_number.h"

namespace fw {
namespace {

TEST(WholeNumber, AcceptsSignedDecimalsInThe32BitRange) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int
  // before the minus is applied.
  for (const Case& c : {Case{"0", 0}, Case{"65535", 65535}, Case{"-1", -1}, Case{"+7", 7},
                        Case{"2147483647", 2147483647}, Case{"-2147483648", -2147483647 - 1}}) {
    const auto v = ParseWholeNumber(c.text);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
}

TEST(WholeNumber, RefusesAnythingElseNamingTheText) {
  // No spaces are trimmed, one sign at most is taken, and 2147483648 is one past the top of the
  // range.
  for (const char* text :
       {"", "-", "+", "X", "1X", " 1", "1 ", "2147483648", "+-1", "--1", "1.5"}) {
    const auto v = ParseWholeNumber(text);
    ASSERT_FALSE(v) << text;
    EXPECT_EQ(v.error().text, std::string("'") + text + "' is not a valid integer value");
  }
}

TEST(WholeNumber, KeepsTheLow16Bits) {
  EXPECT_EQ(Low16(-1), 65535);
  EXPECT_EQ(Low16(65536 + 5), 5);
}

TEST(Cp1252, RoundTripsEveryByteButTheEndOfText) {
  std::string all;
  for (int b = 1; b < 256; ++b) {
    // Byte 26 marks the end of text and is refused on the way back. The five bytes Windows-1252
    // leaves undefined, such as 0x81, stay in and must survive too.
    if (b != 26) all += static_cast<char>(b);
  }
  const auto back = Utf8ToCp1252(Cp1252ToUtf8(all));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, all);
  EXPECT_EQ(Cp1252ToUtf8("\x80\xE9"), "\u20AC\u00E9");
}

TEST(Cp1252, RefusesWhatTheFilesCannotHold) {
  EXPECT_FALSE(Utf8ToCp1252("snow \u2603"));
  EXPECT_FALSE(Utf8ToCp1252("a\x1A"));
  EXPECT_FALSE(Utf8ToCp1252("\xC3"));  // cut-off sequence
  // Longer forms than the shortest, which would slip a "/" or an "e" past a check for it.
  for (const char* overlong : {"\xC0\xAF", "\xE0\x80\xAF", "\xF0\x80\x80\xAF", "\xC1\xA5"}) {
    // For instance 0xC1 0xA5 carries 1 * 64 + 37 = 101, the letter "e", which has a one-byte form;
    // the other three carry 47, "/".
    EXPECT_FALSE(Utf8ToCp1252(overlong)) << overlong;
  }
  EXPECT_FALSE(Utf8ToCp1252("\xED\xA0\x80"));  // a surrogate
  EXPECT_FALSE(IsStorableText("a\x1A"));
  EXPECT_TRUE(IsStorableText("caf\xE9"));
}

TEST(Cp1252, FoldsTheCaseOfAsciiLettersOnly) {
  EXPECT_EQ(AsciiUpper('q'), 'Q');
  EXPECT_EQ(AsciiUpper('\xE9'), '\xE9');  // e acute keeps its case
  EXPECT_TRUE(EqualsIgnoringAsciiCase("nOuN", "Noun"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("caf\xE9", "CAF\xC9"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("An", "A"));
  // These two differ by 0x20, just as "A" and "a" do, so a comparison that merely ignored that bit
  // would call them equal.
  EXPECT_FALSE(EqualsIgnoringAsciiCase("[", "{"));  // not the same letter in two cases
}

TEST(ByteReader, NeverReadsPastTheEnd) {
  ByteReader in(std::string_view("\x01\x02\x03", 3));
  // The low byte comes first: 0x01 + 0x02 * 256 = 0x0201.
  EXPECT_EQ(in.U16(), 0x0201);
  // One byte is left, too few for this read. The failure must not consume it, as the next read
  // still gets 3.
  EXPECT_FALSE(in.U16());
  EXPECT_EQ(in.U8(), 3);
  EXPECT_FALSE(in.U8());
  EXPECT_FALSE(in.Bytes(1));
  EXPECT_TRUE(in.AtEnd());
  ByteReader text(std::string_view("ab", 2));
  // Without the end byte the read fails; it does not hand back "ab" as if it were complete.
  EXPECT_FALSE(text.UntilByte(26));
}

class FileIoTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture for each test, so no test sees another's files.
  testing::ScratchDir dir_;
};

TEST_F(FileIoTest, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  const auto path = dir_ / "Project.Msg";
  ASSERT_TRUE(WriteFileAtomic(path, "old contents"));
  ASSERT_TRUE(WriteFileAtomic(path, "new", false));
  EXPECT_EQ(**ReadWholeFile(path), "new");
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"Project.Msg"});
  // A missing file is a successful read that holds no value, which is why the outer result is
  // dereferenced first.
  EXPECT_FALSE(ReadWholeFile(dir_ / "missing")->has_value());
}

TEST_F(FileIoTest, AtomicWriteKeepsThePermissionsOfTheFileItReplaces) {
  const auto path = dir_ / "Project.Loc";
  ASSERT_TRUE(WriteFileAtomic(path, "a"));
  const auto fresh = std::filesystem::status(path).permissions();
  // A new file is as readable as any other new file, not owner-only like a bare temporary.
  EXPECT_NE(fresh & std::filesystem::perms::owner_write, std::filesystem::perms::none);
  // Owner read and write alone, 0600, is what mkstemp gives its file.
  EXPECT_NE(fresh, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // 0640 differs from the mode checked just above, so the next write has to carry it over from the
  // old file.
  std::filesystem::permissions(path, std::filesystem::perms(0640));
  ASSERT_TRUE(WriteFileAtomic(path, "b"));
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
}

TEST_F(FileIoTest, AFailedWriteLeavesTheOldFileWholeAndNoTemporary) {
  const auto path = dir_ / "Project.Tab";
  ASSERT_TRUE(WriteFileAtomic(path, "old"));
  Status s;
  {
    // The limit covers this one write, 1000 bytes against 100; the status is declared outside the
    // block to outlive it.
    testing::FileSizeLimit disk_full(100);
    s = WriteFileAtomic(path, std::string(1000, 'n'));
  }
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().text.find("Cannot write Project.Tab"), std::string::npos) << s.error().text;
  EXPECT_EQ(dir_.Read("Project.Tab"), "old");
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"Project.Tab"});
}

TEST_F(FileIoTest, AtomicWriteIntoAMissingFolderFails) {
  const Status s = WriteFileAtomic(dir_ / "nope" / "Project.Msg", "x");
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().text.find("Project.Msg"), std::string::npos);
}

TEST_F(FileIoTest, AFolderInPlaceOfAFileIsAReadErrorNotAnEmptyFile) {
  std::filesystem::create_directory(dir_ / "Project.Obj");
  const auto bytes = ReadWholeFile(dir_ / "Project.Obj");
  ASSERT_FALSE(bytes);
  EXPECT_NE(bytes.error().text.find("Project.Obj"), std::string::npos);
}

TEST_F(FileIoTest, ReadsEveryByteOfALargeFile) {
  std::string big(300000, '\0');
  // The pattern runs through all 256 byte values, zero and 26 included, before repeating. 300000
  // is 1171 * 256 + 224, so the last block of a power-of-two buffer of 256 bytes or more is a
  // partial one.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  dir_.Write("big", big);
  EXPECT_EQ(**ReadWholeFile(dir_ / "big"), big);
}

TEST_F(FileIoTest, DamagedCopiesNeverOverwriteAnEarlierOne) {
  const auto path = dir_ / "Project.Loc";
  ASSERT_TRUE(WriteFileAtomic(path, "first"));
  // The first copy takes the plain suffix and later ones count from 1. The path is written anew
  // before each call, so every copy holds different text and an overwritten one would show below.
  EXPECT_EQ(KeepDamagedCopy(path)->filename(), "Project.Loc.damaged");
  ASSERT_TRUE(WriteFileAtomic(path, "second"));
  EXPECT_EQ(KeepDamagedCopy(path)->filename(), "Project.Loc.damaged.1");
  ASSERT_TRUE(WriteFileAtomic(path, "third"));
  EXPECT_EQ(KeepDamagedCopy(path)->filename(), "Project.Loc.damaged.2");
  EXPECT_EQ(dir_.Read("Project.Loc.damaged"), "first");
  EXPECT_EQ(dir_.Read("Project.Loc.damaged.1"), "second");
  EXPECT_EQ(dir_.Read("Project.Loc.damaged.2"), "third");
}

}  // namespace
}  // namespace fw
