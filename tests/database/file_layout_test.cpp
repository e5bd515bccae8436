// Every project file, byte for byte, and back again.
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
#include "database/text_lines.h"
#include "database/vocabulary.h"

namespace fw {
namespace {

using testing::Bytes;
using testing::Le;

// A record is the number in two bytes, low byte first, then the text and one 0x1A. 0x1234 becomes
// 34 12, and an empty text puts the end byte right behind the number. No length is stored, and a
// CR LF inside the text is written as it is.
TEST(MessagesFile, HoldsNumberTextAndEndOfText) {
  struct Case {
    Id number;
    std::string text;
    std::string bytes;
  };
  const Case cases[] = {
      {2, "Hello", Bytes({0x02, 0x00, 0x48, 0x65, 0x6C, 0x6C, 0x6F, 0x1A})},
      {7, "", Bytes({0x07, 0x00, 0x1A})},
      {0x1234, "a\r\nb", Bytes({0x34, 0x12, 'a', '\r', '\n', 'b', 0x1A})},
  };
  for (const Case& c : cases) {
    GameMessages messages;
    messages.Append({c.number, c.text});
    EXPECT_EQ(messages.Serialize(), c.bytes) << c.text;
    GameMessages back;
    // Parsing starts from the literal bytes and not from the output above, so matching mistakes in
    // writer and reader cannot cancel out.
    ASSERT_TRUE(back.Parse(c.bytes));
    ASSERT_EQ(back.Count(), 1u);
    EXPECT_EQ(back.At(0).number, c.number);
    EXPECT_EQ(back.At(0).text, c.text);
  }
  // The file has no header and no count, so an empty collection is an empty file.
  EXPECT_EQ(GameMessages().Serialize(), "");
}

// Message 9 stands before 3 and stays there: loading does not sort by number.
TEST(MessagesFile, LoadingKeepsTheOrderOfTheFile) {
  GameMessages messages;
  ASSERT_TRUE(messages.Parse(Le(9) + "b\x1A" + Le(3) + "a\x1A"));
  ASSERT_EQ(messages.Count(), 2u);
  EXPECT_EQ(messages.At(0).number, 9);
  EXPECT_EQ(messages.At(1).number, 3);
}

// 2 bytes of number, 22 of text, 1 end byte and 14 exits of 2 bytes make 53. Exit 0 is 7, written
// 07 00, and the other 13 exits are the 26 zero bytes.
TEST(LocationsFile, IsNumberTextEndAndFourteenExits) {
  MGameLocation room{3, "You are in a dark room", {}};
  room.Exits[0] = 7;
  Locations locations;
  locations.Append(room);
  std::string expected = Bytes({0x03, 0x00}) + "You are in a dark room" + Bytes({0x1A, 0x07, 0x00});
  expected += std::string(26, '\0');
  EXPECT_EQ(expected.size(), 53u);
  EXPECT_EQ(locations.Serialize(), expected);

  // Slot order and line breaks survive a round trip.
  MGameLocation other{65500, "Line one\r\nLine two", {}};
  // Each slot gets a value of its own, 1 to 14, so exchanged exits would show.
  for (int slot = 0; slot < kExitCount; ++slot)
    other.Exits[static_cast<std::size_t>(slot)] = static_cast<Id>(slot + 1);
  locations.Append(other);
  Locations back;
  ASSERT_TRUE(back.Parse(locations.Serialize()));
  ASSERT_EQ(back.Count(), 2u);
  EXPECT_EQ(back.At(0).Exits, room.Exits);
  EXPECT_EQ(back.At(1).text, other.text);
  EXPECT_EQ(back.At(1).Exits, other.Exits);
  EXPECT_EQ(back.Serialize().substr(53, 2), Le(65500));
  // Skips the first record (53), the number (2), the text (18 with its CR LF) and the end byte (1)
  // to reach exits 0 and 1.
  EXPECT_EQ(back.Serialize().substr(53 + 2 + 18 + 1, 4), Bytes({1, 0, 2, 0}));
}

// Fields not set here keep their defaults, which appear as zeros in the expected record, so a
// changed default in GameObject breaks the byte test.
GameObject Lamp() {
  GameObject lamp;
  lamp.Number = 1;
  lamp.ShortName = "LAMP";
  lamp.Present = "A lamp";
  lamp.StartLoc = 2;
  lamp.Noun = 10;
  lamp.Weight = 1;
  lamp.Description = "Lit";
  return lamp;
}

// Number 2, short name 4 + 1, Present 6 + 1, fixed fields 15, description 3 and a closing zero
// make 33. The fixed fields include the start location 02 00, the noun 0A 00 and the weight 01 00,
// and end with the description length 03 00, which does not count the closing zero.
TEST(ObjectsFile, IsTheRecordOfThirtyThreeBytes) {
  MGameObject objects;
  ASSERT_EQ(objects.AddObject(Lamp()), 0);
  const std::string expected = Bytes({0x01, 0x00}) + "LAMP" + Bytes({0x1A}) + "A lamp" +
                               Bytes({0x1A, 0x02, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                                      0x00, 0x00, 0x00, 0x00, 0x03, 0x00}) +
                               "Lit" + Bytes({0x00});
  EXPECT_EQ(expected.size(), 33u);
  EXPECT_EQ(objects.Serialize(), expected);
}

// 300 and 65535 need both bytes of a word, and 32000 does the same for the description length.
// Wearable stays false while the other two flags are true, so a flag read from the wrong place can
// show.
TEST(ObjectsFile, RoundTripsEveryFieldButThePlayLocation) {
  GameObject box = Lamp();
  box.Number = 300;
  box.Adjective = 4;
  box.Value = 65535;
  box.Container = true;
  box.Invisible = true;
  box.Description = std::string(32000, 'd');
  MGameObject objects;
  ASSERT_EQ(objects.AddObject(box), 0);
  // Moves the object away from StartLoc before saving. After loading, Location has to be 2 again
  // and not LocCarried.
  objects.SetObjectLocation(300, LocCarried);
  MGameObject back;
  ASSERT_TRUE(back.Parse(objects.Serialize()));
  const GameObject* o = back.ObjectByNumber(300);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->ShortName, "LAMP");
  EXPECT_EQ(o->Present, "A lamp");
  EXPECT_EQ(o->StartLoc, 2);
  EXPECT_EQ(o->Location, 2);  // the play location is never stored
  EXPECT_EQ(o->Noun, 10);
  EXPECT_EQ(o->Adjective, 4);
  EXPECT_EQ(o->Weight, 1);
  EXPECT_EQ(o->Value, 65535);
  EXPECT_TRUE(o->Container);
  EXPECT_FALSE(o->Wearable);
  EXPECT_TRUE(o->Invisible);
  EXPECT_EQ(o->DescLength(), 32000);
  EXPECT_EQ(back.Serialize(), objects.Serialize());
}

// A table is its number and entry count, an entry its verb, noun and item count, an item one byte
// of code and two words of data. 300 is 0x012C and is written 2C 01. A table without entries still
// takes its 4 bytes.
TEST(TablesFile, NestsTablesEntriesAndFiveByteItems) {
  MGameTableEntry entry;
  entry.Verb = 5;
  entry.Noun = kAnyWordHash;
  ASSERT_TRUE(AddCondAct(entry, {CodeOf("LET"), 7, 300}));
  MGameTable table;
  table.TableNumber = 1;
  ASSERT_TRUE(AppendEntry(table, entry));
  MGameTable empty;
  empty.TableNumber = 0x0203;
  ActionTables tables;
  tables.AddTable(table);
  tables.AddTable(empty);
  const std::string expected = Bytes({0x01, 0x00, 0x01, 0x00,              // table 1, 1 entry
                                      0x05, 0x00, 0xFF, 0xFF, 0x01, 0x00,  // verb, noun, 1 item
                                      0xA4, 0x07, 0x00, 0x2C, 0x01,        // the item, LET 7 300
                                      0x03, 0x02, 0x00, 0x00});            // table 515, empty
  EXPECT_EQ(tables.Serialize(), expected);
  ActionTables back;
  ASSERT_TRUE(back.Parse(expected));
  EXPECT_EQ(back.Serialize(), expected);
  EXPECT_EQ(back.CurrentTable, 1);
  // The table is given by its number, the entry and the item by positions from 0. Taken as a
  // position, 1 would mean the empty table 515.
  const MGameCondAct* item = back.GetCondAct(1, 0, 0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Code, CodeOf("LET"));
  EXPECT_EQ(item->Data1, 7);
  EXPECT_EQ(item->Data2, 300);
  EXPECT_EQ(ActionTables().Serialize(), "");
}

// The order is StartLocation, MaxObjects, MaxWeight; 64 00 is 100.
TEST(SettingsFile, IsThreeLittleEndianWords) {
  const std::string bytes = Bytes({0x05, 0x00, 0x03, 0x00, 0x64, 0x00});
  GameSettings settings;
  ASSERT_TRUE(ParseSettings(bytes, settings));
  EXPECT_EQ(settings.StartLocation, 5);
  EXPECT_EQ(settings.MaxObjects, 3);
  EXPECT_EQ(settings.MaxWeight, 100);
  EXPECT_EQ(SerializeSettings(settings), bytes);
}

// A longer file is accepted, but the rest is not kept: saving writes 6 bytes and the fourth word
// is gone.
TEST(SettingsFile, ReadsOnlyTheFirstThreeWords) {
  GameSettings settings;
  ASSERT_TRUE(ParseSettings(Le(1) + Le(2) + Le(3) + Le(4), settings));
  EXPECT_EQ(SerializeSettings(settings), Le(1) + Le(2) + Le(3));
}

// Message n is at index n - 1, so lines[15] is message 16. It has two blanks after the number: the
// first separates, the second belongs to the text " turn".
TEST(IntMessagesFile, DefaultsAreFiftyThreeNumberedLines) {
  const std::string file = DefaultIntMessagesFile();
  const auto lines = SplitLines(file);
  ASSERT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[0], "1 It's dark.");
  EXPECT_EQ(lines[15], "16  turn");
  EXPECT_EQ(lines[14], "15 You have taken ");
  EXPECT_EQ(lines[29], "30 You can't pick up the _.  Your hands are full");
  EXPECT_EQ(lines[52], "53 You can't, you're wearing the _");
  // Every line ends with CR LF, nothing else in between.
  std::string rebuilt;
  // SplitLines leaves the line ends out, so this matches the file only if each line, the last one
  // included, ended with CR LF.
  for (auto line : lines) rebuilt += std::string(line) + "\r\n";
  EXPECT_EQ(rebuilt, file);

