// Damaged and hand-edited files: each loads what it can and says clearly what it could not.
#include <gtest/gtest.h>

#include <string>

#include "database/action_tables.h"
#include "database/bytes.h"
#include "database/condacts.h"
#include "database/game_settings.h"
#include "database/int_messages.h"
#include "database/locations.h"
#include "database/messages.h"
#include "database/objects.h"
#include "database/vocabulary.h"

namespace fw {
namespace {

using testing::Bytes;
using testing::Le;

// One object record with the given name, present text, property bytes and description length
// field; the description bytes that follow are `described` characters and a zero byte.
std::string RawObject(Id number, const std::string& name, const std::string& present, int container,
                      int wearable, int invisible, Id length, std::size_t described) {
  // The length field and the number of description bytes are given apart so that a record can
  // promise more than it holds. The five values 1 to 5 are fillers that the tests expect back
  // unchanged from Serialize.
  return Le(number) + name + "\x1A" + present + "\x1A" + Le(1) + Le(2) + Le(3) + Le(4) + Le(5) +
         Bytes({container, wearable, invisible}) + Le(length) + std::string(described, 'x') +
         Bytes({0});
}

TEST(BadInput, EmptyFilesAreEmptyCollections) {
  EXPECT_TRUE(GameMessages().Parse(""));
  EXPECT_TRUE(Locations().Parse(""));
  EXPECT_TRUE(MGameObject().Parse(""));
  ActionTables tables;
  EXPECT_TRUE(tables.Parse(""));
  EXPECT_EQ(tables.GetTableCount(), 0u);
  EXPECT_EQ(tables.CurrentTable, 0);
  MGameIntMessage int_messages;
  EXPECT_TRUE(int_messages.Parse("").status);
  EXPECT_EQ(int_messages.Count(), 0u);  // an existing empty file gets no defaults
  EXPECT_TRUE(Vocabulary().Parse(""));
  GameSettings settings;
  EXPECT_FALSE(ParseSettings("", settings));  // the settings file must hold its three words
}

// What was read before the bad line stays loaded, and nothing after it is read: message 1 is kept,
// and the well-formed third line is not. The error quotes the offending text and counts lines from
// 1.
TEST(BadInput, ANonNumberInATextFileEndsTheLoadNamingTheField) {
  MGameIntMessage int_messages;
  const IntMessageLoad load = int_messages.Parse("1 first\r\n2x second\r\n3 third\r\n");
  ASSERT_FALSE(load.status);
  EXPECT_NE(load.status.error().text.find("'2x' is not a valid integer value"), std::string::npos);
  EXPECT_NE(load.status.error().text.find("line 2"), std::string::npos);
  EXPECT_EQ(int_messages.Count(), 1u);
  EXPECT_EQ(int_messages.GetMessageText(1), "first");

  Vocabulary vocabulary;
  const Status s = vocabulary.Parse("GET 5 Verb\r\nTAKE five Verb\r\nDROP 6 Verb\r\n");
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().text.find("'five' is not a valid integer value"), std::string::npos);
  EXPECT_NE(s.error().text.find("Project.Vocabulary.FBW"), std::string::npos);
  ASSERT_EQ(vocabulary.Count(), 1u);
  EXPECT_EQ(vocabulary.At(0).text, "GET");
}

// Unlike the vocabulary, which skips blank lines, this format takes an empty line as a record
// whose number is the empty text, so the load ends there with message 1 kept.
TEST(BadInput, AnEmptyIntMessageLineIsNotANumber) {
  MGameIntMessage int_messages;
  const IntMessageLoad load = int_messages.Parse("1 a\r\n\r\n2 b\r\n");
  ASSERT_FALSE(load.status);
  EXPECT_NE(load.status.error().text.find("'' is not a valid integer value"), std::string::npos);
  EXPECT_EQ(int_messages.Count(), 1u);
}

TEST(BadInput, IntMessageNumbersKeepTheirLow16Bits) {
  MGameIntMessage int_messages;
  // 65537 is 65536 + 1, so its low 16 bits are 1.
  ASSERT_TRUE(int_messages.Parse("65537 wrapped\r\n").status);
  EXPECT_EQ(int_messages.GetMessageText(1), "wrapped");
}

// The cut applies to the stored text only. The reader still goes on to the 0x1A that ends each
// field, otherwise the 10 and 20 surplus characters would be taken for the fields that follow and
// the record would not save as expected.
TEST(BadInput, OverLongObjectNamesAreCutToTheirLimits) {
  MGameObject objects;
  ASSERT_TRUE(
      objects.Parse(RawObject(1, std::string(60, 'n'), std::string(120, 'p'), 0, 0, 0, 2, 2)));
  const GameObject* o = objects.ObjectByNumber(1);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->ShortName, std::string(50, 'n'));
  EXPECT_EQ(o->Present, std::string(100, 'p'));
  EXPECT_EQ(objects.Serialize(),
            RawObject(1, std::string(50, 'n'), std::string(100, 'p'), 0, 0, 0, 2, 2));
}

// Only the exact value 1 means true. The bytes 2, 1, 255 load as false, true, false and are saved
// as 0, 1, 0, so saving such a file does not give back its old bytes.
TEST(BadInput, PropertyBytesOtherThanOneReadAsFalseAndSaveAsZero) {
  MGameObject objects;
  ASSERT_TRUE(objects.Parse(RawObject(1, "A", "", 2, 1, 255, 0, 0)));
  const GameObject* o = objects.ObjectByNumber(1);
  ASSERT_NE(o, nullptr);
  EXPECT_FALSE(o->Container);
  EXPECT_TRUE(o->Wearable);
  EXPECT_FALSE(o->Invisible);
  EXPECT_EQ(objects.Serialize(), RawObject(1, "A", "", 0, 1, 0, 0, 0));
}

