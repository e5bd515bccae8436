// The start-up loads and the shutdown saves, in their orders, each failure reported and the
// sequence going on.
#include "shell/startup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/scratch_dir.h"
#include "shell/shell_script.h"

namespace fw {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using PF = ProjectFile;

// Reads the table forwards for the loads and backwards for the saves, since shutdown runs through
// the windows in reverse. The vocabulary has a load but no save, which makes seven loads and six
// saves.
TEST(StartUpTable, WindowsLoadWriteAndSwitchTracingOnInTheirOrder) {
  std::vector<std::pair<std::string_view, PF>> loads;
  std::vector<std::pair<std::string_view, PF>> saves;
  std::vector<std::string_view> tracing;
  for (const StartUpRow& row : kStartUpTable) {
    if (row.load) loads.emplace_back(row.name, *row.load);
    if (row.tracing == Tracing::kSwitchOn) tracing.push_back(row.name);
  }
  for (auto row = kStartUpTable.rbegin(); row != kStartUpTable.rend(); ++row) {
    if (row->save) saves.emplace_back(row->name, *row->save);
  }
  EXPECT_THAT(loads,
              ElementsAre(Pair("TMainMenu", PF::kSettings), Pair("TVocabDlg", PF::kVocabulary),
                          Pair("TLocationDlg", PF::kLocations), Pair("TMessageDlg", PF::kMessages),
                          Pair("TObjectDlg", PF::kObjects), Pair("TIntMsgDlg", PF::kIntMessages),
                          Pair("TActDlg", PF::kTables)));
  EXPECT_THAT(saves,
              ElementsAre(Pair("TActDlg", PF::kTables), Pair("TIntMsgDlg", PF::kIntMessages),
                          Pair("TObjectDlg", PF::kObjects), Pair("TMessageDlg", PF::kMessages),
                          Pair("TLocationDlg", PF::kLocations), Pair("TMainMenu", PF::kSettings)));
  EXPECT_THAT(tracing, ElementsAre("TDebugWindow"));
}

// The program's own windows come first, in this order; windows added later follow them.
TEST(StartUpTable, TheWindowsAreCreatedInTheirFixedOrder) {
  constexpr std::string_view kOrder[] = {
      "TMainMenu",          "TAddWordDlg",    "TAboutBox",         "TVocabDlg",
      "TViewVcbDlg",        "TDelWordDlg",    "TLocationDlg",      "TChangeLocDlg",
      "TEnterNumberDlg",    "TMessageDlg",    "TObjectDlg",        "TNewObjDlg",
      "TNoMoreMessagesDlg", "TClashDlg",      "TConnectMenu",      "TChngCnctDlg",
      "TIntMsgDlg",         "TModifyMessage", "TNoMoreIntMsgsDlg", "TTestUnit",
      "TDebugWindow",       "TActDlg",        "TViewInfoDlg",      "TNewEntryDlg",
      "TEnterEntryDlg",     "TMiscOpt",       "TMatchDialog",      "TSaveToEmergencyFileDlg"};
  // Rows may be added after the fixed ones, so the size is a lower limit; stopping here also keeps
  // the loop from indexing past the table.
  ASSERT_GE(kStartUpTable.size(), std::size(kOrder));
  for (std::size_t i = 0; i < std::size(kOrder); ++i) {
    EXPECT_EQ(kStartUpTable[i].name, kOrder[i]) << "row " << i + 1;
  }
}

class StartupTest : public ::testing::Test {
 protected:
  void TearDown() override { script.ExpectDone(); }

  testing::ScratchDir dir;
  Project project{dir.path()};
  testing::ShellScript script;
  TraceLog trace{[] { return 1000; }};
};

// The 53 default messages are also written to disk during the load, so Project.Int is the one file
// found in the folder afterwards.
TEST_F(StartupTest, NoFilesGiveAnEmptyGameWithTheDefaultInternalMessagesAndTracingOn) {
  EXPECT_FALSE(trace.TraceEnabled());
  LoadProject(project, script, trace);
  EXPECT_TRUE(trace.TraceEnabled());
  EXPECT_EQ(project.int_messages.Count(), 53u);
  EXPECT_EQ(project.settings.StartLocation, 0);
  EXPECT_EQ(project.locations.Count(), 0u);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"Project.Int"});
}

TEST_F(StartupTest, EachDamagedFileIsReportedInLoadOrderAndTheRestStillLoad) {
  // Explicit lengths are needed because the data holds zero bytes, which would end a plain literal
  // early. Here 05 00 is the number 5, low byte first, and the lone 03 is half of the next number,
  // so the object limit stays 0.
  dir.Write("PROJECT.MSC", std::string("\x05\x00\x03", 3));
  // The second line has no number where one is needed. Loading stops there, so the sound third
  // line is not kept either.
  dir.Write("Project.Vocabulary.FBW", "GET 5 Verb\r\nLAMP x Noun\r\nNORTH 1 Noun\r\n");
  dir.Write("Project.Loc", std::string("\x01\x00", 2));
  // This file is intact: the number 1 in two bytes, the text, and the byte 1A that ends it. It
  // shows that loading goes on after the three damaged files.
  dir.Write("Project.Msg", std::string("\x01\x00Hello\x1A", 8));
  script.ErrorReport();
  script.ErrorReport();
  script.ErrorReport();
  LoadProject(project, script, trace);
  ASSERT_EQ(script.reported.size(), 3u);
  EXPECT_THAT(script.reported[0], HasSubstr("PROJECT.MSC"));
  EXPECT_THAT(script.reported[1], HasSubstr("Project.Vocabulary.FBW"));
  EXPECT_THAT(script.reported[2], HasSubstr("Project.Loc"));
  EXPECT_EQ(project.settings.StartLocation, 5);  // what was read before the failure stays
  EXPECT_EQ(project.settings.MaxObjects, 0);
  EXPECT_EQ(project.vocabulary.Serialize(), "GET 5 Verb\r\n");
  EXPECT_EQ(project.messages.Count(), 1u);
  EXPECT_EQ(project.int_messages.Count(), 53u);
}

