// Lookups, number allocation and ordering of the numbered collections and the vocabulary.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "database/action_tables.h"
#include "database/int_messages.h"
#include "database/locations.h"
#include "database/messages.h"
#include "database/objects.h"
#include "database/record_order.h"
#include "database/vocabulary.h"

namespace fw {
namespace {

std::vector<Id> Range(Id first, Id last) {
  std::vector<Id> out;
  // Both ends are included. The counter is wider than 16 bits so that it can pass a `last` of
  // 65535; a 16-bit one would wrap to 0 and the loop would not end.
  for (std::size_t n = first; n <= last; ++n) out.push_back(static_cast<Id>(n));
  return out;
}

// Each numbered collection, filled with records of these numbers, answers its NextFree...
struct Numbered {
  const char* name;
  // Builds a new collection for each call, so one case cannot affect the next.
  std::function<Id(const std::vector<Id>&)> next_free;
};

// The collections name their methods differently, so each is wrapped in a function of the same
// shape and one test can run the same cases on all of them.
std::vector<Numbered> NumberedCollections() {
  return {
      {"messages",
       [](const std::vector<Id>& numbers) {
         GameMessages c;
         // Append neither sorts nor refuses repeats, so the search for a free number has to cope
         // with the numbers in the order given.
         for (Id n : numbers) c.Append({n, ""});
         return c.NextFreeMessageNumber();
       }},
      {"locations",
       [](const std::vector<Id>& numbers) {
         Locations c;
         for (Id n : numbers) c.Append({n, "", {}});
         return c.NextFreeLocationNumber();
       }},
      {"objects",
       [](const std::vector<Id>& numbers) {
         MGameObject c;
         // AddObject puts each object in its place by number, so here the search sees a sorted
         // list whatever the order of the case.
         for (Id n : numbers) {
           GameObject o;
           o.Number = n;
           c.AddObject(o);
         }
         return c.NextFreeObjectNumber();
       }},
      {"internal messages",
       [](const std::vector<Id>& numbers) {
         MGameIntMessage c;
         for (Id n : numbers) c.AddMessage(n, "");
         return c.NextFreeNumber();
       }},
      {"tables",
       [](const std::vector<Id>& numbers) {
         ActionTables c;
         for (Id n : numbers) c.AddTable(MGameTable{{}, n});
         return c.GetFreeTableNumber();
       }},
  };
}

TEST(NextFreeNumber, IsTheLowestUnusedFromOneTo65500) {
  struct Case {
    std::vector<Id> numbers;
    Id expected;
  };
  const std::vector<Id> all = Range(1, 65500);
  std::vector<Id> all_but_last = Range(1, 65499);
  // A gap below the lowest number counts, so 2 and 5 give 1; a gap in the middle counts too, so 1,
  // 2, 4 give 3. With 1 to 65499 taken, 65500 is still given out, and with all 65500 taken the
  // answer 65535 means that none is free.
  const Case cases[] = {
      {{}, 1},     {{1, 2, 3}, 4},    {{2, 5}, 1},           {{1, 2, 4}, 3},
      {{2, 3}, 1}, {{4, 1, 3, 2}, 5}, {all_but_last, 65500}, {all, 65535},
  };
  for (const Numbered& c : NumberedCollections()) {
    for (const Case& k : cases) {
      EXPECT_EQ(c.next_free(k.numbers), k.expected)
          << c.name << " with " << k.numbers.size() << " records";
    }
  }
}

TEST(NextFreeNumber, IgnoresNumbersBeyond65500) {
  GameMessages messages;
  // Both numbers lie above the range that is given out, so they take nothing from it and 1 is
  // still free.
  for (Id n : {Id{65501}, Id{65535}}) messages.Append({n, ""});
  EXPECT_EQ(messages.NextFreeMessageNumber(), 1);
}

TEST(Lookup, FindsTheLastRecordWithTheNumber) {
  GameMessages messages;
  EXPECT_EQ(messages.FindMessage(7), kNotFound);
  // The two 7s are at indexes 0 and 2, and the later one is found.
  for (Id n : {7, 3, 7}) messages.Append({n, ""});
  EXPECT_EQ(messages.FindMessage(7), 2u);
  EXPECT_EQ(messages.FindMessage(3), 1u);
  EXPECT_EQ(messages.FindMessage(4), kNotFound);

  Locations locations;
  EXPECT_EQ(locations.FindLocation(5), kNotFound);
  for (Id n : {5, 5, 1}) locations.Append({n, "", {}});
  EXPECT_EQ(locations.FindLocation(5), 1u);
  EXPECT_EQ(locations.FindLocation(0), kNotFound);
}

TEST(Sorting, KeepsRecordsOfEqualNumberInTheirOrder) {
  Locations locations;
  for (auto [n, text] :
       std::vector<std::pair<Id, const char*>>{{4, "a"}, {2, "b"}, {9, "c"}, {2, "d"}}) {
    locations.Append({n, text, {}});
  }
  // The records b and d share number 2 and must come out in that order, ahead of a and c.
  locations.SortLocations();
  std::string order;
  for (const auto& l : locations.All()) order += std::to_string(l.number) + l.text + " ";
  EXPECT_EQ(order, "2b 2d 4a 9c ");

  GameMessages messages;
  // 0 and 65535 are the ends of the 16-bit range. Compared as signed 16-bit values, 65535 would be
  // -1 and come first.
  for (auto [n, text] :
       std::vector<std::pair<Id, const char*>>{{65535, "x"}, {3, "y"}, {0, "z"}, {3, "w"}}) {
    messages.Append({n, text});
  }
  messages.SortMessages();
  order.clear();
  for (const auto& m : messages.All()) order += std::to_string(m.number) + m.text + " ";
  EXPECT_EQ(order, "0z 3y 3w 65535x ");
}

// The order repeated neighbour exchanges give, to compare the fast sort against.
std::vector<std::pair<int, int>> ExchangeSorted(std::vector<std::pair<int, int>> items) {
  // Passes are repeated until one makes no exchange. Only a strictly smaller right neighbour is
  // exchanged, so records with equal keys never pass each other and the result is stable.
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    // Written as i + 1 < size() because size() is unsigned: for an empty list size() - 1 would be
    // a huge number.
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
      if (items[i + 1].first < items[i].first) {
        std::swap(items[i], items[i + 1]);
        exchanged = true;
      }
    }
  }
  return items;
}

