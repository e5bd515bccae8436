/*
 * Merges kept transcripts into a tree of turns, replays that tree against an edited game and
 * writes accepted replies back to the files. Five of the six tests use HouseProject, whose Keep
 * plays commands and saves the session. Load then reads the folder, RunAll sets the status of the
 * nodes, and Bless rewrites the files that pass through a node. Statuses belong to one loaded tree
 * while blessed text goes to disk, so the tests load again to see what was written. Load also
 * finishes or clears an interrupted Bless, which the kill and journal tests depend on.
 */
#include "interpreter/transcript_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/faulty_file_layer.h"
#include "../core/scratch_dir.h"
#include "interpreter/transcript_bless.h"
#include "interpreter/transcript_keep.h"
#include "interpreter/transcript_replay.h"
#include "play_fixture.h"

namespace fw {
namespace {

using testing::Lines;
using testing::ScratchDir;

// The house, in a project folder whose transcripts the tests keep.
struct HouseProject {
  HouseProject() {
    testing::ProjectBuilder b(project);
    testing::AddHouse(b);
    b.Message(1, "A brass lamp.").Entry(3, "EXAMINE", "LAMP", "MESSAGE 1 DONE");
  }
  // Plays the commands and keeps the session under the name.
  void Keep(std::string_view name, Lines commands) {
    Transcript typed;
    typed.inputs = std::move(commands);
    // The same settings drive the game and go into the header, so a later replay from the file
    // meets the same seed and line width.
    const ReplaySettings settings{.seed = 3, .width = 40};
    const auto kept =
        KeepTranscript(dir.path(), name, settings, ReplayTranscript(project, typed, settings));
    ASSERT_TRUE(kept) << kept.error().text;
  }
  // The node reached from the root by these commands.
  std::size_t Find(const TranscriptTree& tree, const Lines& commands) const {
    // The opening is the root and has no typed line, so an empty command list gives the root
    // itself. The tree must have at least one root.
    std::size_t at = tree.Roots().front();
    for (const std::string& command : commands) {
      const auto& children = tree.Nodes()[at].children;
      const auto it = std::find_if(children.begin(), children.end(), [&](std::size_t child) {
        return tree.Nodes()[child].command == command;
      });
      // A missing turn fails the test without stopping it, and the deepest node reached is
      // returned so that the caller still holds a valid index.
      if (it == children.end()) {
        ADD_FAILURE() << "no turn " << command;
        return at;
      }
      at = *it;
    }
    return at;
  }

