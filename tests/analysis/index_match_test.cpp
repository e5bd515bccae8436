// What an index row shows while a query is typed: the match in its line, or the words around it
// in the row's searched text after the line.
#include "analysis/index_match.h"

#include <gtest/gtest.h>

#include <string>

namespace fw {
namespace {

struct MatchCase {
  const char* line;
  const char* searched;
  const char* query;
  const char* shown;
  const char* set_off;  // the part set off; empty for none
};

const MatchCase kCases[] = {
    {"location 6: in the lamp room at...", "LOCATION 6 IN THE LAMP ROOM AT THE TOP", "LAMP",
     "location 6: in the lamp room at...", "lamp"},
    {"word LAMP: Noun 20", "LAMP NOUN 20", "lamp", "word LAMP: Noun 20", "LAMP"},
    {"message 28: Out in the fog the...",
     "OUT IN THE FOG THE BOAT ROCKS SLOWLY, SLOWLY, HER LAMPS TURN AWAY FROM THE SHORE AND ARE "
     "GONE",
     "lamp",
     "message 28: Out in the fog the...  \x85SLOWLY, SLOWLY, HER LAMPS TURN AWAY FROM THE\x85",
     "LAMP"},
    {"message 2: Hi", "HI THERE LAMP", "lamp", "message 2: Hi  \x85HI THERE LAMP", "LAMP"},
    {"message 2: Hi", "HI THERE", "lamp", "message 2: Hi", ""},
    {"message 2: Hi", "HI THERE", "", "message 2: Hi", ""},
};

TEST(IndexMatchTest, TheMatchIsSetOffInTheLineOrShownInItsContext) {
  for (const MatchCase& c : kCases) {
    SCOPED_TRACE(c.query + std::string(" in ") + c.line);
    const MatchedLine shown = MatchInRow(c.line, c.searched, c.query);
    EXPECT_EQ(shown.text, c.shown);
    EXPECT_EQ(shown.text.substr(shown.from, shown.length), c.set_off);
  }
}

}  // namespace
}  // namespace fw
