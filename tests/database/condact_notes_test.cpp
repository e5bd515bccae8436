#include "database/condact_notes.h"

#include <gtest/gtest.h>

#include <set>

namespace fw {
namespace {

// Each note names exactly the condact's data items, and each kind it uses is described.
TEST(CondActNotes, NameEveryDataItemAndNoMore) {
  for (const CondActInfo& row : CondActCatalogue()) {
    const CondActNote& note = NoteOf(row);
    EXPECT_FALSE(note.does.empty()) << row.name;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(note.items[i].empty(), i >= row.data_count) << row.name << " item " << i + 1;
      if (i < row.data_count) {
        EXPECT_FALSE(KindName(row.kinds[i]).empty()) << row.name;
        EXPECT_FALSE(KindValues(row.kinds[i]).empty()) << row.name;
      }
    }
  }
}

// The one-liners are the rows' own: a note pasted onto the wrong row would repeat another's
// mention of a condact it builds on, or lose its own name's action. Spot checks by name.
TEST(CondActNotes, BelongToTheirRows) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"AT", "true when the player is at location a"},
      {"MORE", "true when flag f holds more than flag g"},
      {"DROPALL", "drops every worn object here"},
      {"AUTOG", "takes the phrase's object, as GET does; stops the entry when it cannot"},
      {"LET", "sets flag f to v"},
      {"ABILITY", "sets the carrying limits: the weight and the number of objects"},
  };
  for (const auto& [name, does] : cases) {
    const CondActInfo* row = CondActByCode(FindCondAct(name));
    ASSERT_NE(row, nullptr) << name;
    EXPECT_EQ(NoteOf(*row).does, does);
  }
}

}  // namespace
}  // namespace fw