  MGameIntMessage messages;
  ASSERT_TRUE(messages.Parse(file).status);
  EXPECT_EQ(messages.Count(), 53u);
  EXPECT_EQ(messages.GetMessageText(16), " turn");
  EXPECT_EQ(messages.GetMessageText(19), "You have scored ");
  EXPECT_EQ(messages.Serialize(), file);
}

// A number followed by one blank and nothing else is a message with an empty text, not an error.
// Of three blanks, two stay in the text.
TEST(IntMessagesFile, TextIsEverythingAfterTheFirstBlank) {
  MGameIntMessage messages;
  ASSERT_TRUE(messages.Parse("5 \r\n6   three blanks\r\n7 a b\r\n").status);
  EXPECT_EQ(messages.GetMessageText(5), "");
  EXPECT_EQ(messages.GetMessageText(6), "  three blanks");
  EXPECT_EQ(messages.GetMessageText(7), "a b");
}

// Unlike GameMessages, this collection does not keep the order of the file, so loading and saving
// can rearrange it.
TEST(IntMessagesFile, SavesInAscendingOrderWhateverTheFileOrder) {
  MGameIntMessage messages;
  ASSERT_TRUE(messages.Parse("9 nine\r\n2 two\r\n5 five\r\n").status);
  EXPECT_EQ(messages.Serialize(), "2 two\r\n5 five\r\n9 nine\r\n");
}

