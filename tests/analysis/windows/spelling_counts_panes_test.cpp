// The spelling's notes in the Problems pane, each opening its record and adding its word to the
// project's words from the pane; and the Word counts pane.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QTreeWidget>

#include "../../core/scratch_dir.h"
#include "analysis/speller.h"
#include "analysis/windows/counts_pane.h"
#include "analysis/windows/problems_pane.h"
#include "analysis/windows/t_workbench.h"
#include "database/kept_files.h"
#include "database/project.h"

namespace fw {
namespace {

// One room that starts the game and one message with a misspelling.
Project Fixture(const std::filesystem::path& dir) {
  Project p(dir);
  p.settings.StartLocation = 1;
  p.locations.Append({1, "You are in the hall.", {}});
  p.messages.Append({18, "The LANTURN glows."});
  return p;
}

// The row of the pane whose text ends with `tail`, or -1.
int RowEndingWith(const qt::ProblemsPane& pane, const QString& tail) {
  // Matches the end only, so whatever a row shows before the finding's line does not matter. The
  // first match wins.
  for (int row = 0; row < pane.model()->rowCount(); ++row) {
    if (pane.model()->index(row, 0).data().toString().endsWith(tail)) return row;
  }
  return -1;
}

class SpellingCountsPanesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.on_open = [this](const OpenTarget& t) { opened.push_back(t); };
    // The speller and the counts pane are set before Refresh, so that the first refresh already
    // fills in the spelling notes and the counts.
    bench.Problems().speller = &speller;
    bench.AddPane(counts);
    bench.show();
    bench.Refresh();
  }

  // The order of these members matters. The project needs the folder's path, and the bench is made
  // from the project and uses the speller, so both must outlive it. The counts pane comes after
  // the bench and is destroyed first, so the bench, as its Qt parent, never deletes a member.
  testing::ScratchDir dir;
  Project project = Fixture(dir.path());
  Speller speller;
  qt::TWorkbench bench{project};
  qt::CountsPane counts;
  std::vector<OpenTarget> opened;
};

TEST_F(SpellingCountsPanesTest, ANoteOpensItsRecordAndItsWordGoesIntoTheProjectsWords) {
  qt::ProblemsPane& problems = bench.Problems();
  bench.Panes().setCurrentIndex(1);
  const QString note =
      QStringLiteral("Project.Msg: message 18: note: LANTURN, did you mean LANTERN or TARANTULA?");
  const int row = RowEndingWith(problems, note);
  ASSERT_GE(row, 0);
  // One note is the misspelling, the other comes from the check itself.
  EXPECT_TRUE(bench.Panes().tabToolTip(1).endsWith(QStringLiteral(" 2 notes")));
  auto* add = problems.findChild<QAction*>("AddWordAction");
  ASSERT_NE(add, nullptr);

  // Picks a row other than the spelling note's, whichever of the first two that is.
  problems.setCurrentIndex(problems.model()->index(row == 0 ? 1 : 0, 0));
  EXPECT_FALSE(add->isEnabled()) << "the check's own note has no word";
  problems.setCurrentIndex(problems.model()->index(row, 0));
  EXPECT_TRUE(add->isEnabled());
  // Return opens the record of the current row, here message 18.
  QTest::keyClick(&problems, Qt::Key_Return);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (OpenTarget{OpenDialog::kMessage, 18, 0}));

  // The shortcut belongs to the pane, which has the focus in the active window.
  bench.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&bench, 2000));
  problems.setFocus();
  // The spelling note's row is still the current one, so its word is what the shortcut adds.
  QTest::keyClick(&problems, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(dir.Read(kProjectWordsFileName), "LANTURN\n");
  // Looked up without waiting: the pane must have checked again by the time the key press returns.
  EXPECT_EQ(RowEndingWith(problems, note), -1);
  EXPECT_EQ(problems.Problems().counts.notes, 1u);
}

TEST_F(SpellingCountsPanesTest, TheCountsPaneShowsTheWordsCharactersAndRecords) {
  bench.Panes().setCurrentIndex(bench.Panes().indexOf(&counts));
  const QTreeWidget& texts = counts.Texts();
  // The total comes first, then one row for each of the four text collections, so Locations is row
  // 3.
  ASSERT_EQ(texts.topLevelItemCount(), 5);
  EXPECT_EQ(texts.topLevelItem(0)->text(0), QStringLiteral("All"));
  EXPECT_EQ(texts.topLevelItem(0)->text(1), QStringLiteral("8"));   // 3 + 5 words
  EXPECT_EQ(texts.topLevelItem(0)->text(2), QStringLiteral("38"));  // 18 + 20 characters
  EXPECT_EQ(texts.topLevelItem(3)->text(0), QStringLiteral("Locations"));
  EXPECT_EQ(texts.topLevelItem(3)->text(1), QStringLiteral("5"));
  const QTreeWidget& records = counts.Records();
  ASSERT_EQ(records.topLevelItemCount(), 7);
  EXPECT_EQ(records.topLevelItem(0)->text(0), QStringLiteral("Messages"));
  EXPECT_EQ(records.topLevelItem(0)->text(1), QStringLiteral("1"));
  EXPECT_EQ(records.topLevelItem(2)->text(0), QStringLiteral("Vocabulary words"));
  // A kind without records keeps its row and shows 0, so the rows stay at fixed places.
  EXPECT_EQ(records.topLevelItem(2)->text(1), QStringLiteral("0"));
}

}  // namespace
}  // namespace fw
