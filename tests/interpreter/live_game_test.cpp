/*
 * Plays a small scripted game, edits its project while the game is live, and checks what the
 * replay shows, marks and reports. LivePlay keeps the author's project and the live game side by
 * side: an edit is made to the project, taken as a change set, applied to the live game and then
 * replayed from the typed lines. Turn numbers count from 1 for the first typed line, because the
 * rows before it form turn 0. The last test checks the row comparison on its own, with
 * hand-written sessions and no game.
 */
#include "interpreter/live_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/change_set.h"
#include "database/change_tracker.h"
#include "interpreter/session_compare.h"
#include "play_fixture.h"

namespace fw {
namespace {

using testing::Lines;
using Kind = LiveNote::Kind;

// The house with a lamp to examine, and a live game of it played a few turns: north to the
// kitchen, south back, EXAMINE LAMP, north again. Edits go through a change tracker, as the
// editors' do, and reach the live game as their change sets.
struct LivePlay {
  // The project must be complete before Load, and the seed is fixed at 7 so that runs can be
  // compared. EXAMINE LAMP is the first entry added, so the tests reach it as Tables[0].Table[0],
  // and message 1 is at position 0. The four lines leave the player in the kitchen, location 2.
  LivePlay() {
    testing::AddHouse(build)
        .Word("QUIT", kVerb, 32)
        .Message(1, "A brass lamp, polished bright.")
        .Message(2, "Goodbye.")
        .Entry(3, "EXAMINE", "LAMP", "MESSAGE 1 DONE")
        .Entry(3, "QUIT", "*", "QUIT MESSAGE 2 END");
    live.Load(project);
    live.NewGame(7);
    for (const char* line : {"N", "SOUTH", "EXAMINE LAMP", "N"}) live.Turn(line);
  }
  // An edit of the author's project, followed by the replay.
  ChangeSet Edit(const std::function<void(Project&)>& change) {
    // The tracker has to exist before the edit is made, since the changes are taken from it
    // afterwards. The set is returned so that a test can hand it to Undo later.
    ChangeTracker tracker(project);
    change(project);
    ChangeSet changes = tracker.TakeChanges(project);
    live.Apply(changes);
    live.Replay();
    return changes;
  }
  // Takes an edit back in the live game through the reversed change set. The helper does not write
  // to `project`, which keeps the edited text.
  void Undo(const ChangeSet& changes) {
    ChangeSet reversed = Reversed(changes);
    live.Apply(reversed);
    live.Replay();
  }
  // The rows of a turn of the live session, its typed line first.
  Lines TurnRows(std::size_t turn) const {
    const Lines& rows = live.Rows();
    // Each start is the row of a typed line, except that turn 0 starts with the opening. A turn
    // runs up to the next start, and the last one to the end of the rows. The turn must exist,
    // since `starts[turn]` is not checked.
    const std::vector<std::size_t> starts = TurnStarts(rows);
    const std::size_t end = turn + 1 < starts.size() ? starts[turn + 1] : rows.size();
    return Lines(rows.begin() + starts[turn], rows.begin() + end);
  }
  // Changed() runs parallel to Rows(), one flag for each row, so one index serves both.
  Lines ChangedRows() const {
    Lines changed;
    for (std::size_t row = 0; row < live.Rows().size(); ++row) {
      if (live.Changed()[row]) changed.push_back(live.Rows()[row]);
    }
    return changed;
  }
  Lines NoteTexts() const {
    Lines texts;
    for (const LiveNote& note : live.Notes()) texts.push_back(note.text);
    return texts;
  }