TEST(Sorting, GivesTheOrderOfNeighbourExchangesInEveryShape) {
  // The fixed seed gives the same lists on every run, so the round number in a failure is enough
  // to find the case again.
  std::mt19937 random(12345);
  for (int round = 0; round < 300; ++round) {
    const int size = round % 40;
    std::vector<std::pair<int, int>> items;
    // Eight possible keys for up to 39 records give many ties. The second value is the starting
    // position, which makes each record distinct and lets the comparison notice two equal keys in
    // the wrong order.
    for (int i = 0; i < size; ++i) items.push_back({static_cast<int>(random() % 8), i});
    // Some rounds are a sorted list with one record appended, the editors' common case.
    if (round % 3 == 0) {
      std::stable_sort(items.begin(), items.end(),
                       [](auto& a, auto& b) { return a.first < b.first; });
      // `size` is the next unused position, so the appended record is distinct as well.
      items.push_back({static_cast<int>(random() % 8), size});
    }
    auto sorted = items;
    // Sorts in place, so it gets a copy and `items` stays as it was for the slow sort.
    StableSortBy(sorted, [](const std::pair<int, int>& p) { return p.first; });
    EXPECT_EQ(sorted, ExchangeSorted(items)) << "round " << round;
  }
}

GameObject Object(Id number, Id noun = 0, Id adjective = 0) {
  GameObject o;
  o.Number = number;
  o.Noun = noun;
  o.Adjective = adjective;
  // Location is not set here, so a 40 found in it later was put there by AddObject.
  o.StartLoc = 40;
  return o;
}

