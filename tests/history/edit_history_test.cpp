// The edit history: every kind of edit undone and redone byte for byte, what listeners hear,
// and whether the vocabulary in memory is still its file's.
#include "history/edit_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history_fixture.h"

namespace fw {
namespace {

using testing::EditCases;
using testing::FileBytes;
using testing::Files;

Project Sample() {
  Project p(FW_SAMPLE_DIR, Access::kReadOnly);
  testing::LoadAll(p);
  return p;
}

struct Heard {
  Step step;
  std::string name;
  bool changes_words;
};

class Recorder final : public HistoryListener {
 public:
  void ChangesApplied(const AppliedChange& change) override {
    heard.push_back({change.step, change.name, !change.changes.words.empty()});
  }
  std::vector<Heard> heard;
};

TEST(EditHistoryTest, EveryKindOfEditIsUndoneAndRedoneByteForByte) {
  for (const testing::EditCase& c : EditCases()) {
    SCOPED_TRACE(c.name);
    Project p = Sample();
    EditHistory history(p);
    Recorder recorder;
    history.AddListener(recorder);
    const Files before = FileBytes(p);
    c.edit(p);
    history.EditDone(c.name);
    const Files after = FileBytes(p);
    ASSERT_NE(before, after);
    ASSERT_EQ(history.Count(), 1u);
    EXPECT_EQ(history.Row(0).name, c.name);

    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(FileBytes(p), before);
    EXPECT_FALSE(history.CanUndo());
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(FileBytes(p), after);
    EXPECT_FALSE(history.CanRedo());

    // The history follows what it applied: the next edit holds only its own change.
    p.messages.Append({999, "Later"});
    history.EditDone("Add message 999");
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(FileBytes(p), after);
    ASSERT_EQ(recorder.heard.size(), 5u);
    EXPECT_EQ(recorder.heard[1].step, Step::kUndo);
    EXPECT_EQ(recorder.heard[2].step, Step::kRedo);
    EXPECT_EQ(recorder.heard[2].name, c.name);
  }
}

TEST(EditHistoryTest, AnEditThatChangedNothingIsNoEdit) {
  Project p = Sample();
  EditHistory history(p);
  Recorder recorder;
  history.AddListener(recorder);
  history.EditDone("Nothing");
  p.messages.At(0).text += "x";
  p.messages.At(0).text.pop_back();
  history.EditDone("Nothing either");
  EXPECT_EQ(history.Count(), 0u);
  EXPECT_TRUE(recorder.heard.empty());
  EXPECT_FALSE(history.Undo());
  EXPECT_FALSE(history.Redo());
}

TEST(EditHistoryTest, RowsAreNewestFirstAndANewEditDropsWhatCouldBeRedone) {
  Project p = Sample();
  EditHistory history(p);
  const Files start = FileBytes(p);
  for (Id n = 1; n <= 4; ++n) {
    p.messages.Append({static_cast<Id>(900 + n), "M"});
    history.EditDone("Add message " + std::to_string(900 + n));
  }
  history.Undo();
  history.Undo();
  ASSERT_EQ(history.Count(), 4u);
  EXPECT_EQ(history.UndoneCount(), 2u);
  EXPECT_EQ(history.Row(0).name, "Add message 904");
  EXPECT_FALSE(history.RowDone(1));
  EXPECT_TRUE(history.RowDone(2));
  EXPECT_EQ(history.Row(3).name, "Add message 901");

  p.locations.At(0).text = "Changed";
  history.EditDone("Change the text of location 0");
  ASSERT_EQ(history.Count(), 3u);
  EXPECT_EQ(history.Row(0).name, "Change the text of location 0");
  EXPECT_EQ(history.Row(1).name, "Add message 902");
  EXPECT_FALSE(history.CanRedo());

  // Undo to here, on the oldest row: everything, one undo at a time.
  Recorder recorder;
  history.AddListener(recorder);
  history.UndoTo(2);
  EXPECT_EQ(FileBytes(p), start);
  EXPECT_EQ(recorder.heard.size(), 3u);
  history.UndoTo(0);  // undone already
  EXPECT_EQ(recorder.heard.size(), 3u);
}

TEST(EditHistoryTest, ListenersHearTheStepWithTheHistoryAlreadyMoved) {
  Project p = Sample();
  EditHistory history(p);
  struct Checker final : HistoryListener {
    explicit Checker(const EditHistory& h) : history(h) {}
    void ChangesApplied(const AppliedChange&) override { done.push_back(history.DoneCount()); }
    const EditHistory& history;
    std::vector<std::size_t> done;
  } checker(history);
  history.AddListener(checker);
  p.messages.Append({901, "M"});
  history.EditDone("Add message 901");
  history.Undo();
  history.Redo();
  EXPECT_EQ(checker.done, (std::vector<std::size_t>{1, 0, 1}));
  history.RemoveListener(checker);
  history.Undo();
  EXPECT_EQ(checker.done.size(), 3u);
}

// The vocabulary is written when its editor is left; an undo or redo elsewhere changes it
// behind its file, and only a state that matches the file again clears that.
TEST(EditHistoryTest, TellsWhenTheVocabularyDiffersFromItsFile) {
  Project p = Sample();
  EditHistory history(p);
  EXPECT_FALSE(history.VocabularyDiffersFromFile());
  p.vocabulary.Append({"LAMP", kNoun, 20});
  history.EditDone("Add word LAMP (Noun 20)");
  EXPECT_TRUE(history.VocabularyDiffersFromFile());
  history.VocabularyWritten();  // the editor was left
  EXPECT_FALSE(history.VocabularyDiffersFromFile());

  p.messages.Append({901, "M"});
  history.EditDone("Add message 901");
  history.Undo();
  EXPECT_FALSE(history.VocabularyDiffersFromFile());  // a message only
  history.Undo();
  EXPECT_TRUE(history.VocabularyDiffersFromFile());
  history.Redo();
  EXPECT_FALSE(history.VocabularyDiffersFromFile());

  // The file's state dropped with the edits that could be redone: no later state is it.
  history.Undo();
  p.locations.At(0).text = "Changed";
  history.EditDone("Change the text of location 0");
  EXPECT_TRUE(history.VocabularyDiffersFromFile());
  history.Undo();
  EXPECT_TRUE(history.VocabularyDiffersFromFile());
  history.VocabularyWritten();
  EXPECT_FALSE(history.VocabularyDiffersFromFile());

  // Dropping edits that change no words keeps the file's state.
  p.messages.Append({902, "M"});
  history.EditDone("Add message 902");
  history.VocabularyWritten();
  history.Undo();
  p.messages.Append({903, "M"});
  history.EditDone("Add message 903");
  EXPECT_FALSE(history.VocabularyDiffersFromFile());
}

TEST(EditHistoryTest, EditsCarryTheClocksTime) {
  Project p = Sample();
  const EditTime when = EditTime(std::chrono::hours(24 * 365 * 50));
  EditHistory history(p, [when] { return when; });
  p.messages.Append({901, "M"});
  history.EditDone("Add message 901");
  EXPECT_EQ(history.Row(0).time, when);
}

}  // namespace
}  // namespace fw