  // Declared before `build`, which holds a reference to it and fills in the internal messages as
  // it is constructed.
  Project project{".", Access::kReadOnly};
  testing::ProjectBuilder build{project};
  LiveGame live;
};

TEST(LiveGameTest, AChangedMessageShowsItsNewTextAtTheSameTurnAndTheGameGoesOnFromThere) {
  LivePlay p;
  const Lines played = p.live.Rows();
  // At(0) is a position, not a message number: it holds message 1, which EXAMINE LAMP prints at
  // turn 3.
  const ChangeSet changes =
      p.Edit([](Project& project) { project.messages.At(0).text = "A dented lamp."; });
  EXPECT_EQ(p.TurnRows(3),
            (Lines{"> EXAMINE LAMP", "EXAMINE LAMP", "A dented lamp.", " ", "What next?"}));
  EXPECT_EQ(p.ChangedRows(), Lines{"A dented lamp."}) << "the rows that stayed are not marked";
  EXPECT_EQ(p.NoteTexts(), Lines{"Turn 3 (> EXAMINE LAMP): 1 row came out differently."});
  // The note's row leads to the changed row itself, not to the start of its turn.
  EXPECT_EQ(p.live.Rows()[p.live.Notes()[0].row], "A dented lamp.");
  EXPECT_EQ(p.live.State()->Here(), 2) << "the player is where they were";
  EXPECT_EQ(p.project.messages.At(0).text, "A dented lamp.");

  p.live.Turn("SOUTH");
  EXPECT_EQ(p.live.State()->Here(), 1);
  EXPECT_EQ(p.live.Typed(), (Lines{"N", "SOUTH", "EXAMINE LAMP", "N", "SOUTH"}));
  EXPECT_EQ(p.ChangedRows(), Lines{"A dented lamp."}) << "a turn played keeps the marks";

  // SOUTH was played after the edit, so the session is now longer than `played` and only its first
  // part can be compared. The marks are measured against the session just before the undo, which
  // is why the restored text counts as changed.
  p.Undo(changes);
  EXPECT_EQ(Lines(p.live.Rows().begin(), p.live.Rows().begin() + played.size()), played);
  EXPECT_EQ(p.ChangedRows(), Lines{"A brass lamp, polished bright."});
}

TEST(LiveGameTest, AWordRemovedIsReportedAtTheTurnWhoseLineNoLongerParses) {
  LivePlay p;
  p.Edit([](Project& project) {
    project.vocabulary.RemoveAt(project.vocabulary.IndexOfWord("LAMP"));
  });
  // The one removed word gives two notes for turn 3: first the line that no longer parses, placed
  // at the turn's first row, then the rows that differ because the lamp's message is gone.
  const std::vector<LiveNote>& notes = p.live.Notes();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0], (LiveNote{Kind::kNoLongerParses, 3, TurnStarts(p.live.Rows())[3],
                                "Turn 3 (> EXAMINE LAMP): LAMP is no longer a word of the game."}));
  EXPECT_EQ(notes[1].kind, Kind::kRowsDiffer);
  EXPECT_EQ(notes[1].turn, 3u);
  EXPECT_EQ(p.TurnRows(4)[0], "> N") << "the game plays on past it";
  EXPECT_EQ(p.live.State()->Here(), 2);
}

TEST(LiveGameTest, AGameThatNowEndsEarlierSaysWhereAndKeepsTheLinesAfterForAnUndo) {
  LivePlay p;
  p.live.Turn("SOUTH");
  const Lines played = p.live.Rows();
  // EXAMINE LAMP now ends the game: the question takes the next line, N, as its answer.
  const ChangeSet changes = p.Edit([](Project& project) {
    // END asks whether to play again. N, typed as a move at turn 4, is now read as "no" and closes
    // the game there, leaving SOUTH, the fifth line, unplayed.
    project.tables.Tables[0].Table[0].TableEntry = testing::Items("MESSAGE 1 END");
  });
  EXPECT_FALSE(p.live.InPlay());
  EXPECT_EQ(p.TurnRows(4)[0], "> N");
  ASSERT_FALSE(p.live.Notes().empty());
  EXPECT_EQ(p.live.Notes().back(),
            (LiveNote{Kind::kEndsEarlier, 4, TurnStarts(p.live.Rows())[4],
                      "The game now ends at turn 4 (> N); 1 typed line after it is not played."}));
  // The unplayed line stays in Typed(). That is what lets the undo below play turn 5 again and
  // bring back the same rows.
  EXPECT_EQ(p.live.Typed().size(), 5u);
  EXPECT_EQ(p.live.Turn("SOUTH"), TurnEnd::kIgnored) << "the game is over";

  p.Undo(changes);
  EXPECT_TRUE(p.live.InPlay());
  EXPECT_EQ(p.live.Rows(), played);
  EXPECT_EQ(p.live.State()->Here(), 1);
  EXPECT_EQ(p.NoteTexts().back(), "Turn 5 is played again: the game no longer ends at turn 4.");
}