TEST(Objects, StayInNumberOrderAndRefuseDuplicates) {
  MGameObject objects;
  // AddObject returns 0 when it has added the object, -2 when the number is taken and -1 when the
  // collection is full. The order 5, 2, 9 is stored as 2, 5, 9 without a call to sort.
  for (Id n : {5, 2, 9}) ASSERT_EQ(objects.AddObject(Object(n)), 0);
  ASSERT_EQ(objects.ObjectCount(), 3u);
  EXPECT_EQ(objects.ObjectAt(0)->Number, 2);
  EXPECT_EQ(objects.ObjectAt(1)->Number, 5);
  EXPECT_EQ(objects.ObjectAt(2)->Number, 9);
  EXPECT_EQ(objects.ObjectAt(3), nullptr);
  EXPECT_EQ(objects.AddObject(Object(5)), -2);
  EXPECT_EQ(objects.ObjectCount(), 3u);
  EXPECT_EQ(objects.ObjectAt(0)->Location, 40);  // Location starts at StartLoc

  EXPECT_TRUE(objects.DeleteObject(5));
  EXPECT_FALSE(objects.DeleteObject(5));
  EXPECT_FALSE(objects.ObjectExists(5));
  // The objects behind a deleted one move up, so 9 goes from index 2 to index 1.
  EXPECT_EQ(objects.ObjectAt(1)->Number, 9);
}

TEST(Objects, AFullCollectionRefusesEveryNumber) {
  MGameObject objects;
  // kMaxRecords is 65500, so n can reach 65501 and end the loop before a 16-bit number would wrap.
  for (Id n = 1; n <= kMaxRecords; ++n) ASSERT_EQ(objects.AddObject(Object(n)), 0);
  EXPECT_EQ(objects.AddObject(Object(1)), -1);      // taken, but the limit comes first
  EXPECT_EQ(objects.AddObject(Object(65501)), -1);  // free, still refused
  EXPECT_EQ(objects.ObjectCount(), kMaxRecords);
}

TEST(Objects, AddingCutsTheNames) {
  MGameObject objects;
  GameObject o = Object(1);
  // Each name is one character over its limit. The object is still added, with the names cut to
  // the same 50 and 100 characters as on loading.
  o.ShortName = std::string(51, 's');
  o.Present = std::string(101, 'p');
  ASSERT_EQ(objects.AddObject(o), 0);
  EXPECT_EQ(objects.ObjectAt(0)->ShortName.size(), 50u);
  EXPECT_EQ(objects.ObjectAt(0)->Present.size(), 100u);
}

TEST(Objects, FindByWordsTakesTheLowestNumberAndAnyAdjectiveForZero) {
  MGameObject objects;
  for (const GameObject& o : {Object(8, 10, 3), Object(4, 10, 5), Object(6, 11, 3)})
    objects.AddObject(o);
  // The answer is an object number, not an index. Objects 4 and 8 both have noun 10, and 4 comes
  // first in number order although 8 was added first.
  EXPECT_EQ(objects.FindObjectByWords(10, 0), 4);
  // Object 4 has the noun but adjective 5, and object 6 has the adjective but noun 11, so only 8
  // fits.
  EXPECT_EQ(objects.FindObjectByWords(10, 3), 8);
  EXPECT_EQ(objects.FindObjectByWords(10, 7), kNotFound);
  EXPECT_EQ(objects.FindObjectByWords(12, 0), kNotFound);
  EXPECT_EQ(MGameObject().FindObjectByWords(10, 0), kNotFound);
}