TEST(BadInput, ADescriptionLongerThanTheEditorAllowsIsDamage) {
  const std::string good = RawObject(1, "A", "", 0, 0, 0, 32000, 32000);
  MGameObject limit;
  ASSERT_TRUE(limit.Parse(good));
  EXPECT_EQ(limit.ObjectByNumber(1)->DescLength(), 32000);

  // A length beyond 32000 is refused even when the bytes are there, and the load stops.
  MGameObject objects;
  // The second record does hold its 32001 bytes, so only the limit can refuse it. The first object
  // stays loaded, and the third is never reached, although it is well formed.
  const Status s = objects.Parse(good + RawObject(2, "B", "", 0, 0, 0, 32001, 32001) +
                                 RawObject(3, "C", "", 0, 0, 0, 1, 1));
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().text.find("32001"), std::string::npos);
  EXPECT_NE(s.error().text.find("Project.Obj"), std::string::npos);
  EXPECT_EQ(objects.ObjectCount(), 1u);
  EXPECT_TRUE(objects.ObjectExists(1));

  MGameObject cut;  // the largest length with almost nothing after it
  // Only the closing zero byte follows the length, and the half-read object must not be added.
  EXPECT_FALSE(cut.Parse(RawObject(1, "A", "", 0, 0, 0, 65535, 0)));
  EXPECT_EQ(cut.ObjectCount(), 0u);
}

// The first record with a number wins. Objects are held in the order of their numbers, not of the
// file: 5, 2, 5 becomes 2, 5, so ObjectAt(0) is number 2.
TEST(BadInput, RepeatedObjectNumbersAreLeftOutAndCounted) {
  MGameObject objects;
  std::size_t dropped = 0;
  ASSERT_TRUE(objects.Parse(RawObject(5, "first", "", 0, 0, 0, 0, 0) +
                                RawObject(2, "two", "", 0, 0, 0, 0, 0) +
                                RawObject(5, "second", "", 0, 0, 0, 0, 0),
                            dropped));
  EXPECT_EQ(dropped, 1u);
  ASSERT_EQ(objects.ObjectCount(), 2u);
  EXPECT_EQ(objects.ObjectAt(0)->Number, 2);
  EXPECT_EQ(objects.ObjectByNumber(5)->ShortName, "first");
}

TEST(BadInput, HugeCountsInATinyTableFileFailWithoutCrashing) {
  // Counts that promise far more than the file holds.
  for (const std::string& file :
       {Le(1) + Le(65535), Le(1) + Le(65535) + Le(1) + Le(2) + Le(65535),
        Le(1) + Le(1) + Le(1) + Le(2) + Le(65535) + Bytes({CodeOf("DROPALL"), 0})}) {
    // The first file ends right after the entry count, the second right after an item count, and
    // the third inside an item, with two of its five bytes present. A table that cannot be read to
    // its end is not added, not even with the entries already read.
    ActionTables tables;
    EXPECT_FALSE(tables.Parse(file));
    EXPECT_EQ(tables.GetTableCount(), 0u);
  }
}

TEST(BadInput, TableCountsBeyondTheLimitLeaveOutAndCountTheExtraRecords) {
  // 65535 entries in the file; the 35 beyond 65500 are dropped.
  std::string file = Le(4) + Le(65535);
  // Each entry is verb, noun and an item count of 0. The verb equals the entry's position, so the
  // check of entry 65499 shows that the first 65500 were kept and the surplus was taken off the
  // end.
  for (int e = 0; e < 65535; ++e) file += Le(static_cast<Id>(e)) + Le(0) + Le(0);
  // And one entry of 65502 items, two of them beyond the limit.
  file += Le(5) + Le(1) + Le(0) + Le(0) + Le(65502);
  for (int i = 0; i < 65502; ++i)
    file += Bytes({CodeOf("DROPALL")}) + Le(static_cast<Id>(i)) + Le(0);
  ActionTables tables;
  std::size_t dropped = 0;
  ASSERT_TRUE(tables.Parse(file, dropped));
  // 35 entries plus 2 items. Records beyond the limit must still be read past, or table 5 would
  // start at the wrong byte and the load would go astray.
  EXPECT_EQ(dropped, 37u);
  ASSERT_EQ(tables.GetEntryCount(4), 65500);
  EXPECT_EQ(tables.GetItemCount(5, 0), 65500);
  EXPECT_EQ(tables.GetEntryVerb(4, 65499), 65499);
}

TEST(BadInput, VocabularyLinesMissingFields) {
  // The type may be missing and the value may not. The last line also counts as a word although no
  // line end follows it.
  Vocabulary vocabulary;
  // One blank only: no type. Blank lines carry no word.
  ASSERT_TRUE(vocabulary.Parse("GET 5\r\n\r\nDROP 6 Verb"));
  ASSERT_EQ(vocabulary.Count(), 2u);
  EXPECT_EQ(vocabulary.At(0).type, kNoType);
  EXPECT_EQ(vocabulary.At(1).text, "DROP");
  // No blank at all: no value.
  EXPECT_FALSE(Vocabulary().Parse("GET\r\n"));
}

// A lone line feed, a lone carriage return and the end of the text each close a record, and none
// of them becomes part of the message.
TEST(BadInput, LineEndsOtherThanCrLfStillEndALine) {
  MGameIntMessage int_messages;
  ASSERT_TRUE(int_messages.Parse("1 unix\n2 old mac\r3 last without end").status);
  EXPECT_EQ(int_messages.GetMessageText(1), "unix");
  EXPECT_EQ(int_messages.GetMessageText(2), "old mac");
  EXPECT_EQ(int_messages.GetMessageText(3), "last without end");
}

}  // namespace
}  // namespace fw
