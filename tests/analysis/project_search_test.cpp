/*
 * Checks the searchable index of a project's records and the list of its problems, both over one
 * small project built in code. The index gives each record a line to show and a longer text to
 * search; a filter returns row numbers, which lead back to lines and to the records they open. The
 * longest test edits the project step by step, carries the index along through change sets and
 * compares it each time with one built from nothing. Its edits rely on their order, since they
 * address records by position.
 */
#include "analysis/project_search.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/problem_list.h"
#include "database/change_tracker.h"
#include "database/condacts.h"
#include "database/project.h"

namespace fw {
namespace {

// Two rooms joined north and south, a lamp, a message, a table with one entry.
Project SmallProject() {
  Project p("");
  p.settings.StartLocation = 1;
  p.vocabulary.Append({"NORTH", kNoun, 1});
  p.vocabulary.Append({"SOUTH", kNoun, 2});
  p.vocabulary.Append({"GET", kVerb, 20});
  p.vocabulary.Append({"LAMP", kNoun, 30});
  // The exit list is indexed from 0 while the direction words count from 1: this first slot is
  // NORTH, and Exits[1] of the kitchen is SOUTH.
  p.locations.Append({1, "You are in the lighthouse. The lamp room is above.", {2}});
  MGameLocation kitchen{2, "You are in the kitchen.", {}};
  kitchen.Exits[1] = 1;
  p.locations.Append(kitchen);
  GameObject lamp;
  lamp.Number = 1;
  lamp.ShortName = "a brass lamp";
  lamp.StartLoc = 2;
  lamp.Noun = 30;
  lamp.Description = "Polished until it gleams.";
  p.objects.AddObject(lamp);
  p.messages.Append({7, "The keeper waves."});
  p.int_messages.AddMessage(3, "I don't understand.");
  MGameTable table{{}, 3};
  // Verb 20 and noun 30 are the values of GET and LAMP above, which is how the entry comes to be
  // shown as "GET LAMP".
  MGameTableEntry entry{{}, 20, 30};
  AddCondAct(entry, {FindCondAct("AT"), 2, 0});
  AddCondAct(entry, {FindCondAct("MESSAGE"), 7, 0});
  AppendEntry(table, entry);
  p.tables.AddTable(table);
  return p;
}

std::vector<std::string> Lines(const ProjectSearch& search,
                               const std::vector<std::uint32_t>& rows) {
  std::vector<std::string> lines;
  for (std::uint32_t r : rows) lines.emplace_back(search.Line(r));
  return lines;
}

TEST(ProjectSearch, ListsEveryRecordGroupedByCollection) {
  const Project p = SmallProject();
  const ProjectSearch search(p);
  const std::vector<std::string> all = Lines(search, search.Filter(""));
  // Four words, two locations, an object, a message, an internal message, a table, its entry and
  // two connections make 13. The rows keep that order, so the fixed indexes below shift if
  // SmallProject gains a record.
  ASSERT_EQ(all.size(), 13u);
  EXPECT_EQ(all[0], "word NORTH: Noun 1");
  // The opening "You are in the" is left out of the line, and the text is cut after a few words
  // with an ellipsis character, \x85.
  EXPECT_EQ(all[4], "location 1: lighthouse. The lamp room is\x85");
  EXPECT_EQ(all[6], "object 1: a brass lamp, at 2");
  EXPECT_EQ(all[7], "message 7: The keeper waves.");
  EXPECT_EQ(all[8], "internal message 3: I don't understand.");
  EXPECT_EQ(all[9], "table 3: 1 entry");
  EXPECT_EQ(all[10], "table 3, entry 1: GET LAMP: AT 2 MESSAGE 7");
  EXPECT_EQ(all[11].substr(0, 11), "connection ");
}

TEST(ProjectSearch, FiltersOnTextNumberAndWordsIgnoringCase) {
  const Project p = SmallProject();
  const ProjectSearch search(p);
  struct Case {
    std::string query;
    std::vector<std::string> lines;
  };
  // The queries also reach text that the line does not show: "gleams" stands only in the lamp's
  // description.
  const std::vector<Case> cases = {
      // A word past the first words of the text still finds the room.
      {"LAMP ROOM", {"location 1: lighthouse. The lamp room is\x85"}},
      // The object is found by its description and by its noun.
      {"gleams", {"object 1: a brass lamp, at 2"}},
      {"keeper", {"message 7: The keeper waves."}},
      {"south to", {"connection 2 SOUTH to 1"}},
      {"nothing like this", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lines(search, search.Filter(c.query)), c.lines) << c.query;
  }
  // A query that extends the last one narrows its answer to the same rows a fresh search finds.
  const std::vector<std::uint32_t> lamp = search.Filter("lamp");
  EXPECT_EQ(lamp.size(), 4u);  // the word, the room above, the object, the entry
  // Refine looks only through the rows it is given. That is enough because a text holding "lamp r"
  // also holds "lamp"; a query that does not extend the earlier one could miss rows.
  EXPECT_EQ(search.Refine("lamp r", lamp), search.Filter("lamp r"));
}

TEST(ProjectSearch, RowsNameTheRecordsTheyOpen) {
  const Project p = SmallProject();
  const ProjectSearch search(p);
  const auto record = [&](std::string_view query) {
    // Takes the first row found, so each query below must put the wanted record first. With no
    // match, at() throws and the test fails instead of reading past the end.
    return IndexRecord(search.Row(search.Filter(query).at(0)));
  };
  EXPECT_EQ(record("word LAMP").kind, RecordKind::kWord);
  // Position counts from 0 in the vocabulary, whereas the entry and exit numbers below count from
  // 1.
  EXPECT_EQ(record("word LAMP").position, 3u);
  EXPECT_EQ(record("kitchen").number, 2);
  EXPECT_EQ(record("entry 1").entry, 1u);
  EXPECT_EQ(record("entry 1").number, 3);
  // A connection has no record of its own: it opens the location it leaves, here room 2, with the
  // exit slot to go to.
  EXPECT_EQ(record("south to").exit, 2);
  EXPECT_EQ(record("south to").kind, RecordKind::kLocation);
}

// The same rows, lines and searched texts as an index made afresh.
void ExpectSameIndex(const ProjectSearch& updated, const ProjectSearch& fresh,
                     const std::string& edit) {
  // The rows are compared pairwise, so the counts must agree first. A failure here leaves only
  // this helper, and the caller goes on to the next edit.
  ASSERT_EQ(updated.Count(), fresh.Count()) << edit;
  for (std::size_t i = 0; i < fresh.Count(); ++i) {
    const IndexRow& a = updated.Row(i);
    const IndexRow& b = fresh.Row(i);
    EXPECT_EQ(updated.Line(i), fresh.Line(i)) << edit << ", row " << i;
    EXPECT_TRUE(a.group == b.group && a.exit == b.exit && a.number == b.number &&
                a.place == b.place)
        << edit << ", row " << i;
  }
  // The searched texts are compared only through what these queries find. They touch words,
  // direction names, exit targets and entries, and one is meant to match nothing.
  for (const char* query : {"LAMP", "north", "to 1", "the", "entry 2", "xyzzy"}) {
    EXPECT_EQ(updated.Filter(query), fresh.Filter(query)) << edit << ", " << query;
  }
}

template <typename Record, typename Collection>
void Put(Collection& collection, std::size_t pos, std::size_t count, std::vector<Record> with) {
  // Replaces count records at pos with the given ones; a count of 0 inserts. Callers must name
  // Record, as it cannot be deduced from a braced list.
  collection.Splice(pos, count, std::span<const Record>(with));
}

// Each edit is done after the ones above it, and the index follows each from the one before, as
// the workbench's does.
TEST(ProjectSearch, FollowsEachEditAsAnIndexMadeAfreshWouldShowIt) {
  struct Edit {
    std::string name;
    std::function<void(Project&)> change;
  };
  MGameLocation cellar{4, "You are in the cellar.", {}};
  cellar.Exits[0] = 1;
  // Slot 3 has no noun and there is no location 9, so this connection has neither a direction word
  // nor a room to lead to.
  cellar.Exits[2] = 9;
  const std::vector<Edit> edits = {
      {"rename the lamp's noun",
       [](Project& p) {
         // The word is also shown in the entry "GET LAMP", so rows of other collections have to
         // change with it.
         Put<MGameVocab>(p.vocabulary, 3, 1, {MGameVocab{"LANTERN", kNoun, 30}});
       }},
      {"rename a direction",
       [](Project& p) {
         Put<MGameVocab>(p.vocabulary, 0, 1, {MGameVocab{"N", kNoun, 1}});
       }},
      {"add an adjective first",
       [](Project& p) {
         // Inserting at the front moves every later word up by one position, though their texts
         // stay the same.
         Put<MGameVocab>(p.vocabulary, 0, 0, {MGameVocab{"OLD", kAdjective, 5}});
       }},
      {"add a verb",
       [](Project& p) {
         Put<MGameVocab>(p.vocabulary, 5, 0, {MGameVocab{"TAKE", kVerb, 20}});
       }},
      {"delete the first word", [](Project& p) { p.vocabulary.RemoveAt(0); }},
      {"change a room's text",
       [](Project& p) { p.locations.At(1).text = "You are in the scullery."; }},
      {"add an exit", [](Project& p) { p.locations.At(1).Exits[4] = 2; }},
      {"add a room", [cellar](Project& p) { p.locations.Append(cellar); }},
      {"add a room first",
       [](Project& p) {
         Put<MGameLocation>(p.locations, 0, 0, {MGameLocation{8, "You are on the roof.", {1}}});
       }},
      {"a room of a number already used",
       [](Project& p) {
         // Two rooms now bear the number 2, so a number alone no longer tells which room a row
         // belongs to.
         p.locations.Append({2, "You are in the pantry.", {0, 0, 4}});
       }},
      {"delete it again", [](Project& p) { p.locations.RemoveAt(p.locations.Count() - 1); }},
      {"delete the first room", [](Project& p) { p.locations.RemoveAt(0); }},
      {"add an object",
       [](Project& p) {
         GameObject key;
         key.Number = 2;
         key.ShortName = "a key";
         // The key shares the lamp's noun, so one word now stands for two objects.
         key.Noun = 30;
         p.objects.AddObject(key);
       }},
      {"move the lamp", [](Project& p) { p.objects.ObjectAt(0)->StartLoc = 65511; }},
      {"delete the lamp", [](Project& p) { p.objects.DeleteObject(1); }},
      {"add messages",
       [](Project& p) {
         Put<MGameMessage>(p.messages, 0, 0, {MGameMessage{1, "Hello."}, MGameMessage{2, "Bye."}});
       }},
      {"change and delete messages",
       [](Project& p) {
         p.messages.At(0).text = "Hello there.";
         // Position 2 is message 7, pushed back by the two inserted above; the entry in table 3
         // still names it.
         p.messages.RemoveAt(2);
       }},
      {"add an internal message", [](Project& p) { p.int_messages.AddMessage(1, "Pardon?"); }},
      {"add a table",
       [](Project& p) {
         p.tables.AddTable(MGameTable{{}, 9});
       }},
      {"add an entry",
       [](Project& p) {
         MGameTableEntry e{{}, 20, 1};
         AddCondAct(e, {FindCondAct("MESSAGE"), 2, 0});
         AppendEntry(p.tables.GetTableAt(0), e);
       }},
      {"change entries of two tables",
       [](Project& p) {
         p.tables.GetTableAt(0).Table[0].Noun = kAnyWord;
         // An entry without condacts, in a table that was empty until now, while the line above
         // changes another table in the same change set.
         AppendEntry(p.tables.GetTableAt(1), MGameTableEntry{{}, 20, 30});
       }},
      {"delete a table", [](Project& p) { p.tables.Tables.erase(p.tables.Tables.begin()); }},
      {"the options", [](Project& p) { p.settings.StartLocation = 2; }},
      {"a word, a room and a message at once",
       [](Project& p) {
         // Undoes the earlier renaming to "N". With the next two lines, one change set covers
         // three collections.
         Put<MGameVocab>(p.vocabulary, 0, 1, {MGameVocab{"NORTH", kNoun, 1}});
         p.locations.At(0).Exits[0] = 4;
         p.messages.RemoveAt(0);
       }},
  };
  Project p = SmallProject();
  // Made from the same unedited project as the first index, so the first change set covers just
  // what that index lacks.
  ChangeTracker tracker(p);
  ProjectSearch search(p);
  for (const Edit& edit : edits) {
    edit.change(p);
    const ChangeSet changes = tracker.TakeChanges(p);
    // The updated index becomes the base of the next update instead of a fresh one, so a row left
    // stale by one edit can still show up after later ones.
    search = search.Updated(p, changes);
    ExpectSameIndex(search, ProjectSearch(p), edit.name);
  }
}

TEST(ProblemList, PutsReportedFailuresWithTheCheckErrorsFirst) {
  Project p = SmallProject();
  p.locations.At(0).Exits[0] = 99;  // leads nowhere
  // The reported failure is handed in from outside; the bad exit is found by the check itself.
  // Together they make the two errors counted below, with the reported one first.
  const ProblemList list = BuildProblemList(p, {EntryCompileFinding(3, "AT X", 2)});
  ASSERT_GE(list.findings.size(), 2u);
  EXPECT_EQ(list.counts.errors, 2u);
  EXPECT_EQ(list.findings[0].message,
            "the entry text \"AT X\" does not compile (stopped at token 2; the debug trace tells "
            "why)");
  EXPECT_EQ(list.findings[1].record.kind, RecordKind::kLocation);
  for (std::size_t i = 1; i < list.findings.size(); ++i) {
    // Severity values rise from errors to milder findings, so a list that never falls has its
    // errors at the top.
    EXPECT_LE(list.findings[i - 1].severity, list.findings[i].severity);
  }
  // Only the first 20 characters are compared, since the counts after the errors depend on what
  // else the check finds.
  EXPECT_EQ(ProblemsTitle(list.counts).substr(0, 20), "Problems (2 errors, ");
}

}  // namespace
}  // namespace fw