TEST(Objects, LocationOfAMissingObjectIsNotFoundAndCannotBeSet) {
  MGameObject objects;
  EXPECT_EQ(objects.GetObjectLocation(1), kNotFound);
  objects.AddObject(Object(3));
  // Setting the location of a missing object does nothing: none is created, and object 3 keeps its
  // 40.
  objects.SetObjectLocation(4, LocWorn);
  EXPECT_EQ(objects.GetObjectLocation(3), 40);
  objects.SetObjectLocation(3, LocCarried);
  EXPECT_EQ(objects.GetObjectLocation(3), LocCarried);
  // Moving an object changes Location alone; StartLoc keeps the place where it begins.
  EXPECT_EQ(objects.ObjectAt(0)->StartLoc, 40);
  EXPECT_EQ(objects.ObjectByNumber(4), nullptr);
  EXPECT_EQ(MGameObject().ObjectByNumber(1), nullptr);
}

TEST(Objects, CascadeClearsTouchOnlyTheirField) {
  MGameObject objects;
  objects.AddObject(Object(1, 10, 3));
  // The argument is an index, not an object number: object 1 stands at index 0.
  objects.ClearNoun(0);
  EXPECT_EQ(objects.ObjectAt(0)->Noun, 0);
  EXPECT_EQ(objects.ObjectAt(0)->Adjective, 3);
  objects.ClearAdjective(0);
  objects.ClearStartLoc(0);
  EXPECT_EQ(objects.ObjectAt(0)->Adjective, 0);
  EXPECT_EQ(objects.ObjectAt(0)->StartLoc, 0);
  EXPECT_EQ(objects.ObjectAt(0)->Location, 40);  // the play location is not the start
  objects.ClearNoun(1);                          // outside the list: nothing happens
}

TEST(IntMessages, AddChangeAndLookUp) {
  MGameIntMessage messages;
  EXPECT_EQ(messages.IndexOf(1), kNotFound);
  EXPECT_EQ(messages.MessageAt(0), nullptr);
  // A missing message does not fail the call; the caller gets a text that names the number.
  EXPECT_EQ(messages.GetMessageText(99), "Error.  Message 99 not found.");
  EXPECT_TRUE(messages.AddMessage(3, "three"));
  // A refused addition leaves the stored text alone.
  EXPECT_FALSE(messages.AddMessage(3, "again"));
  EXPECT_EQ(messages.GetMessageText(3), "three");
  EXPECT_TRUE(messages.AddMessage(1, "one"));
  // Message 1 was added later but is placed before 3, which moves to index 1.
  EXPECT_EQ(messages.IndexOf(3), 1u);
  EXPECT_EQ(messages.MessageAt(0)->number, 1);

  // Changing a missing message adds it and returns -1, so the count goes from 2 to 3. The same
  // call on an existing message replaces its text and returns 0.
  EXPECT_EQ(messages.ChangeMessage(2, "two"), -1);
  EXPECT_EQ(messages.Count(), 3u);
  EXPECT_EQ(messages.ChangeMessage(2, "TWO"), 0);
  EXPECT_EQ(messages.Count(), 3u);
  EXPECT_EQ(messages.GetMessageText(2), "TWO");
  EXPECT_EQ(messages.MessageAt(1)->number, 2);
  EXPECT_EQ(messages.Serialize(), "1 one\r\n2 TWO\r\n3 three\r\n");
}

TEST(Vocabulary, TypeNames) {
  struct Case {
    const char* text;
    WordType type;
  };
  for (const Case& c :
       {Case{"Verb", kVerb}, Case{"NOUN", kNoun}, Case{"noun", kNoun}, Case{"aDVERB", kAdverb},
        Case{"Adjective", kAdjective}, Case{"preposition", kPreposition},
        Case{"Conjunction", kConjunction}, Case{"OTHER", kOther}, Case{"", kNoType},
        Case{"ERROR", kNoType}, Case{"Verbs", kNoType}, Case{" Verb", kNoType}}) {
    // Upper and lower case are alike, but the whole text has to match, so "Verbs" and " Verb" have
    // no type.
    EXPECT_EQ(StringToWordType(c.text), c.type) << c.text;
    EXPECT_EQ(IsWordTypeName(c.text), c.type != kNoType) << c.text;
  }
  // "ERROR" is written for code 0 and for the codes tested outside the list, but it is not
  // accepted as a type name when read.
  const char* names[] = {"ERROR",     "Verb",        "Noun",        "Adverb",
                         "Adjective", "Preposition", "Conjunction", "Other"};
  for (int code = 0; code < 8; ++code) EXPECT_EQ(WTypeToString(code), names[code]);
  EXPECT_EQ(WTypeToString(8), "ERROR");
  EXPECT_EQ(WTypeToString(-1), "ERROR");
}