// Type names are read in any mix of case and written in one fixed spelling. An unknown name does
// not stop the load: it becomes kNoType and is saved as ERROR, so what was typed is lost. A text
// is cut to 10 characters, and the value -1 wraps to 65535.
TEST(VocabularyFile, IsTextValueAndTypeName) {
  struct Case {
    const char* line;
    const char* text;
    WordType type;
    Id value;
    const char* saved;
  };
  const Case cases[] = {
      {"GET 5 verb", "GET", kVerb, 5, "GET 5 Verb"},
      {"NORTH 1 Noun", "NORTH", kNoun, 1, "NORTH 1 Noun"},
      {"THING 3 Thing", "THING", kNoType, 3, "THING 3 ERROR"},
      {"AND 9 CONJUNCTION", "AND", kConjunction, 9, "AND 9 Conjunction"},
      {"ABCDEFGHIJKL 4 Other", "ABCDEFGHIJ", kOther, 4, "ABCDEFGHIJ 4 Other"},
      {"BIG 7 Adjective extra", "BIG", kNoType, 7, "BIG 7 ERROR"},  // third field runs to the end
      {"MINUS -1 Adverb", "MINUS", kAdverb, 65535, "MINUS 65535 Adverb"},
  };
  for (const Case& c : cases) {
    Vocabulary vocabulary;
    ASSERT_TRUE(vocabulary.Parse(std::string(c.line) + "\r\n")) << c.line;
    ASSERT_EQ(vocabulary.Count(), 1u) << c.line;
    EXPECT_EQ(vocabulary.At(0).text, c.text) << c.line;
    EXPECT_EQ(vocabulary.At(0).type, c.type) << c.line;
    EXPECT_EQ(vocabulary.At(0).value, c.value) << c.line;
    EXPECT_EQ(vocabulary.Serialize(), std::string(c.saved) + "\r\n") << c.line;
  }
  EXPECT_EQ(Vocabulary().Serialize(), "");
}

}  // namespace
}  // namespace fw
