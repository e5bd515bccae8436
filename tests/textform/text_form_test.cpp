// The text a project is written as, and the texts the import refuses with their lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/condacts.h"
#include "database/project.h"
#include "textform/project_text.h"
#include "textform/text_fixture.h"

namespace fw {
namespace {

// A project with a multi-line text, texts with blanks at the edges, and an entry that has a data
// item of every kind, as written.
Project SmallProject() {
  // The project is filled in memory; nothing is loaded or saved here, so the folder "." is not
  // touched by these steps. Any change to a value below needs the same change in kSmallText.
  Project p(".", Access::kReadOnly);
  p.settings = {1, 4, 20};
  p.vocabulary.Append({"GET", kVerb, 10});
  p.vocabulary.Append({"LAMP", kNoun, 20});
  p.vocabulary.Append({"BRASS", kAdjective, 4});
  // The line break splits the text into two quoted lines in kSmallText. The quotes keep the blanks
  // at both edges visible and intact.
  p.messages.Append({1, "  Two blanks first,\r\nand two last.  "});
  p.int_messages.AddMessage(16, " turn");
  // The written slot is the array index plus one, and zero exits are left out: index 1 holding 2
  // becomes 2:2, and index 13 holding 3 becomes 14:3.
  p.locations.Append({1, "A cellar.", {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}});
  GameObject lamp;
  lamp.Number = 1;
  lamp.ShortName = "a brass lamp";
  // The fields not set in this block rely on their defaults, which the expected text shows as
  // value 0, container no and invisible no.
  lamp.StartLoc = 1;
  lamp.Noun = 20;
  lamp.Adjective = 4;
  lamp.Weight = 2;
  lamp.Wearable = true;
  lamp.Description = "Dented.\r\n\r\nStill works.";
  p.objects.AddObject(lamp);
  // Each item carries two data values whatever its condact takes; the text shows as many as the
  // condact needs. MES 1 drops the second value, LET 7 300 shows both and DONE shows none. The
  // closing 10 and 20 are the verb and the noun, written as GET LAMP through the vocabulary above.
  MGameTableEntry entry{{{CodeOf("AT"), 1, 0},        // location
                         {CodeOf("MES"), 1, 0},       // message
                         {CodeOf("INTMESS"), 16, 0},  // internal message
                         {CodeOf("PRESENT"), 1, 0},   // object
                         {CodeOf("TABLE"), 3, 0},     // table
                         {CodeOf("CHANCE"), 50, 0},   // number
                         {CodeOf("ZERO"), 256, 0},    // flag
                         {CodeOf("ON"), 3, 0},        // bulb
                         {CodeOf("ADJECT1"), 4, 0},   // word
                         {CodeOf("LET"), 7, 300},     // two items
                         {CodeOf("DONE"), 0, 0}},     // none
                        10,
                        20};
  // The second entry has verb 0 and noun 65535, which the text writes as * and #. The last 3 is
  // the table's number, not its position.
  p.tables.AddTable({{entry, {{{CodeOf("DONE"), 0, 0}}, 0, 65535}}, 3});
  return p;
}

// Compared character by character, so blanks, indents and the final line break all count. Each
// quoted line is one line of a text, and the reader joins them with CR LF; the empty pair of
// quotes in the description is its blank middle line.
constexpr std::string_view kSmallText =
    R"(// Fablewright project text. docs/text-form.md describes the format;
// fablewright-import writes the project files back from it.

settings
  StartLocation 1
  MaxObjects 4
  MaxWeight 20

vocabulary
  GET 10 Verb
  LAMP 20 Noun
  BRASS 4 Adjective

messages
  1 "  Two blanks first,"
    "and two last.  "

internal messages
  16 " turn"

locations
  1 "A cellar."
    exits 2:2 14:3

objects
  1 "a brass lamp"
    present ""
    start 1
    noun LAMP
    adjective BRASS
    weight 2
    value 0
    container no
    wearable yes
    invisible no
    description "Dented."
                ""
                "Still works."

tables
  table 3
    GET LAMP: AT 1 MES 1 INTMESS 16 PRESENT 1 TABLE 3 CHANCE 50 ZERO 256 ON 3 ADJECT1 4 LET 7 300 DONE
    * #: DONE
)";

// The same literal serves as the expected output and as the input. The checks on single values
// between the two comparisons catch a loss that writing the project out again might not show.
TEST(TextFormTest, WritesEveryKindOfRecordAndReadsItBack) {
  const Project p = SmallProject();
  EXPECT_EQ(WriteProjectText(p, testing::kAllFiles), kSmallText);
  Project again(".", Access::kReadOnly);
  const auto files = ReadProjectText(kSmallText, again);
  ASSERT_TRUE(files);
  // Seven flags, one for each project file, record which sections the text had. All seven headings
  // are present in kSmallText, so every flag must be set.
  EXPECT_EQ(*files, testing::kAllFiles);
  EXPECT_EQ(again.messages.At(0).text, p.messages.At(0).text);
  EXPECT_EQ(again.objects.ObjectAt(0)->Description, "Dented.\r\n\r\nStill works.");
  EXPECT_EQ(again.tables.Tables[0].Table[1].Noun, 65535);
  EXPECT_EQ(WriteProjectText(again, testing::kAllFiles), kSmallText);
}

// Hand-written texts may differ in layout: blanks, comments, CR LF line ends, fields left out.
TEST(TextFormTest, ReadsLooserHandWrittenTexts) {
  // Packs many liberties into one text: a byte order mark, CR LF ends, no indents, a word type in
  // lower case, extra blanks around the colon, and objects out of number order. Several sections
  // are absent altogether, which is not an error.
  const std::string text =
      "\xEF\xBB\xBF// written by hand\r\n"
      "vocabulary\r\n"
      "GET 10 verb\r\n"
      "tables\r\n"
      "  // a comment among the entries\r\n"
      "table   3\r\n"
      "GET 0 :  MES  1   DONE  \r\n"
      "objects\r\n"
      "9 \"later\"\r\n"
      "5 \"thing\"\r\n";
  Project p(".", Access::kReadOnly);
  const auto files = ReadProjectText(text, p);
  ASSERT_TRUE(files) << files.error().front().message;
  EXPECT_EQ(p.vocabulary.At(0).type, kVerb);
  ASSERT_EQ(p.tables.Tables.size(), 1u);
  const MGameTableEntry& e = p.tables.Tables[0].Table.at(0);
  EXPECT_EQ(e.Verb, 10);
  // A noun given as the plain number 0 is the same value that * stands for, so it needs no word in
  // the vocabulary.
  EXPECT_EQ(e.Noun, 0);
  ASSERT_EQ(e.TableEntry.size(), 2u);
  EXPECT_EQ(e.TableEntry[0].Code, CodeOf("MES"));
  // Objects are kept in number order, whatever the order of the text.
  EXPECT_EQ(p.objects.ObjectAt(0)->Number, 5);
  // The text gives object 9 first and object 5 second, so finding 9 at index 1 shows the sorting.
  EXPECT_EQ(p.objects.ObjectAt(1)->Number, 9);
  EXPECT_EQ(p.objects.ObjectAt(0)->Description, "");
  // CurrentTable holds a table's number: it is 3 here although the one table sits at index 0.
  EXPECT_EQ(p.tables.CurrentTable, 3);
}

// The error is matched whole, line number and wording alike, in the form that ErrorsOf builds.
// Rewording a message in the reader means changing its row here.
struct Refused {
  const char* text;
  const char* error;  // "line: message"
};

// Each text must contain exactly one error, so a row supplies whatever else its sections need: the
// rows with a wrong or repeated setting still give all three settings. A doubled backslash reaches
// the reader as an escape it must decode, whereas \xCE\xA9 is two raw bytes, the UTF-8 form of
// U+03A9. Lines count from 1, and a fault of a whole section, such as a lacking setting, is
// reported at its heading.
const Refused kRefused[] = {
    {"tables\n table 1\n  * *: FOO 1\n", "3: Unknown condact FOO."},
    {"tables\n table 1\n  * *: MES\n", "3: MES needs 1 data item."},
    {"tables\n table 1\n  * *: LET 1\n", "3: LET needs 2 data items."},
    {"tables\n table 1\n  * *: MES X\n", "3: MES: 'X' is not a valid integer value"},
    {"tables\n table 1\n  * *: MES 70000\n",
     "3: MES: The number 70000 is out of range (0 to 65535)."},
    {"tables\n table 1\n  * *: AT -1\n", "3: AT: The number -1 is out of range (0 to 65535)."},
    {"tables\n table 1\n  * *: =300 0 0\n", "3: =300: The number 300 is out of range (0 to 255)."},
    {"tables\n table 1\n  * *: =200 1\n", "3: =200 needs 2 data items."},
    {"tables\n table 1\n  GO *: DONE\n", "3: The vocabulary has no verb GO."},
    {"vocabulary\n LAMP 20 Noun\ntables\n table 1\n  LAMP *: DONE\n",
     "5: The vocabulary has no verb LAMP."},
    {"vocabulary\n GO 1 Verb\n GO 2 Verb\ntables\n table 1\n  GO *: DONE\n",
     "6: The verb GO has more than one value in the vocabulary; write the value."},
    {"tables\n table 1\n  *: DONE\n", "3: An entry begins with its verb and its noun."},
    {"tables\n * *: DONE\n", "2: An entry follows its table."},
    {"tables\n table x\n", "2: 'x' is not a valid integer value"},
    {"messages\n 1 \"\xCE\xA9\"\n",
     "2: The character U+03A9 cannot be stored in the project files."},
    {"messages\n 1 \"a\\x1Ab\"\n",
     "2: A message cannot hold the byte 26 (\\x1A), which ends texts in the file."},
    {"messages\n 1 \"a\\qb\"\n",
     "2: Unknown escape \\q (known: \\\" \\\\ \\r \\n \\t and \\x with two hex digits)."},
    {"messages\n 1 \"open\n", "2: A text has no closing quote."},
    {"messages\n 1 \"a\"b\n", "2: A blank must follow the closing quote of a text."},
    {"messages\n \"alone\"\n",
     "2: A text on a line of its own continues the text above it, and there is none."},
    {"messages\n 1 text\n", "2: A message is written as its number and its text in quotes."},
    {"messages\n 65536 \"x\"\n", "2: The number 65536 is out of range (0 to 65535)."},
    {"internal messages\n 3 \"a\"\n 3 \"b\"\n",
     "3: Internal message 3 is given twice (first on line 2)."},
    {"internal messages\n 3 \"a\"\n   \"b\"\n", "3: This text cannot hold a line break."},
    {"internal messages\n 3 \"a\\nb\"\n",
     "2: An internal message cannot hold a line break (\\r or \\n)."},
    {"objects\n 1 \"a\"\n 1 \"b\"\n", "3: Object 1 is given twice (first on line 2)."},
    {"objects\n 1 \"a\"\n  weight heavy\n", "3: 'heavy' is not a valid integer value"},
    {"objects\n 1 \"a\"\n  container maybe\n", "3: A property is yes or no."},
    {"objects\n 1 \"a\"\n  noun LAMP\n", "3: The vocabulary has no noun LAMP."},
    {"objects\n 1 \"a\"\n  weight 1\n  weight 2\n", "4: The weight is given twice."},
    {"objects\n weight 1\n", "2: A field follows its object."},
    {"objects\n 1 \"123456789012345678901234567890123456789012345678901\"\n",
     "2: A short name has at most 50 characters; this one has 51."},
    {"locations\n 1 \"a\"\n  exits 15:2\n",
     "3: Exit 15:2: The number 15 is out of range (0 to 14)."},
    {"locations\n 1 \"a\"\n  exits 1:2 1:3\n", "3: Exit slot 1 is given twice."},
    {"locations\n 1 \"a\"\n  exits north\n", "3: An exit is written as slot:location, e.g. 1:7."},
    {"vocabulary\n LAMP 20 Thing\n",
     "2: Unknown word type Thing (Verb, Noun, Adverb, Adjective, Preposition, Conjunction, "
     "Other, ERROR)."},
    {"vocabulary\n LONGERTHANTEN 1 Verb\n", "2: A word has at most 10 characters."},
    {"vocabulary\n LAMP 20\n", "2: A word is written as its text, its value and its type."},
    {"vocabulary\n \"TWO WORDS\" 20 Noun\n", "2: A word cannot hold a blank or a line break."},
    {"settings\n StartLocation 1\n MaxObjects 2\n", "1: The settings lack MaxWeight."},
    {"settings\n StartLocation 1\n StartLocation 2\n MaxObjects 2\n MaxWeight 3\n",
     "3: StartLocation is given twice."},
    {"settings\n Start 1\n StartLocation 1\n MaxObjects 2\n MaxWeight 3\n",
     "2: A setting is written as StartLocation, MaxObjects or MaxWeight and a number."},
    {"messages\nmessages\n", "2: A second messages section (the first is on line 1)."},
    {"hello\nmessages\n",
     "1: Text before the first section heading (settings, vocabulary, messages, internal "
     "messages, locations, objects, tables)."},
};

TEST(TextFormTest, RefusesWrongTextsWithTheirLines) {
  for (const Refused& r : kRefused) {
    // Comparing with a list of one also fails when the text is accepted, since ErrorsOf then
    // answers an empty list, and when a second error follows from the first.
    EXPECT_EQ(testing::ErrorsOf(r.text), std::vector<std::string>{r.error}) << r.text;
  }
}

TEST(TextFormTest, ReportsEveryErrorInLineOrder) {
  // The vocabulary is read first, yet its error is reported in its place.
  const std::string text =
      "tables\n table 1\n  * *: FOO\n  * *: MES\nvocabulary\n X 1 Thing\nmessages\n 1 x\n";
  const std::vector<std::string> errors = testing::ErrorsOf(text);
  // Stops the test here if the count is wrong, since the lines below index the list without a
  // check of their own.
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0], "3: Unknown condact FOO.");
  // For the remaining three the line prefix is enough, as the order is what matters here; kRefused
  // checks the wording of such errors.
  EXPECT_EQ(errors[1].substr(0, 3), "4: ");
  EXPECT_EQ(errors[2].substr(0, 3), "6: ");
  EXPECT_EQ(errors[3].substr(0, 3), "8: ");
}

}  // namespace
}  // namespace fw