TEST(Vocabulary, MakingAWordCutsTheTextAndConvertsTheValue) {
  // The text is cut from 12 to 10 letters, and 70000 keeps its low 16 bits, which are 4464.
  const auto word = MakeWord("LANTERNLIGHT", "noun", "70000");
  ASSERT_TRUE(word);
  EXPECT_EQ(word->text, "LANTERNLIG");
  EXPECT_EQ(word->type, kNoun);
  EXPECT_EQ(word->value, 70000 - 65536);
  // The value ends in the letter O, not in a zero, so the result holds an error and no word.
  const auto bad = MakeWord("LAMP", "Noun", "1O");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().text, "'1O' is not a valid integer value");
}

TEST(Vocabulary, LookupsOnAnEmptyList) {
  const Vocabulary v;
  EXPECT_FALSE(v.WordExists("LAMP"));
  EXPECT_EQ(v.IndexOfWord("LAMP"), kNotFound);
  EXPECT_EQ(v.WordTypeOf("LAMP"), kNoType);
  EXPECT_EQ(v.WordValueOf("LAMP"), kNotFound);
  EXPECT_EQ(v.WordTextOf(7, kNoun), "");
  EXPECT_FALSE(v.IsConjunction("AND"));
}

TEST(Vocabulary, LookupsFindTheLastMatchExactly) {
  Vocabulary v;
  ASSERT_TRUE(
      v.Parse("BIG 7 Adjective\r\nLARGE 7 Adjective\r\nLAMP 20 Noun\r\nAND 30 Conjunction\r\n"
              "LAMP 21 Verb\r\nSMALL 8 Adjective\r\n"));
  // A synonym is another word with the same value and the same type. BIG and LARGE are both
  // adjectives with 7, while SMALL is alone with 8.
  EXPECT_TRUE(v.HasSynonym(v.At(0)));
  EXPECT_TRUE(v.HasSynonym(v.At(1)));
  EXPECT_FALSE(v.HasSynonym(v.At(5)));
  EXPECT_FALSE(v.HasSynonym(MGameVocab{"BIG", kNoun, 7}));  // same value, other type
  EXPECT_EQ(v.WordTextOf(7, kAdjective), "LARGE");
  EXPECT_EQ(v.WordTextOf(7, kNoun), "");
  // LAMP is in the list twice, at index 2 as a noun and at index 4 as a verb. The later one also
  // decides the type and the value given below.
  EXPECT_EQ(v.IndexOfWord("LAMP"), 4u);
  EXPECT_EQ(v.WordTypeOf("LAMP"), kVerb);
  EXPECT_EQ(v.WordValueOf("LAMP"), 21);
  EXPECT_FALSE(v.WordExists("lamp"));
  EXPECT_FALSE(v.WordExists("LAM"));
  EXPECT_TRUE(v.IsConjunction("AND"));
  EXPECT_FALSE(v.IsConjunction("BIG"));

  // New words go to the end; the list is never sorted.
  v.Append({"AARDVARK", kNoun, 1});
  EXPECT_EQ(v.IndexOfWord("AARDVARK"), 6u);
  v.RemoveAt(0);
  EXPECT_EQ(v.At(0).text, "LARGE");
  // With BIG gone, LARGE is the only adjective with 7 and no longer has a synonym.
  EXPECT_FALSE(v.HasSynonym(v.At(0)));
  v.RemoveAt(99);  // outside the list: nothing happens
  EXPECT_EQ(v.Count(), 6u);
}

}  // namespace
}  // namespace fw