// Each window is made before its own creation step and after the step of the row before; what
// the windows trace before the debug window's row is dropped.
TEST_F(StartupTest, EachRowMakesItsWindowThenRunsItsCreationStep) {
  std::vector<std::string_view> made;
  std::vector<std::size_t> int_messages_seen;
  // The callback runs as each window is made, and records how many internal messages are loaded at
  // that moment and tries to write a trace line.
  LoadProject(project, script, trace, [&](WindowId id) {
    made.push_back(RowOf(id).name);
    int_messages_seen.push_back(project.int_messages.Count());
    trace.AddText(RowOf(id).name);
  });
  std::vector<std::string_view> every_window;
  for (const StartUpRow& row : kStartUpTable) every_window.push_back(row.name);
  EXPECT_EQ(made, every_window);
  // The messages are loaded in this window's own creation step, so there are none when it is made
  // and 53 when the next row's window is made.
  EXPECT_EQ(int_messages_seen.at(WindowIndex(WindowId::kIntMsgDlg)), 0u);
  EXPECT_EQ(int_messages_seen.at(WindowIndex(WindowId::kModifyMessage)), 53u);
  // The debug window's step switches tracing on after its window is made, so its own line is lost
  // too and the first one kept belongs to the row after it.
  const auto traced = every_window.begin() + static_cast<long>(WindowIndex(WindowId::kActDlg));
  EXPECT_EQ(std::vector<std::string>(trace.Lines().begin(), trace.Lines().end()),
            std::vector<std::string>(traced, every_window.end()));
}

// What killed saves leave: a temporary file, and a backup without its vocabulary file.
TEST_F(StartupTest, StartUpClearsLeftoverTemporariesAndLoadsTheVocabularyBackup) {
  dir.Write("Project.Obj.tmp-Ab12Cd", "half a save");
  dir.Write("Project.Vocabulary.Backup.FBW", "GET 5 Verb\r\n");
  script.ErrorReport();
  LoadProject(project, script, trace);
  ASSERT_EQ(script.reported.size(), 1u);
  EXPECT_THAT(script.reported[0], HasSubstr("loaded from its backup"));
  EXPECT_EQ(project.vocabulary.Serialize(), "GET 5 Verb\r\n");
  // The temporary file is gone, and the backup is read without being copied back, so no main
  // vocabulary file appears.
  EXPECT_EQ(dir.Names(),
            (std::vector<std::string>{"Project.Int", "Project.Vocabulary.Backup.FBW"}));
}

TEST_F(StartupTest, ShutdownWritesTheSixFilesButNotTheVocabulary) {
  // Three numbers of two bytes, low byte first: 05 00 is 5, 03 00 is 3 and 64 00 is 100. The save
  // has to give the same six bytes back.
  dir.Write("PROJECT.MSC", std::string("\x05\x00\x03\x00\x64\x00", 6));
  LoadProject(project, script, trace);
  EXPECT_EQ(project.settings.StartLocation, 5);
  EXPECT_EQ(project.settings.MaxObjects, 3);
  EXPECT_EQ(project.settings.MaxWeight, 100);
  // A change made in memory gives the shutdown something to write if it did save the vocabulary;
  // the list of files below shows that it does not.
  project.vocabulary.Append(MGameVocab{"GET", kVerb, 5});
  SaveProject(project, script);
  EXPECT_EQ(dir.Read("PROJECT.MSC"), std::string("\x05\x00\x03\x00\x64\x00", 6));
  EXPECT_THAT(dir.Names(), ElementsAre("PROJECT.MSC", "Project.Int", "Project.Loc", "Project.Msg",
                                       "Project.Obj", "Project.Tab"));
}

TEST_F(StartupTest, AFileThatCannotBeWrittenIsReportedAndTheOthersAreStillWritten) {
  LoadProject(project, script, trace);
  project.settings.StartLocation = 9;
  // A folder that is not empty, standing under the file's name, cannot be replaced by a file, so
  // both saves fail on the real file system.
  std::filesystem::create_directories(dir / "Project.Obj" / "in the way");
  std::filesystem::create_directories(dir / "Project.Loc" / "in the way");
  script.ErrorReport();
  script.ErrorReport();
  SaveProject(project, script);
  ASSERT_EQ(script.reported.size(), 2u);
  EXPECT_THAT(script.reported[0], HasSubstr("Project.Obj"));  // saved before the locations
  EXPECT_THAT(script.reported[1], HasSubstr("Project.Loc"));
  EXPECT_TRUE(dir.Has("Project.Tab"));
  EXPECT_TRUE(dir.Has("Project.Msg"));
  // The settings are saved last, after both failures, so finding 9 here shows that the sequence
  // ran to its end.
  EXPECT_EQ(dir.Read("PROJECT.MSC"), std::string("\x09\x00\x00\x00\x00\x00", 6));
}

}  // namespace
}  // namespace fw
