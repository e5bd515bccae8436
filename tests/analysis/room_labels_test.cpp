/*
 * Checks how rooms get short names from their descriptions, in two tables of texts and expected
 * results. The first gives RoomLabels whole sets of texts, since a label depends on the other
 * rooms: words that open most texts are dropped, and long remainders are cut. The second gives
 * FirstSentence one text at a time, as its result depends on nothing else.
 */
#include "analysis/room_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {
namespace {

struct LabelCase {
  std::string name;
  std::vector<std::string_view> texts;
  // One label per text, in the same order. The byte \x85 stands where words were left out.
  std::vector<std::string> labels;
};

TEST(RoomLabels, LeaveOutTheOpeningMostRoomsShare) {
  // In the second row two of three texts open with "You are in a", so those lose all four words,
  // while the beach shares just "You are" with them and keeps "on a beach."
  const std::vector<LabelCase> cases = {
      {"the opening most rooms share goes, ignoring case and line breaks",
       {"You are in the lighthouse.", "you are in the\r\nkitchen, warm.",
        "You are in the cellar. It is damp and dark and cold down here.", "A narrow ledge."},
       {"lighthouse.", "kitchen, warm.", "cellar. It is damp and\x85", "A narrow ledge."}},
      {"only the words all of the majority share",
       {"You are in a forest.", "You are on a beach.", "You are in a cave."},
       {"forest.", "on a beach.", "cave."}},
      {"a single shared word, mostly an article, stays",
       {"A well.", "A cellar.", "The inn."},
       {"A well.", "A cellar.", "The inn."}},
      {"half the rooms are not most of them",
       {"You are in a hut.", "You are in a barn.", "A field.", "A road."},
       {"You are in a hut.", "You are in a barn.", "A field.", "A road."}},
      {"a text that is only the opening keeps its last word",
       {"You are here.", "You are here.", "You are here. Again."},
       {"here.", "here.", "Again."}},
      {"empty texts and no texts at all", {"", "  "}, {"", ""}},
      {"texts that differ past the label are told apart where they part; the same text keeps "
       "its label, and a text that parts only by going on keeps the plain one",
       {"A maze of twisty little passages, all alike.",
        "A maze of twisty little passages, all "
        "different.",
        "A maze of twisty little passages, all alike.",
        "A maze of twisty "
        "little passages, all different. A lamp lies here.",
        "A hall.", "A barn.", "A road.", "A field.", "A wood."},
       {"A maze\x85 alike.", "A maze of twisty little\x85", "A maze\x85 alike.",
        "A maze\x85 A lamp lies here.", "A hall.", "A barn.", "A road.", "A field.", "A wood."}},
  };
  for (const LabelCase& c : cases) {
    // EXPECT lets the remaining rows run after a mismatch, and the name tells which row failed.
    EXPECT_EQ(RoomLabels(c.texts), c.labels) << c.name;
  }
  // An empty list has no opening to look for and must give an empty list.
  EXPECT_TRUE(RoomLabels({}).empty());
}

// What a room is called aloud: up to the end of its first sentence, across line breaks, or a
// dozen words.
TEST(RoomLabels, FirstSentenceEndsWithTheSentenceOrADozenWords) {
  // The third text has thirteen words and no sentence end, so twelve stay and \x85 marks the cut.
  const std::pair<std::string_view, std::string> cases[] = {
      {"in the keeper's room at the foot of the tower. A stove ticks.",
       "in the keeper's room at the foot of the tower."},
      {"yard!\r\nA gate leads out.", "yard!"},
      {"one two three four five six seven eight nine ten eleven twelve thirteen",
       "one two three four five six seven eight nine ten eleven twelve\x85"},
      {"  ", ""},
  };
  for (const auto& [text, sentence] : cases) EXPECT_EQ(FirstSentence(text), sentence) << text;
}

}  // namespace
}  // namespace fw