  // Must stay declared before project, whose initializer calls dir.path(): members are built in
  // declaration order.
  ScratchDir dir;
  Project project{dir.path()};
};

Lines Commands(const TranscriptTree& tree, const std::vector<std::size_t>& nodes) {
  Lines commands;
  for (std::size_t n : nodes) commands.push_back(tree.Nodes()[n].command);
  return commands;
}

TEST(TranscriptTreeTest, TranscriptsWithTheSameBeginningShareItsTurns) {
  HouseProject house;
  house.Keep("kitchen first", {"n", "e", "examine lamp"});
  house.Keep("kitchen then back", {"n", "s"});
  house.Keep("garden", {"e"});
  // Written by hand because Keep cannot produce a bad header. The file is still listed, with its
  // error, but gives the tree no root or turn.
  house.dir.Write("Transcripts/broken.transcript", "#: fablewright transcript\n#: speed 9\n");

  const TranscriptTree tree = TranscriptTree::Load(house.dir.path());
  ASSERT_EQ(tree.Transcripts().size(), 4u);
  EXPECT_EQ(tree.Transcripts()[0].name, "Transcripts/broken.transcript");
  EXPECT_EQ(tree.Transcripts()[0].error, "header line 2: unknown header line \"#: speed 9\"");
  ASSERT_EQ(tree.Roots().size(), 1u);  // one opening for all
  const std::size_t root = tree.Roots().front();
  EXPECT_EQ(tree.Nodes()[root].kept, (Lines{"You are in the hall.", " ", "What next?"}));
  // The children come out as e, n although n was kept first, so their order does not follow the
  // order of keeping.
  EXPECT_EQ(Commands(tree, tree.Nodes()[root].children), (Lines{"e", "n"}));
  const std::size_t north = house.Find(tree, {"n"});
  EXPECT_EQ(Commands(tree, tree.Nodes()[north].children), (Lines{"e", "s"}));
  EXPECT_EQ(tree.Nodes()[north].transcripts.size(), 2u);
  EXPECT_EQ(tree.Nodes()[north].kept, (Lines{"N", "You are in the kitchen.", " ", "What next?"}));
  // The three good files hold 3 + 2 + 1 = 6 typed lines. The first n is shared by two of them,
  // which leaves 5 turns besides the root.
  EXPECT_EQ(tree.Nodes().size(), 1u + 5u);

  const std::size_t lamp = house.Find(tree, {"n", "e", "examine lamp"});
  EXPECT_EQ(tree.CommandsTo(lamp), (Lines{"n", "e", "examine lamp"}));
  EXPECT_EQ(tree.SettingsOf(lamp), (ReplaySettings{.seed = 3, .width = 40}));
  // A folder that does not exist gives an empty tree, not a failure.
  EXPECT_EQ(TranscriptTree::Load(house.dir.path() / "nowhere").Transcripts().size(), 0u);
}

TEST(TranscriptTreeTest, RunAllMarksAChangedReplyAndBlessingRewritesEveryFileThroughIt) {
  HouseProject house;
  house.Keep("lamp", {"n", "examine lamp", "s"});
  house.Keep("lamp twice", {"n", "examine lamp", "examine lamp"});
  house.Keep("garden", {"e"});
  const std::string garden = house.dir.Read("Transcripts/garden.transcript");

  TranscriptTree tree = TranscriptTree::Load(house.dir.path());
  tree.RunAll(house.project);
  for (const TurnNode& node : tree.Nodes()) EXPECT_EQ(node.status, TurnStatus::kSame);

  // Changes the project in memory alone; the kept files still hold the old reply, so the next
  // RunAll has something to find.
  house.project.messages.At(house.project.messages.FindMessage(1)).text = "A dented brass lamp.";
  tree.RunAll(house.project);
  const std::size_t lamp = house.Find(tree, {"n", "examine lamp"});
  const std::size_t again = house.Find(tree, {"n", "examine lamp", "examine lamp"});
  const std::size_t back = house.Find(tree, {"n", "examine lamp", "s"});
  EXPECT_EQ(tree.Nodes()[lamp].status, TurnStatus::kDiffers);
  EXPECT_EQ(tree.Nodes()[again].status, TurnStatus::kDiffers);
  // A status covers one turn's own rows. The s after the changed reply prints what it did before,
  // so it stays the same although an earlier turn differs.
  EXPECT_EQ(tree.Nodes()[back].status, TurnStatus::kSame);
  EXPECT_EQ(tree.Nodes()[house.Find(tree, {"n"})].status, TurnStatus::kSame);
  // The compared rows are those of this turn: the echo, the message, the blank row and the prompt,
  // hence the 4 lines in the hunk.
  EXPECT_EQ(tree.Difference(lamp),
            "--- kept\n+++ actual\n@@ -1,4 +1,4 @@\n EXAMINE LAMP\n-A brass lamp.\n"
            "+A dented brass lamp.\n  \n What next?\n");
  EXPECT_EQ(tree.Difference(back), "");

  // With false, Bless takes this node alone, so the second EXAMINE LAMP below it keeps its old
  // text and still differs. With true, as used on the root further down, it takes the turns below
  // as well.
  ASSERT_TRUE(tree.Bless(lamp, false));
  EXPECT_EQ(tree.Nodes()[lamp].status, TurnStatus::kSame);
  EXPECT_EQ(tree.Nodes()[again].status, TurnStatus::kDiffers);
  TranscriptTree reread = TranscriptTree::Load(house.dir.path());
  reread.RunAll(house.project);
  EXPECT_EQ(reread.Nodes()[house.Find(reread, {"n", "examine lamp", "s"})].status,
            TurnStatus::kSame);  // "lamp" passes again
  EXPECT_EQ(reread.Nodes()[house.Find(reread, {"n", "examine lamp", "examine lamp"})].status,
            TurnStatus::kDiffers);

  ASSERT_TRUE(reread.Bless(reread.Roots().front(), true));
  TranscriptTree blessed = TranscriptTree::Load(house.dir.path());
  blessed.RunAll(house.project);
  for (const TurnNode& node : blessed.Nodes()) EXPECT_EQ(node.status, TurnStatus::kSame);
  EXPECT_EQ(house.dir.Read("Transcripts/garden.transcript"), garden);  // not through a change
  EXPECT_TRUE(house.dir.Read("Transcripts/lamp twice.transcript")
                  .starts_with("#: fablewright transcript\n#: seed 3\n#: width 40\n"));
  EXPECT_EQ(house.dir.Names(), (Lines{"Transcripts"}));  // no temporary file left
}

TEST(TranscriptTreeTest, ATurnTheGameNeverReachedIsRedAndNotBlessed) {
  HouseProject house;
  house.Keep("walk", {"n", "s", "n"});
  TranscriptTree tree = TranscriptTree::Load(house.dir.path());
  // The game now ends in the kitchen; "s" answers its question to play again with no.
  MGameTable before_input;
  before_input.TableNumber = 1;
  // AT 2 becomes true once the first n has brought the player to the kitchen, and END then asks
  // its question. The s is used up as the answer, so the last n has no game left to be typed into.
  before_input.Table.push_back(MGameTableEntry{testing::Items("AT 2 END"), 0, 0});
  house.project.tables.AddTable(before_input);
  tree.RunAll(house.project);
  const std::size_t last = house.Find(tree, {"n", "s", "n"});
  // A turn that was not reached has no new reply to show, so it counts as differing and Bless
  // refuses it.
  EXPECT_TRUE(tree.Nodes()[last].not_played);
  EXPECT_EQ(tree.Nodes()[last].status, TurnStatus::kDiffers);
  EXPECT_FALSE(tree.Bless(last, false));
}

// The names under Transcripts/, sub-folders' too, sorted.
Lines TranscriptNames(const ScratchDir& dir) {
  Lines names;
  // Directory iteration has no fixed order, hence the sort. It also yields dot files, so a journal
  // or temporary file left behind would show up in the comparison.
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir / "Transcripts")) {
    names.push_back(e.path().lexically_relative(dir / "Transcripts").generic_string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A Bless of 20 files killed at each of its calls, the renames among them: the next reading of
// the folder finds all 20 blessed or none, and nothing else left in the folder.
TEST(TranscriptTreeTest, ABlessKilledAnywhereLeavesAllOrNoneBlessed) {
  HouseProject house;
  Lines kept_names;
  for (int i = 0; i < 20; ++i) {
    // Walk 0 is n, examine lamp; walk 19 adds 19 times s. The lengths differ but each file passes
    // through the same examine lamp node, so one Bless has to rewrite all 20.
    Lines commands = {"n", "examine lamp"};
    commands.insert(commands.end(), static_cast<std::size_t>(i), "s");
    house.Keep("walk " + std::to_string(i), commands);
    kept_names.push_back("walk " + std::to_string(i) + ".transcript");
  }
  // Sorted before the originals are read, so that both lists share their indexes and the names
  // compare directly with TranscriptNames. As text, walk 10 comes before walk 2.
  std::sort(kept_names.begin(), kept_names.end());
  std::vector<std::string> originals;
  for (const std::string& name : kept_names)
    originals.push_back(house.dir.Read("Transcripts/" + name));
  house.project.messages.At(house.project.messages.FindMessage(1)).text = "A dented brass lamp.";

  bool saw_all = false;
  bool saw_none = false;
  // Has no upper bound of its own: each pass lets Bless get one call further, until it finishes
  // before the stop is reached.
  for (std::size_t stop = 1;; ++stop) {
    // The pass before may have left the files blessed, so each pass starts again from the original
    // text.
    for (std::size_t i = 0; i < kept_names.size(); ++i) {
      house.dir.Write("Transcripts/" + kept_names[i], originals[i]);
    }
    TranscriptTree tree = TranscriptTree::Load(house.dir.path());
    tree.RunAll(house.project);
    testing::FaultyFileLayer files;
    files.StopAt(stop);
    const bool blessed = bool(tree.Bless(house.Find(tree, {"n", "examine lamp"}), false, files));
    // Stops count from 1 and the call list from 0. In the last pass the stop lies beyond the list,
    // which gives "none".
    const std::string at = "killed at call " + std::to_string(stop) + ", " +
                           (stop <= files.calls().size() ? files.calls()[stop - 1] : "none");

    TranscriptTree::Load(house.dir.path());  // finishes or clears what the kill left
    EXPECT_EQ(TranscriptNames(house.dir), kept_names) << at;
    std::size_t changed = 0;
    for (const std::string& name : kept_names) {
      // Adds 1 for a file holding the new message; the word dented occurs nowhere in the old text.
      changed += house.dir.Read("Transcripts/" + name).find("dented") != std::string::npos;
    }
    EXPECT_TRUE(changed == 0 || changed == kept_names.size()) << at << ": " << changed;
    saw_all = saw_all || changed == kept_names.size();
    saw_none = saw_none || changed == 0;
    if (!files.stopped()) {
      EXPECT_TRUE(blessed);
      break;
    }
  }
  // The last pass, which is not killed, supplies the case of all blessed. The case of none must
  // come from a killed pass, which shows that some kills fell before the point where a Bless takes
  // hold.
  EXPECT_TRUE(saw_all && saw_none);
}

TEST(TranscriptTreeTest, AJournalThatCannotBeFinishedIsListedAndNothingIsRemoved) {
  HouseProject house;
  house.Keep("walk", {"n"});
  house.dir.Write("Transcripts/walk.transcript.tmp-Ab12Cd", "new");
  // The first journal breaks off inside a name, without a line end; the second names a path
  // outside the Transcripts folder. Load must act on neither.
  for (const std::string journal :
       {"fablewright bless journal\n9 walk.tran",
        "fablewright bless journal\n27 ../walk.transcript.tmp-Ab12Cd\n"}) {
    house.dir.Write("Transcripts/.bless-journal", journal);
    const TranscriptTree tree = TranscriptTree::Load(house.dir.path());
    // The journal is listed beside the one real transcript, so its error is visible to whoever
    // reads the list.
    ASSERT_EQ(tree.Transcripts().size(), 2u);
    EXPECT_EQ(tree.Transcripts()[0].name, "Transcripts/.bless-journal");
    EXPECT_TRUE(tree.Transcripts()[0].error.starts_with("An interrupted Bless cannot be finished"))
        << tree.Transcripts()[0].error;
    EXPECT_TRUE(house.dir.Has("Transcripts/walk.transcript.tmp-Ab12Cd"));
  }
  // Without a journal the same temporary file belongs to no pending Bless, so Load may remove it.
  std::filesystem::remove(house.dir / "Transcripts/.bless-journal");
  TranscriptTree::Load(house.dir.path());
  EXPECT_EQ(TranscriptNames(house.dir), Lines{"walk.transcript"});  // the leftover is cleared
}

TEST(TranscriptKeepTest, ANameIsOnePlainFileNameAndNeverOverwrites) {
  const struct {
    std::string name;
    bool good;
  } cases[] = {
      {"walk through", true}, {"caf\xC3\xA9 2", true}, {"", false},
      {"a/b", false},         {"a\\b", false},         {"..", false},
      {".hidden", false},     {"tab\there", false},    {"end.", false},
      {" lead", false},       {"what?", false},        {std::string(121, 'x'), false},
  };
  // The 121-character name shows that there is a length limit, but the table does not fix where it
  // lies. Letters outside ASCII and inner blanks are allowed.
  for (const auto& c : cases) EXPECT_EQ(bool(CheckTranscriptName(c.name)), c.good) << c.name;

  ScratchDir dir;
  // Empty settings are written out in full as seed 1 and width 80, so the file does not depend on
  // later defaults.
  const auto kept = KeepTranscript(dir.path(), "walk", {}, {"Hello", "> n"});
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, dir / "Transcripts/walk.transcript");
  EXPECT_EQ(dir.Read("Transcripts/walk.transcript"),
            "#: fablewright transcript\n#: seed 1\n#: width 80\nHello\n> n\n");
  const auto again = KeepTranscript(dir.path(), "walk", {}, {"Other"});
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error().text, "A transcript named walk exists already.");
  // KeepTranscript refuses a bad name itself; a caller need not have called CheckTranscriptName
  // first.
  EXPECT_FALSE(KeepTranscript(dir.path(), "../walk", {}, {"Other"}));
}

}  // namespace
}  // namespace fw
