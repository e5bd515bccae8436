// The main window's buttons, the Test button's check, the debug window box and the
// Miscellaneous Options window, whose changes are named edits.
#include "shell/main_menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/scratch_dir.h"
#include "editors/edit_recorder.h"
#include "shell/shell_script.h"

namespace fw {
namespace {

using ::testing::ElementsAre;

// The same box answers any of the four missing collections and a starting location of 0, so the
// box alone does not tell a test which one caused the refusal.
const MessageBox kCannotPlay{
    "Unable to play the game, because one or more of\r\nLocations, Internal Messages, Action "
    "Tables or Vocabulary\n\ris missing, or str game's Starting Location has not been "
    "defined.\n\rCorrect the problem and try again",
    "Error", Icon::kInformation, Buttons::kOk};
// Belongs to the options window; the Test button does not look the location up.
const MessageBox kInvalidLocation{"The location specified as the starting location does not exist",
                                  "Invalid Location", Icon::kWarning, Buttons::kOk};

// One script serves the menu in two roles, so boxes, dialogs and opened windows all meet in one
// place. Answers are queued before the click that needs them, and what the menu opened is read
// from script.events afterwards.
class MainMenuTest : public ::testing::Test {
 protected:
  // Tracing has to be on for the tests that compare trace lines.
  void SetUp() override { trace.SetTraceEnabled(true); }
  void TearDown() override { script.ExpectDone(); }

  // Everything a game needs to be played but the starting location.
  void MakePlayable() {
    // One entry in each collection is enough. Objects and messages stay empty, which shows that
    // the Test button does not need them.
    project.int_messages.AddMessage(1, "It's dark.");
    project.locations.Append(MGameLocation{1, "Hall", {}});
    project.tables.AddTable(MGameTable{{}, 1});
    project.vocabulary.Append(MGameVocab{"GET", kVerb, 5});
  }
  std::vector<std::string> TraceLines() const {
    return {trace.Lines().begin(), trace.Lines().end()};
  }

