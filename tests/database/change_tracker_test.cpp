// What an edit changed, found by comparing with the project before it: undoing it gives the
// files of before byte for byte, doing it again those of after.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "database/change_apply.h"
#include "database/change_tracker.h"
#include "database/project.h"
#include "database/recorders.h"

namespace fw {
namespace {

using Files = std::array<std::string, 7>;

// The order must be that of the ProjectFile values, because the tests use one index f both for
// this array and for the cast to ProjectFile.
Files FileBytes(const Project& p) {
  return {SerializeSettings(p.settings), p.messages.Serialize(),  p.int_messages.Serialize(),
          p.vocabulary.Serialize(),      p.locations.Serialize(), p.objects.Serialize(),
          p.tables.Serialize()};
}

// Every call loads the sample afresh, so an edit in one case cannot reach the next. EXPECT is used
// because the ASSERT macros need a function that returns void.
Project Sample() {
  Project p(FW_SAMPLE_DIR, Access::kReadOnly);
  testing::RecordingPrompter prompter;
  for (int f = 0; f < 7; ++f)
    EXPECT_TRUE(p.Load(static_cast<ProjectFile>(f), prompter).has_value());
  return p;
}

struct EditCase {
  const char* name;
  std::function<void(Project&)> edit;
  // The list must be complete as well as correct: the test also fails when a file that is not
  // named here changes.
  std::vector<ProjectFile> files;  // the files the edit changes
};

MGameTableEntry Entry(Id verb, Id noun, std::vector<MGameCondAct> items) {
  return MGameTableEntry{std::move(items), verb, noun};
}

// The edits go straight to the project's collections and tell the tracker nothing, so it has to
// find each change by comparing.
const EditCase kCases[] = {
    {"add a word",
     [](Project& p) {
       p.vocabulary.Append({"LAMP", kNoun, 20});
     },
     {ProjectFile::kVocabulary}},
    {"delete a word in the middle",
     [](Project& p) { p.vocabulary.RemoveAt(3); },
     {ProjectFile::kVocabulary}},
    {"change a location's text and an exit",
     [](Project& p) {
       p.locations.At(1).text = "A new text\r\non two lines";
       p.locations.At(1).Exits[2] = 7;
     },
     {ProjectFile::kLocations}},
    {"add a location and sort",
     [](Project& p) {
       p.locations.Append({0, "Cellar", {}});
       p.locations.SortLocations();
     },
     {ProjectFile::kLocations}},
    {"delete a location", [](Project& p) { p.locations.RemoveAt(0); }, {ProjectFile::kLocations}},
    {"add an object",
     [](Project& p) {
       GameObject o;
       o.Number = p.objects.NextFreeObjectNumber();
       o.ShortName = "a rope";
       o.Description = "Frayed.";
       ASSERT_EQ(p.objects.AddObject(o), 0);
     },
     {ProjectFile::kObjects}},
    {"delete an object",
     [](Project& p) { ASSERT_TRUE(p.objects.DeleteObject(p.objects.ObjectAt(0)->Number)); },
     {ProjectFile::kObjects}},
    {"change two objects far apart",
     [](Project& p) {
       // The first and the last object change while those between stay as they are.
       p.objects.ObjectAt(0)->Weight = 99;
       p.objects.ObjectAt(p.objects.ObjectCount() - 1)->Present = "here";
     },
     {ProjectFile::kObjects}},
    {"add and delete messages",
     [](Project& p) {
       // An addition at the end and a removal at the front in one edit. The count is the same as
       // before, so comparing counts would not show it.
       p.messages.Append({p.messages.NextFreeMessageNumber(), "Hello"});
       p.messages.RemoveAt(0);
     },
     {ProjectFile::kMessages}},
    {"change an internal message",
     [](Project& p) { p.int_messages.ChangeMessage(5, "Changed"); },
     {ProjectFile::kIntMessages}},
    {"add a table",
     [](Project& p) {
       p.tables.AddTable({{Entry(1, 2, {{1, 3, 0}})}, 77});
     },
     {ProjectFile::kTables}},
    {"delete an entry and change another of the same table",
     [](Project& p) {
       MGameTable& t = p.tables.Tables[0];
       // This comes before the deletion because removing entry 0 moves entry 1 to index 0. The
       // tracker thus sees an entry that was both changed and moved.
       t.Table[1].Verb = 9;
       ASSERT_EQ(p.tables.DeleteEntryAt(0, 0), 0);
     },
     {ProjectFile::kTables}},
    {"add an item to an entry",
     [](Project& p) {
       AddCondAct(p.tables.Tables[0].Table[0], {101, 4, 0});
     },
     {ProjectFile::kTables}},
    {"renumber a table and sort",
     [](Project& p) {
       p.tables.Tables[0].TableNumber = 200;
       p.tables.SortTables();
     },
     {ProjectFile::kTables}},
    {"change the options",
     [](Project& p) {
       p.settings.StartLocation = 2;
       p.settings.MaxWeight = 30;
     },
     {ProjectFile::kSettings}},
    {"delete a word that an object and entries use",
     [](Project& p) {
       // One edit across three files: a single ChangeSet has to carry all of them, so that one
       // undo brings back the word together with its uses.
       p.vocabulary.RemoveAt(0);
       p.objects.ClearNoun(0);
       p.tables.Tables[0].Table.erase(p.tables.Tables[0].Table.begin());
     },
     {ProjectFile::kVocabulary, ProjectFile::kObjects, ProjectFile::kTables}},
};

TEST(ChangeTrackerTest, EveryKindOfEditIsUndoneAndRedoneByteForByte) {
  for (const EditCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Project p = Sample();
    // The tracker must be made before the edit, since the project as it stands here is what
    // TakeChanges compares with.
    ChangeTracker tracker(p);
    const Files before = FileBytes(p);
    c.edit(p);
    const Files after = FileBytes(p);
    const ChangeSet changes = tracker.TakeChanges(p);
    for (int f = 0; f < 7; ++f) {
      const auto file = static_cast<ProjectFile>(f);
      const bool listed = std::ranges::find(c.files, file) != c.files.end();
      // Checked both ways: the change set names a file exactly when the case lists it, and the
      // saved bytes differ for exactly the same files.
      EXPECT_EQ(ChangesFile(changes, file), listed) << FileName(file);
      EXPECT_EQ(before[f] != after[f], listed) << FileName(file);
    }

    const ChangeSet undo = Reversed(changes);
    ApplyChanges(p, undo);
    EXPECT_EQ(FileBytes(p), before);
    // TakeChanges has moved the tracker on to the state after the edit. Follow moves it back along
    // with the project; without it the next TakeChanges would report the undo as a new edit.
    tracker.Follow(undo);
    EXPECT_TRUE(tracker.TakeChanges(p).Empty());

    // The same change set serves for redoing, so applying its reversal must not have used it up.
    ApplyChanges(p, changes);
    EXPECT_EQ(FileBytes(p), after);
    tracker.Follow(changes);
    EXPECT_TRUE(tracker.TakeChanges(p).Empty());
  }
}

TEST(ChangeTrackerTest, AnEditTellsOnlyTheRecordsItChanged) {
  Project p = Sample();
  ChangeTracker tracker(p);
  p.locations.At(1).text = "Changed";
  p.locations.At(3).text = "Changed too";
  const ChangeSet changes = tracker.TakeChanges(p);
  // Location 2 lies unchanged between the two, so they are told as two changes with their own
  // positions, not as one stretch from 1 to 3.
  ASSERT_EQ(changes.locations.size(), 2u);
  EXPECT_EQ(changes.locations[0].pos, 1u);
  EXPECT_EQ(changes.locations[1].pos, 3u);
  EXPECT_EQ(changes.locations[1].after.at(0).text, "Changed too");
  EXPECT_TRUE(changes.words.empty() && changes.objects.empty() && !changes.settings);

  p.messages.Append({900, "New"});
  // The comparison now starts from the previous TakeChanges. A pure addition has an empty before
  // side, and its position is that of the new last message.
  const ChangeSet added = tracker.TakeChanges(p);
  ASSERT_EQ(added.messages.size(), 1u);
  EXPECT_EQ(added.messages[0].pos, p.messages.Count() - 1);
  EXPECT_TRUE(added.messages[0].before.empty());
}

// The Location of an object is state of a running game. If the tracker compared it, merely playing
// would leave something to undo.
TEST(ChangeTrackerTest, WhereAnObjectIsDuringPlayIsNoChange) {
  Project p = Sample();
  ChangeTracker tracker(p);
  p.objects.ObjectAt(0)->Location = LocCarried;
  EXPECT_TRUE(tracker.TakeChanges(p).Empty());
}

}  // namespace
}  // namespace fw
