// The parser's word index answers as the vocabulary's own lookups do, however many words.
#include "interpreter/word_index.h"

#include <gtest/gtest.h>

#include <string>

#include "core/str.h"

namespace fw {
namespace {

TEST(WordIndexTest, EveryLookupAnswersAsTheLastWordWithThatText) {
  Vocabulary vocabulary;
  WordIndex empty;
  empty.Build(vocabulary);
  EXPECT_EQ(empty.Find("LAMP"), nullptr);
  EXPECT_EQ(empty.Find(""), nullptr);

  // Enough words to fill the table three quarters full, with repeated texts among them.
  for (int i = 0; i < 30000; ++i) {
    vocabulary.Append({Str("W", i % 20000), i % 3 == 0 ? kVerb : kNoun, static_cast<Id>(i)});
  }
  vocabulary.Append({"AND", kConjunction, 1});
  vocabulary.Append({"lamp", kNoun, 7});
  WordIndex index;
  index.Build(vocabulary);
  for (int i = 0; i < 20000; i += 97) {
    const std::string text = Str("W", i);
    const WordIndex::Word* word = index.Find(text);
    ASSERT_NE(word, nullptr) << text;
    EXPECT_EQ(word->value, vocabulary.WordValueOf(text)) << text;
    EXPECT_EQ(word->type, vocabulary.WordTypeOf(text)) << text;
  }
  EXPECT_EQ(index.Find("W20000"), nullptr);
  EXPECT_EQ(index.Find("LAMP"), nullptr);  // letter case counts
  EXPECT_EQ(index.Find("lamp")->value, 7);
  EXPECT_TRUE(index.IsConjunction("AND"));
  EXPECT_FALSE(index.IsConjunction("lamp"));

  // Built again for the next game, from a changed vocabulary.
  vocabulary.Append({"W5", kAdverb, 9});
  index.Build(vocabulary);
  EXPECT_EQ(index.Find("W5")->value, 9);
}

}  // namespace
}  // namespace fw
