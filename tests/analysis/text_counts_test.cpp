// The counts of what the player reads: words and characters of every collection's prose, never
// the tables' condacts, and the records of each kind.
#include "analysis/text_counts.h"

#include <gtest/gtest.h>

#include "analysis/text_words.h"
#include "database/condacts.h"

namespace fw {
namespace {

TEST(TextCounts, WordsAreRunsWithALetterOrDigitAndCharactersAllButLineBreaks) {
  const struct {
    const char* text;
    std::size_t words;
    std::size_t characters;
  } cases[] = {
      {"", 0, 0},
      {"You are in the hall.", 5, 20},
      {"Score: 10 -- well done!\r\n", 4, 23},
      {"  brass-bound\r\n\r\ncaf\xE9 _ &\t.", 2, 23},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountWords(c.text), c.words) << c.text;
    EXPECT_EQ(CountCharacters(c.text), c.characters) << c.text;
  }
}

// Counted by hand: the texts' words and characters are in the comments.
TEST(TextCounts, CountTheFixtureAsAReaderWouldAndEveryRecord) {
  Project p("");
  p.messages.Append({1, "Hello there."});            // 2 words, 12 characters
  p.messages.Append({2, "Line one.\r\nLine two!"});  // 4, 19
  p.int_messages.AddMessage(26, "You take the _.");  // 3, 15 ("_." holds no letter)
  p.locations.Append({1, "A hall.", {}});            // 2, 7
  p.locations.Append({2, "", {}});                   // 0, 0
  GameObject lamp;
  lamp.Number = 1;
  lamp.ShortName = "a lamp";                // 2, 6
  lamp.Present = "A lamp lies here.";       // 4, 17
  lamp.Description = "It is brass-bound.";  // 3, 18
  p.objects.AddObject(lamp);
  p.vocabulary.Append({"LAMP", kNoun, 20});
  p.vocabulary.Append({"GET", kVerb, 5});
  // A table whose entry prints message 1: its condacts are no prose.
  MGameTable table{{}, 3};
  MGameTableEntry entry{{}, 5, 20};
  AddCondAct(entry, {CodeOf("MESSAGE"), 1, 0});
  AppendEntry(table, entry);
  AppendEntry(table, entry);
  p.tables.AddTable(std::move(table));

  const ProjectCounts counts = CountProject(p);
  EXPECT_EQ(counts.Of(TextCollection::kMessages).words, 6u);
  EXPECT_EQ(counts.Of(TextCollection::kMessages).characters, 30u);
  EXPECT_EQ(counts.Of(TextCollection::kIntMessages).words, 3u);
  EXPECT_EQ(counts.Of(TextCollection::kLocations).characters, 7u);
  EXPECT_EQ(counts.Of(TextCollection::kObjects).words, 9u);
  EXPECT_EQ(counts.Of(TextCollection::kObjects).characters, 41u);
  EXPECT_EQ(counts.total.words, 20u);
  EXPECT_EQ(counts.total.characters, 93u);
  EXPECT_EQ(CountLines(counts),
            (std::vector<std::string>{
                "Readable text: 20 words, 93 characters",
                "  messages: 6 words, 30 characters",
                "  internal messages: 3 words, 15 characters",
                "  locations: 2 words, 7 characters",
                "  objects: 9 words, 41 characters",
                "Records: 2 messages, 1 internal messages, 2 vocabulary words, 2 locations, 1 "
                "objects, 1 tables, 2 entries",
            }));
}

}  // namespace
}  // namespace fw