  // The order matters: project is built on the folder, and menu comes last because it is handed
  // project, script and trace.
  testing::ScratchDir dir;
  Project project{dir.path()};
  testing::ShellScript script;
  // The clock is fixed, so the trace does not depend on real time.
  TraceLog trace{[] { return 1000; }};
  TMainMenu menu{project, script, trace, script};
};

TEST_F(MainMenuTest, ShowingTheMainWindowShowsTheDebugWindowAndStartsTheTrace) {
  menu.FormShow();
  EXPECT_THAT(script.events, ElementsAre("debug window shown"));
  EXPECT_THAT(TraceLines(), ElementsAre("PROGRAM START", " "));
}

TEST_F(MainMenuTest, EachButtonTracesBeforeItsWindowOpensExceptActionsAndMiscellaneous) {
  struct Case {
    std::function<void(TMainMenu&)> click;
    std::vector<std::string> lines;
    std::string opened;
  };
  const std::vector<Case> cases = {
      {&TMainMenu::VocabClick, {"Entering Vocab"}, "open TVocabDlg"},
      {&TMainMenu::LocationsClick, {"Entering Locations"}, "open TLocationDlg"},
      {&TMainMenu::ObjectsClick, {"Entering Objects"}, "open TObjectDlg"},
      {&TMainMenu::ConnexionsClick, {"Entering Connections"}, "open TConnectMenu"},
      {&TMainMenu::MessagesClick, {"Entering Messages"}, "open TMessageDlg"},
      {&TMainMenu::InternalClick, {"Entering Internal Messages"}, "open TIntMsgDlg"},
      {&TMainMenu::ActionsClick, {}, "open TActDlg"},
  };
  std::size_t lines_at_open = 0;
  // Notes the trace length at the moment a window opens. If it equals the length after the click,
  // nothing was written once the window was open.
  script.on_open = [&](WindowId) { lines_at_open = trace.Lines().size(); };
  for (const Case& c : cases) {
    script.events.clear();
    // The trace grows from case to case, so only the lines added by this click are compared.
    const std::size_t before = trace.Lines().size();
    c.click(menu);
    EXPECT_EQ(std::vector<std::string>(trace.Lines().begin() + static_cast<long>(before),
                                       trace.Lines().end()),
              c.lines);
    EXPECT_EQ(lines_at_open, trace.Lines().size());  // written before the window opened
    EXPECT_THAT(script.events, ElementsAre(c.opened));
  }

  // This window is played as a dialog, so it needs a queued answer; Cancel closes it, and the
  // trace must not have grown.
  script.Press<MiscOptionsForm>(Answer::kCancel);
  const std::size_t before = trace.Lines().size();
  menu.MiscBtnClick();
  EXPECT_EQ(trace.Lines().size(), before);

  script.Dialog<TAboutBox>([](TAboutBox& f) {
    EXPECT_EQ(f.caption, "About");
    EXPECT_EQ(f.kVersion, "Version 0.2 - 17/05/96");
    return Answer::kOk;
  });
  menu.ShowAbout();
  EXPECT_EQ(TraceLines().back(), "Showing About Box");
}

TEST_F(MainMenuTest, TestNeedsEveryCollectionButObjectsAndMessagesAndAStartingLocation) {
  script.Box(kCannotPlay);
  menu.TestButtonClick();
  MakePlayable();
  script.Box(kCannotPlay);  // starting location 0
  menu.TestButtonClick();
  // A refusal neither opens the test window nor leaves a trace line.
  EXPECT_TRUE(script.events.empty());
  EXPECT_TRUE(trace.Lines().empty());

  project.settings.StartLocation = 9;  // not looked up here
  menu.TestButtonClick();
  EXPECT_THAT(TraceLines(), ElementsAre("Entering TEST"));
  EXPECT_THAT(script.events, ElementsAre("open TTestUnit"));
}

TEST_F(MainMenuTest, EachCollectionMissingRefusesTheTest) {
  const std::vector<std::function<void(Project&)>> removals = {
      [](Project& p) { p.int_messages.Clear(); }, [](Project& p) { p.locations.Clear(); },
      [](Project& p) { p.tables.Tables.clear(); }, [](Project& p) { p.vocabulary.Clear(); }};
  for (const auto& remove : removals) {
    Project& p = project;
    // MakePlayable appends, so what the previous round left must go first or the collections would
    // fill up with duplicates.
    p.int_messages.Clear();
    p.locations.Clear();
    p.tables.Tables.clear();
    p.vocabulary.Clear();
    MakePlayable();
    p.settings.StartLocation = 1;
    // The other three collections and the starting location are in place, so the refusal can only
    // come from the one removed here.
    remove(p);
    script.Box(kCannotPlay);
    menu.TestButtonClick();
  }
}

TEST_F(MainMenuTest, TheDebugWindowBoxTogglesTracingAndTheWindowTogether) {
  // The box starts out ticked, so the first click switches tracing and the window off.
  menu.CheckBox1Click();
  EXPECT_FALSE(menu.debug_window);
  EXPECT_FALSE(trace.TraceEnabled());
  menu.VocabClick();  // dropped while tracing is off
  menu.CheckBox1Click();
  EXPECT_TRUE(menu.debug_window);
  menu.LocationsClick();
  EXPECT_THAT(TraceLines(), ElementsAre("Entering Locations"));
  // The vocabulary window opened even though its trace line was dropped: tracing off affects the
  // record, not the buttons.
  EXPECT_THAT(script.events,
              ElementsAre("debug window hidden", "main window to front", "open TVocabDlg",
                          "debug window shown", "main window to front", "open TLocationDlg"));
}

TEST_F(MainMenuTest, OptionsStoreTheValuesEvenWhileTheStartingLocationIsRefused) {
  // The values are starting location, max. objects and max. weight, in that order. Location 0 is
  // not in the project, so an unchanged start is refused too.
  project.settings = {0, 3, 100};
  project.locations.Append(MGameLocation{4, "Hall", {}});
  // The queue plays a single click: OK is refused with a box, the window returns, OK is refused
  // again, and Cancel finally closes it.
  script.Dialog<MiscOptionsForm>([](MiscOptionsForm& f) {
    EXPECT_EQ(f.caption, "Miscellaneous Options");
    EXPECT_EQ(f.start_location.text, "0");
    EXPECT_EQ(f.max_objects.text, "3");
    EXPECT_EQ(f.max_weight.text, "100");
    EXPECT_TRUE(f.font.read_only);
    EXPECT_EQ(f.font.text, "Not Implemented");
    f.max_objects.text = "5";
    return Answer::kOk;  // location 0 does not exist
  });
  script.Box(kInvalidLocation);
  script.Dialog<MiscOptionsForm>([](MiscOptionsForm& f) {
    f.start_location.text = "7";
    f.max_weight.text = "70000";  // the field goes no higher than 65500
    return Answer::kOk;
  });
  script.Box(kInvalidLocation);
  script.Press<MiscOptionsForm>(Answer::kCancel);
  menu.MiscBtnClick();
  // Cancel did not take back what the refused OKs stored: 7 and 65500 come from the second
  // showing, 5 from the first.
  EXPECT_EQ(project.settings.StartLocation, 7);
  EXPECT_EQ(project.settings.MaxObjects, 5);
  EXPECT_EQ(project.settings.MaxWeight, 65500);

  script.Dialog<MiscOptionsForm>([](MiscOptionsForm& f) {
    EXPECT_EQ(f.start_location.text, "7");  // filled again from the settings
    f.start_location.text = "4";
    return Answer::kOk;
  });
  menu.MiscBtnClick();
  EXPECT_EQ(project.settings.StartLocation, 4);

  // A field that is no whole number stops the storing there, with the general error report;
  // the fields before it are stored, and the window stays open for the correction.
  const struct {
    const char* start;
    const char* objects;
    const char* weight;
    const char* report;
    GameSettings stored;
  } kCases[] = {
      {"6", "", "9", "'' is not a valid integer value", {6, 5, 65500}},
      {"", "1", "2", "'' is not a valid integer value", {4, 5, 65500}},
      {"4", "2", "x", "'x' is not a valid integer value", {4, 2, 65500}},
  };
  for (const auto& c : kCases) {
    // Each case starts from the same values, since the one before may have stored some of its own.
    project.settings = {4, 5, 65500};
    script.Dialog<MiscOptionsForm>([&c](MiscOptionsForm& f) {
      f.start_location.text = c.start;
      f.max_objects.text = c.objects;
      f.max_weight.text = c.weight;
      return Answer::kOk;
    });
    script.Box(MessageBox{c.report, "Error", Icon::kError, Buttons::kOk});
    // The window is still open after the error report, so a second answer is needed to close it.
    script.Press<MiscOptionsForm>(Answer::kCancel);
    menu.MiscBtnClick();
    EXPECT_EQ(project.settings.StartLocation, c.stored.StartLocation) << c.report;
    EXPECT_EQ(project.settings.MaxObjects, c.stored.MaxObjects) << c.report;
    EXPECT_EQ(project.settings.MaxWeight, c.stored.MaxWeight) << c.report;
  }
  // Sets the value that the cancel check below compares with, whatever the cases left behind.
  project.settings.StartLocation = 4;

  // Cancel stores nothing.
  script.Dialog<MiscOptionsForm>([](MiscOptionsForm& f) {
    f.start_location.text = "1";
    return Answer::kCancel;
  });
  menu.MiscBtnClick();
  EXPECT_EQ(project.settings.StartLocation, 4);
}

// The window's whole showing is one edit, named after what it stored, however it closed.
TEST(OptionsEditTest, WhatTheWindowStoredIsOneNamedEditThatUndoesAndRedoes) {
  // Queues one showing that types a start and a weight and presses OK. The captures are copies
  // because the dialog callback runs later, inside MiscBtnClick, when this call has already
  // returned.
  const auto type = [](testing::ShellScript& s, const char* start, const char* weight) {
    s.Dialog<MiscOptionsForm>([=](MiscOptionsForm& f) {
      f.start_location.text = start;
      f.max_weight.text = weight;
      return Answer::kOk;
    });
  };
  const struct {
    const char* what;
    std::function<void(testing::ShellScript&)> author;
    // An empty list means that no edit may be recorded at all.
    std::vector<std::string> names;
  } kCases[] = {
      {"one value changed",
       [&](testing::ShellScript& s) { type(s, "4", "100"); },
       {"Change the starting location to 4"}},
      {"refused, then cancelled: what was stored stays",
       [&](testing::ShellScript& s) {
         // Location 7 does not exist, so OK is refused, yet both values are already stored and
         // must appear together in one edit name.
         type(s, "7", "70");
         s.Box(kInvalidLocation);
         s.Press<MiscOptionsForm>(Answer::kCancel);
       },
       {"Change the starting location to 7 and the max. weight carryable to 70"}},
      {"the values as they were", [&](testing::ShellScript& s) { type(s, "1", "100"); }, {}},
      {"cancelled", [](testing::ShellScript& s) { s.Press<MiscOptionsForm>(Answer::kCancel); }, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own project, script and recorder, so edits from one case cannot show up
    // in the next.
    testing::ScratchDir dir;
    Project project{dir.path()};
    // Typing "1" and "100" therefore changes nothing, and typing "4" and "100" changes only the
    // start, so the weight is left out of that name.
    project.settings = {1, 3, 100};
    project.locations.Append(MGameLocation{1, "Hall", {}});
    project.locations.Append(MGameLocation{4, "Yard", {}});
    testing::ShellScript script;
    TraceLog trace{[] { return 1000; }};
    testing::EditRecorder recorder{project};
    TMainMenu menu{project, script, trace, script, &recorder};
    c.author(script);
    menu.MiscBtnClick();
    // There is no fixture here whose TearDown would make this check.
    script.ExpectDone();
    EXPECT_EQ(recorder.Names(), c.names);
    recorder.ExpectEachUndoneAndRedone();
  }
}

}  // namespace
}  // namespace fw
