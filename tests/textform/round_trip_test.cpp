// Exporting a project and importing its text gives back its files byte for byte, and exporting
// the import gives back the text: the sample game, and files that are odd but load.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/file_io.h"
#include "core/scratch_dir.h"
#include "database/bytes.h"
#include "database/condacts.h"
#include "database/project.h"
#include "textform/text_fixture.h"

namespace fw {
namespace {

using testing::Bytes;
using testing::Le;
using testing::ScratchDir;

// Presence is compared as well as bytes. The outer result of the read says whether reading worked
// and the inner one whether there was a file, so an original that is absent must be absent from
// the copy too. A failed ASSERT leaves this function but not its caller.
void ExpectSameFiles(const std::filesystem::path& from, const ScratchDir& to) {
  for (const Section& s : kSections) {
    const auto original = ReadWholeFile(from / FileName(s.file));
    ASSERT_TRUE(original);
    ASSERT_EQ(original->has_value(), to.Has(FileName(s.file))) << FileName(s.file);
    if (original->has_value()) {
      EXPECT_EQ(**original, to.Read(FileName(s.file))) << FileName(s.file);
    }
  }
}

// Both comparisons are needed. A detail that the export drops is missing from both texts, which
// then still agree; the comparison of the files shows the loss.
void ExpectRoundTrip(const std::filesystem::path& dir) {
  const std::string text = testing::ExportFolder(dir);
  ScratchDir copy;
  EXPECT_EQ(testing::ImportAndExportAgain(text, copy.path()), text);
  ExpectSameFiles(dir, copy);
}

TEST(RoundTripTest, SampleGame) { ExpectRoundTrip(FW_SAMPLE_DIR); }

// Lays out a location record: the number, the text closed by 0x1A, then 14 exits. The text goes in
// raw, so it must not hold 0x1A itself. An empty list of exits gives 14 zeros.
std::string Location(Id number, std::string_view text, std::array<Id, 14> exits) {
  std::string out = Le(number) + std::string(text) + "\x1A";
  for (Id e : exits) out += Le(e);
  return out;
}

// The name and the second text end at 0x1A, but the description is preceded by its length and may
// therefore hold 0x1A or zero bytes. The closing zero is not counted: a description of one blank
// is written as length 1, the blank, then the zero.
std::string Object(Id number, std::string_view name, std::string_view present,
                   std::array<Id, 5> values, std::array<int, 3> flags, std::string_view desc) {
  std::string out = Le(number) + std::string(name) + "\x1A" + std::string(present) + "\x1A";
  for (Id v : values) out += Le(v);
  for (int f : flags) out += static_cast<char>(f);
  return out + Le(static_cast<Id>(desc.size())) + std::string(desc) + '\0';
}

// The count of items is taken from the list, so it cannot disagree with what follows. An empty
// list writes a count of 0 and nothing more.
std::string Entry(Id verb, Id noun, std::initializer_list<std::array<int, 3>> items) {
  std::string out = Le(verb) + Le(noun) + Le(static_cast<Id>(items.size()));
  for (const auto& [code, d1, d2] : items) {
    out += static_cast<char>(code);
    out += Le(static_cast<Id>(d1)) + Le(static_cast<Id>(d2));
  }
  return out;
}

std::string AllHighBytes() {
  std::string out;
  // The counter is an int because a byte could not pass 0xFF, and the loop would not end.
  for (int b = 0x80; b <= 0xFF; ++b) out += static_cast<char>(b);
  return out;
}

// Everything the loaders take without complaint that the editors would not make: texts with
// line breaks of every kind, blanks at the edges, control and high bytes, quotes and
// backslashes; numbers 0 and 65535 and repeated ones where the collection allows them; words
// that cannot stand bare or that name two values; unknown codes and stray data.
void WriteOddProject(const ScratchDir& dir) {
  dir.Write("PROJECT.MSC", Le(65535) + Le(0) + Le(65500));
  // The length 10 given for message 3 is one more than the nine characters written, so the
  // literal's own closing zero becomes part of the text. Number 7 stands twice and both messages
  // must survive.
  dir.Write("Project.Msg", Le(0) + "\x1A" + Le(65535) + "  blank edges  \x1A" + Le(7) +
                               "one\r\ntwo\nlone LF\rlone CR\r\n\x1A" + Le(7) + AllHighBytes() +
                               "\x1A" + Le(3) + std::string("\"q\" \\ \t\x01\x7F", 10) + "\x1A" +
                               Le(4) + "\r\n\x1A");
  // Here the line end closes a text, so the 0x1A in message 10 is ordinary content.
  dir.Write("Project.Int", "0 \r\n5  two blanks  \r\n10 tab\there \x1A \"\x81\"\r\n65535 last\r\n");
  dir.Write("Project.Vocabulary.FBW",
            "GET 5 Verb\r\n 0 Noun\r\nODD\x81 65535 ERROR\r\nA\"B 7 Adjective\r\n123 9 Verb\r\n"
            "* 3 Noun\r\n# 4 Noun\r\n//X 8 Verb\r\nTWIN 20 Verb\r\nTWIN 21 Verb\r\nLAMP 30 Noun\r\n"
            "LAMP 31 Adjective\r\nCAF\xC9 40 Noun\r\nA:B 41 Noun\r\nTABLE 42 Verb\r\n"
            "SEARCH\xFF\xFF\xFF\xFF 43 Verb\r\n-REAT 44 Verb\r\n-5 45 Noun\r\n");
  dir.Write("Project.Loc",
            Location(0, "first\r\nsecond", {}) +
                Location(65535, " leading and trailing ",
                         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 65535}) +
                Location(65535, "", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  // As in the messages, the length 16 takes in the literal's closing zero after 15 written
  // characters.
  dir.Write("Project.Obj",
            Object(0, "", "", {0, 0, 0, 0, 0}, {0, 0, 0}, "") +
                Object(1, "name\r\nbroken", std::string(100, 'p'), {65511, 30, 31, 65535, 7},
                       {1, 0, 1}, std::string("nul\0 eot\x1A end\r\n", 16)) +
                Object(65535, std::string(50, 'n'), " p ", {65512, 20, 40, 1, 0}, {0, 1, 0}, " "));
  // A table is its number, its count of entries and the entries. The counts are written by hand
  // and must match: table 0 has none, and table 3 comes twice with four entries each time.
  dir.Write(
      "Project.Tab",
      Le(0) + Le(0) + Le(3) + Le(4) +
          Entry(0, 65535, {{CodeOf("AT"), 5, 0}, {CodeOf("MES"), 3, 0}, {CodeOf("DONE"), 0, 0}}) +
          Entry(
              65535, 0,
              {{200, 1, 2}, {0, 0, 0}, {CodeOf("DONE"), 5, 0}, {CodeOf("MES"), 3, 7}, {33, 0, 0}}) +
          Entry(5, 30, {}) +
          Entry(20, 3,
                {{CodeOf("LET"), 7, 300},
                 {CodeOf("ISAT"), 65535, 65512},
                 {CodeOf("ADJECT1"), 31, 0},
                 {CodeOf("TABLE"), 9, 0}}) +
          Le(3) + Le(4) + Entry(9, 41, {{CodeOf("DROPALL"), 0, 0}}) +
          Entry(42, 4, {{CodeOf("QUIT"), 0, 0}}) + Entry(43, 40, {{CodeOf("DONE"), 0, 0}}) +
          Entry(44, 45, {{CodeOf("DONE"), 0, 0}}));
}

TEST(RoundTripTest, OddButLoadableFiles) {
  ScratchDir dir;
  WriteOddProject(dir);
  ExpectRoundTrip(dir.path());
}

TEST(RoundTripTest, MissingFilesStayMissingAndEmptyFilesStayEmpty) {
  ScratchDir dir;
  dir.Write("Project.Msg", "");
  dir.Write("Project.Tab", "");
  const std::string text = testing::ExportFolder(dir.path());
  // The leading line break matters: without it the heading "internal messages" would match as
  // well. An empty file gives a heading with no records, an absent file gives no heading.
  EXPECT_NE(text.find("\nmessages\n"), std::string::npos);
  EXPECT_EQ(text.find("internal messages"), std::string::npos);
  ExpectRoundTrip(dir.path());
}

}  // namespace
}  // namespace fw
