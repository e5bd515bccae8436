// The play window records every game as a transcript; a branch of the transcripts is played up to
// a turn and goes on by hand as a new branch.

#include <gtest/gtest.h>

#include <QTest>

#include "core/scratch_dir.h"
#include "interpreter/transcript_check.h"
#include "interpreter/transcript_keep.h"
#include "interpreter/transcript_tree.h"
#include "interpreter/windows/play_window_fixture.h"

namespace fw::testing {
namespace {

// The house, with a lamp to look at and a long reply that the screen wraps and a transcript
// does not.
struct RecordingWindow {
  RecordingWindow() {
    ProjectBuilder b(project);
    AddHouse(b);
    b.Message(1,
              "A brass lamp, its glass sooted black by years of burning whale oil in the tower.");
    b.Entry(3, "EXAMINE", "LAMP", "MESSAGE 1 DONE");
    // The callback captures `this`, so the struct must stay where it was built. Each recorded game
    // adds one entry.
    window.OnGameRecorded([this](RecordedGame game) { records.push_back(std::move(game)); });
  }
  void Type(const QString& line) {
    TypeText(&window.Edit1(), line);
    QTest::keyClick(&window.Edit1(), Qt::Key_Return);
  }
  Id Here() const { return window.Presenter().State()->Here(); }

  // The order matters: project is built on dir's path, and window on project and trace, so each
  // member exists before those that use it.
  ScratchDir dir;
  Project project{dir.path()};
  CapturedTrace trace;
  qt::TTestUnit window{project, trace};
  std::vector<RecordedGame> records;
};

TEST(PlayRecordingTest, EveryGameIsRecordedAndKeptAsATranscriptThatChecks) {
  RecordingWindow w;
  w.window.Open();
  w.Type("north");
  w.Type("examine lamp");
  EXPECT_TRUE(w.records.empty()) << "recorded when the game closes";
  w.window.close();
  ASSERT_EQ(w.records.size(), 1u);
  const RecordedGame& game = w.records[0];
  EXPECT_EQ(game.lines.at(3), "> NORTH");
  EXPECT_EQ(game.lines.at(10),
            "A brass lamp, its glass sooted black by years of burning whale oil in the tower.");

  const auto kept = KeepTranscript(w.dir.path(), "to the kitchen", game.settings, game.lines);
  ASSERT_TRUE(kept) << kept.error().text;
  const TranscriptOutcome check =
      CheckTranscriptFile(w.project, *kept, "Transcripts/to the kitchen.transcript");
  EXPECT_EQ(check.kind, TranscriptOutcome::Kind::kPassed) << check.diff;
}

TEST(PlayRecordingTest, PlayToHereReplaysTheBranchAndWhatFollowsIsANewBranch) {
  RecordingWindow w;
  w.window.UseSeed(5);
  w.window.Open();
  // Three turns, so the kept transcript has two turns after NORTH that the replay must leave out.
  for (const char* line : {"north", "east", "examine lamp"}) w.Type(line);
  w.window.close();
  ASSERT_TRUE(
      KeepTranscript(w.dir.path(), "pantry", w.records.at(0).settings, w.records.at(0).lines));

  TranscriptTree tree = TranscriptTree::Load(w.dir.path());
  // Roots and children are indices into Nodes(). The root carries no command of its own, so its
  // first child is the first turn played.
  const std::size_t north = tree.Nodes()[tree.Roots().at(0)].children.at(0);
  EXPECT_EQ(tree.CommandsTo(north), Lines{"NORTH"});
  w.window.OpenReplaying(tree.SettingsOf(north), tree.CommandsTo(north));
  EXPECT_TRUE(w.window.isVisible());
  EXPECT_EQ(w.Here(), 2) << "in the kitchen, where the branch's turn left the game";
  w.Type("south");
  EXPECT_EQ(w.Here(), 1);
  w.window.close();
  // The window is the same one opened twice, so the first game's record is still at 0 and the
  // resumed game's is at 1.
  ASSERT_EQ(w.records.size(), 2u);
  // This record holds the replayed NORTH as well as the SOUTH typed by hand, which lets the tree
  // join it to the pantry branch.
  ASSERT_TRUE(KeepTranscript(w.dir.path(), "back", w.records[1].settings, w.records[1].lines));

  tree = TranscriptTree::Load(w.dir.path());
  // Both transcripts begin alike, so they share one root and one NORTH node and part only below
  // it.
  ASSERT_EQ(tree.Roots().size(), 1u);
  const TurnNode& shared = tree.Nodes()[tree.Nodes()[tree.Roots()[0]].children.at(0)];
  EXPECT_EQ(shared.command, "NORTH");
  Lines next;
  for (std::size_t child : shared.children) next.push_back(tree.Nodes()[child].command);
  // Sorted because the order of the children is not what is tested.
  std::sort(next.begin(), next.end());
  EXPECT_EQ(next, (Lines{"EAST", "SOUTH"}));
  // Plays the branches against the project; the turns of the resumed game must come out the same
  // as those of the first.
  tree.RunAll(w.project);
  for (const TurnNode& node : tree.Nodes()) EXPECT_EQ(node.status, TurnStatus::kSame);
}

}  // namespace
}  // namespace fw::testing