TEST(LiveGameTest, BoxesOfThePlayersTurnsAreAskedAndAReplayAnswersThemFromTheLines) {
  LivePlay p;
  testing::ScriptedQuestions questions;
  p.live.SetQuestions(&questions);
  // The answers are queued in the order the entry asks: QUIT first, then END. Both are recorded as
  // typed lines, "y" and "n", so a replay can find them there.
  questions.AnswerNext(true);   // Are you sure?
  questions.AnswerNext(false);  // Do you want to play again?
  EXPECT_EQ(p.live.Turn("QUIT"), TurnEnd::kClose);
  EXPECT_EQ(p.live.Typed(), (Lines{"N", "SOUTH", "EXAMINE LAMP", "N", "QUIT", "y", "n"}));
  const Lines played = p.live.Rows();

  p.live.Replay();
  EXPECT_EQ(questions.shown.size(), 2u) << "a replay asks the player nothing";
  EXPECT_EQ(p.live.Rows(), played);
  // The streamed message is evaluated only when the check fails, so NoteTexts()[0] is not read
  // while the list is empty.
  EXPECT_TRUE(p.live.Notes().empty()) << "the game ended where it did: " << p.NoteTexts()[0];
  EXPECT_EQ(p.live.Record().lines, played);
  EXPECT_EQ(p.live.Record().settings.seed, 7u);
}

// After the edit EXAMINE LAMP asks a question at both turn 3 and turn 5. Turn 3 takes the N of
// turn 4 as its answer, but nothing is typed after turn 5, so the replay answers no, shows it as
// the row "> n" and puts a note on that row. A refused QUIT leaves the game in play.
TEST(LiveGameTest, AQuestionNoTypedLineAnswersIsAnsweredNoAndSaidSo) {
  LivePlay p;
  p.live.Turn("EXAMINE LAMP");
  p.Edit([](Project& project) {
    project.tables.Tables[0].Table[0].TableEntry = testing::Items("QUIT MESSAGE 1 DONE");
  });
  ASSERT_FALSE(p.live.Notes().empty());
  const LiveNote& note = p.live.Notes().back();
  EXPECT_EQ(note.kind, Kind::kUnanswered);
  EXPECT_EQ(p.live.Rows()[note.row], "> n");
  EXPECT_EQ(note.text.substr(0, note.text.find(':')), "Turn 5 (> EXAMINE LAMP)");
  EXPECT_TRUE(p.live.InPlay());
}

TEST(SessionCompareTest, MarksTheRowsOfEachTurnThatTheTurnBeforeLacked) {
  struct Case {
    const char* what;
    Lines before;
    Lines after;
    std::vector<bool> changed;
    std::vector<TurnDifference> turns;
  };
  // The numbers of a difference are the turn, a row in the later session, the rows gained and the
  // rows lost. {1, 3, 1, 1} is turn 1, first changed at row 3, with "C" gained and "c" lost. Where
  // a turn only loses rows there is nothing to point at, so {2, 4, 0, 1} gives the row of "> Y",
  // where the turn starts. A session that opens with a typed line has an empty turn 0, so its
  // first line is still turn 1.
  const std::vector<Case> cases = {
      {"the same", {"a", "> X", "b"}, {"a", "> X", "b"}, {false, false, false}, {}},
      {"one row changed amid the same",
       {"a", "> X", "b", "c", "d"},
       {"a", "> X", "b", "C", "d"},
       {false, false, false, true, false},
       {{1, 3, 1, 1}}},
      {"a row more and a row less",
       {"a", "> X", "b", "> Y", "c", "d"},
       {"a", "z", "> X", "b", "> Y", "d"},
       {false, true, false, false, false, false},
       {{0, 1, 1, 0}, {2, 4, 0, 1}}},
      {"rows moved within a turn count once",
       {"> X", "b", "c"},
       {"> X", "c", "b"},
       {false, false, true},
       {{1, 2, 1, 1}}},
      {"a turn the session before never reached",
       {"a", "> X", "b"},
       {"a", "> X", "b", "> Y", "c"},
       {false, false, false, true, true},
       {{2, 3, 2, 0}}},
  };
  for (const Case& c : cases) {
    const SessionDifference difference = CompareSessions(c.before, c.after);
    EXPECT_EQ(difference.changed, c.changed) << c.what;
    EXPECT_EQ(difference.turns, c.turns) << c.what;
  }
}

}  // namespace
}  // namespace fw
