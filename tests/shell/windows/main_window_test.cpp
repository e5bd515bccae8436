// The main window, the About box and the options, through the running program.
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "core/project_lock.h"
#include "core/windows/application_title.h"
#include "core/windows/qt_text.h"
#include "database/bytes.h"
#include "database/int_messages.h"
#include "database/play_readiness.h"
#include "desktop_fixture.h"
#include "shell/startup.h"

namespace fw {
namespace {

using testing::AnswerBox;
using testing::Bytes;
using ::testing::ElementsAre;
using testing::Le;
using testing::SeenBox;
using testing::WhenModal;

using MainWindowTest = testing::DesktopTest;

// Leaves the next window to open, which must be the named editor window, as Esc does.
void LeaveNextWindow(const char* name) {
  // The handler is only set up here and runs when the window opens, so the call goes before the
  // click. Without it the modal window would stay open and hold up the test.
  WhenModal([name](QWidget* window) {
    EXPECT_EQ(window->objectName().toStdString(), name);
    QTest::keyClick(window, Qt::Key_Escape);
  });
}

TEST_F(MainWindowTest, StartsOnAnEmptyFolderWithTheTraceAndTheDebugWindowShown) {
  Start();
  // Qt would add a display name of its own to every caption, which are the program's texts.
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
  EXPECT_EQ(ApplicationTitle(), QStringLiteral("Project 1995/6 - Fablewright"));
  EXPECT_EQ(program->main_window()->windowIconText(), ApplicationTitle()) << "the task bar's name";
  std::vector<WindowId> every_window;
  for (const StartUpRow& row : kStartUpTable) {
    every_window.push_back(row.id);
    // The window made for a row is the row's own class.
    EXPECT_EQ(program->window(row.id)->objectName().toStdString(), row.name);
  }
  // Both are ordered lists, so this checks that the windows are made in the order of the table's
  // rows, with none left out or made twice.
  EXPECT_EQ(program->created(), every_window);
  QWidget* main = program->main_window();
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Fablewright"));
  EXPECT_FALSE(main->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(QApplication::focusWidget(), Button("Vocab"));
  auto* debug = program->debug_window();
  EXPECT_TRUE(debug->isVisible());
  EXPECT_EQ(debug->windowTitle(), QStringLiteral("DebugWindow"));
  EXPECT_EQ(debug->pos(), QPoint(0, 0));
  EXPECT_EQ(debug->frameGeometry().height(), debug->screen()->availableGeometry().height());
  EXPECT_THAT(DebugLines(), ElementsAre("PROGRAM START", " "));
  EXPECT_EQ(program->project().int_messages.Count(), 53u);  // the defaults, written

  // The ampersand marks the access key: "Mi&scellaneous" answers to Alt+S, since Alt+M belongs to
  // Messages.
  const char* const captions[][2] = {
      {"Vocab", "&Vocabulary"},       {"Locations", "&Locations"},   {"Objects", "&Objects"},
      {"Connexions", "&Connections"}, {"MiscBtn", "Mi&scellaneous"}, {"Messages", "&Messages"},
      {"Internal", "&Internal"},      {"Actions", "&Actions"},       {"TestButton", "&Test"},
      {"BitBtn1", "A&bout"},          {"BitBtn2", "E&xit"},          {"CheckBox1", "Debug Window"}};
  for (const auto& [name, caption] : captions) {
    EXPECT_EQ(Button(name)->text(), QString::fromLatin1(caption));
  }
  EXPECT_TRUE(qobject_cast<QCheckBox*>(Button("CheckBox1"))->isChecked());
  std::vector<std::string> tabbed;
  // The name is noted before Tab is pressed, so the list begins with the button focused at the
  // start. Twelve rounds cover the twelve controls captioned above, once each.
  for (int i = 0; i < 12; ++i) {
    tabbed.push_back(QApplication::focusWidget()->objectName().toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_THAT(tabbed,
              ElementsAre("Vocab", "Locations", "Objects", "Connexions", "MiscBtn", "Messages",
                          "Internal", "Actions", "TestButton", "BitBtn1", "BitBtn2", "CheckBox1"));

  Exit();
  // The three settings, starting location, object limit and weight limit, at two bytes each and
  // all zero in a new project.
  EXPECT_EQ(dir.Read("PROJECT.MSC"), Bytes({0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(dir.Read("Project.Int"), DefaultIntMessagesFile());
  // Empty lists still leave their files behind, at zero length, whereas an empty vocabulary leaves
  // none. The lock file is gone once the program has shut down.
  for (const char* name : {"Project.Tab", "Project.Obj", "Project.Msg", "Project.Loc"}) {
    EXPECT_TRUE(dir.Has(name)) << name;
    EXPECT_EQ(dir.Read(name), "") << name;
  }
  EXPECT_FALSE(dir.Has("Project.Vocabulary.FBW"));
  EXPECT_FALSE(dir.Has(ProjectLock::kFileName));
}

TEST_F(MainWindowTest, TestIsRefusedWithTheBoxWhileSomethingIsMissing) {
  Start();
  SeenBox seen;
  // The answer is arranged before the click, because the click does not return until the box has
  // been closed.
  AnswerBox("OK", &seen);
  Click("TestButton");
  EXPECT_EQ(seen.caption, "Error");
  EXPECT_EQ(seen.text, BoxText(kCannotPlayText).toStdString());
  EXPECT_EQ(seen.icon, QMessageBox::Information);
  EXPECT_EQ(seen.buttons, "OK");
  // A refused test adds no trace line; "Entering TEST" is written when the game can be played.
  EXPECT_THAT(DebugLines(), ElementsAre("PROGRAM START", " "));
}

TEST_F(MainWindowTest, ButtonsTraceAndOpenTheirWindowsOnAPlayableGame) {
  StartOnSample();
  // The sample's opening waits for a key; then the desktop closes the play window, which ends
  // the game and brings the main window back.
  QString play_window;
  WhenModal([&](QWidget* key_box) {
    testing::Press(key_box, QStringLiteral("OK"));
    // Pressing OK lets the play window open, but only after this handler has returned. The zero
    // timer runs at the next turn of the event loop, by which time the play window is the active
    // modal one.
    QTimer::singleShot(0, [&] {
      QWidget* play = QApplication::activeModalWidget();
      play_window = play->objectName();
      play->close();
    });
  });
  Click("TestButton");
  EXPECT_EQ(play_window, QStringLiteral("TTestUnit"));
  EXPECT_TRUE(MainWindowActive());  // the main window is active again
  // The count is also the index of the next line to be added. Finding "Entering Vocab" at that
  // index below shows that opening the actions editor wrote nothing in between.
  const std::size_t before_actions = DebugLines().size();
  LeaveNextWindow("TActDlg");
  Click("Actions");  // no trace line
  EXPECT_EQ(DebugLines().size(), before_actions);
  ASSERT_TRUE(ReturnToMainWindow());
  // With the focus on a check box, Return has no focused push button to press and goes to the
  // window's default button.
  Button("CheckBox1")->setFocus();
  LeaveNextWindow("TVocabDlg");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Vocabulary is the default
  const std::vector<std::string> lines = DebugLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Entering TEST"), 1);
  EXPECT_EQ(lines.at(before_actions), "Entering Vocab");

  bool opened = false;
  // The opener is replaced by one that sets a flag, so no modal window opens and none has to be
  // left.
  program->host().SetOpener(WindowId::kLocationDlg, [&] { opened = true; });
  ASSERT_TRUE(ReturnToMainWindow());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return opened; }));  // an access key clicks after a moment
  EXPECT_EQ(DebugLines().back(), "Entering Locations");
}

TEST_F(MainWindowTest, AboutBoxShowsTheProgramAndClosesWithEnter) {
  Start();
  QString title;
  QWidget* focused = nullptr;
  std::vector<QString> labels;
  // The texts are copied while the box is up, and the checks on them follow after the click has
  // returned.
  WhenModal([&](QWidget* box) {
    title = box->windowTitle();
    focused = box->focusWidget();
    for (const char* name : {"ProductName", "Version"})
      labels.push_back(box->findChild<QLabel*>(QString::fromLatin1(name))->text());
    EXPECT_FALSE(box->findChild<QLabel*>(QStringLiteral("ProgramIcon"))->pixmap().isNull());
    // The key goes to the box itself, not to its button, so it is the default button that closes
    // it.
    QTest::keyClick(box, Qt::Key_Return);
  });
  Click("BitBtn1");
  EXPECT_EQ(title, QStringLiteral("About"));
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->objectName(), QStringLiteral("OKButton"));
  EXPECT_THAT(labels,
              ElementsAre(QStringLiteral("Fablewright"), QStringLiteral("Version 0.2 - 17/05/96")));
  EXPECT_EQ(DebugLines().back(), "Showing About Box");
}

void TypeInto(QWidget* dialog, const char* name, const QString& text) {
  auto* spin = dialog->findChild<QSpinBox*>(QString::fromLatin1(name));
  ASSERT_NE(spin, nullptr) << name;
  spin->setFocus();
  // Selecting everything makes the typed text replace the old value. An empty `text` types no key
  // at all and leaves the old value standing, selected.
  spin->selectAll();
  QTest::keyClicks(spin, text);
}

TEST_F(MainWindowTest, InvalidStartingLocationKeepsTheOptionsOpenAndCancelKeepsTheValues) {
  // The file holds the starting location, the object limit and the weight limit in that order,
  // which is also the order the fields are read in below.
  dir.Write("PROJECT.MSC", Le(5) + Le(3) + Le(100));
  Start();
  std::vector<int> shown;
  SeenBox warning;
  bool still_open = false;
  WhenModal([&](QWidget* options) {
    EXPECT_EQ(options->windowTitle(), QStringLiteral("Miscellaneous Options"));
    // The window's own focus: the desktop may not have activated it yet.
    EXPECT_EQ(options->focusWidget()->objectName(), QStringLiteral("StartLocBox"));
    for (const char* name : {"StartLocBox", "MaxObjBox", "MaxWtBox"})
      shown.push_back(options->findChild<QSpinBox*>(QString::fromLatin1(name))->value());
    auto* font = options->findChild<QLineEdit*>(QStringLiteral("FontBox"));
    EXPECT_TRUE(font->isReadOnly());
    EXPECT_EQ(font->text(), QStringLiteral("Not Implemented"));
    EXPECT_FALSE(options->findChild<QPushButton*>(QStringLiteral("ChangeFontBtn"))->isEnabled());
    TypeInto(options, "StartLocBox", QStringLiteral("0"));
    // The field takes 9, 99, 999 and 9999, but a fifth 9 would make 99999, above 65500, and is
    // refused. The stored value is therefore 9999.
    TypeInto(options, "MaxObjBox", QStringLiteral("99999"));  // five digits at most, to 65500
    TypeInto(options, "MaxWtBox", QStringLiteral("250"));
    AnswerBox("OK", &warning);
    QTest::mouseClick(options->findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
    // Read between the warning and Esc, since afterwards the window is closed in either case.
    still_open = options->isVisible();
    QTest::keyClick(options, Qt::Key_Escape);
  });
  Click("MiscBtn");
  EXPECT_THAT(shown, ElementsAre(5, 3, 100));
  EXPECT_EQ(warning.caption, "Invalid Location");
  EXPECT_EQ(warning.text, "The location specified as the starting location does not exist");
  EXPECT_EQ(warning.icon, QMessageBox::Warning);
  EXPECT_TRUE(still_open);
  const GameSettings& settings = program->project().settings;
  // The values were stored when OK was pressed, although the warning kept the window open, and
  // leaving with Esc does not bring the old ones back. Exit then writes them to the file.
  EXPECT_EQ(settings.StartLocation, 0);
  EXPECT_EQ(settings.MaxObjects, 9999);
  EXPECT_EQ(settings.MaxWeight, 250);
  EXPECT_THAT(DebugLines(), ElementsAre("PROGRAM START", " "));  // the options trace nothing
  Exit();
  EXPECT_EQ(dir.Read("PROJECT.MSC"), Le(0) + Le(9999) + Le(250));
}

TEST_F(MainWindowTest, AnEmptiedOptionsFieldIsReportedAndStopsTheStoringThere) {
  dir.Write("PROJECT.MSC", Le(5) + Le(3) + Le(100));
  Start();
  SeenBox report;
  SeenBox enter_report;
  bool still_open = false;
  bool kept_empty = false;
  WhenModal([&](QWidget* options) {
    TypeInto(options, "StartLocBox", QStringLiteral("8"));
    TypeInto(options, "MaxObjBox", QString());
    // TypeInto with an empty text has only selected the old 3; Delete is what empties the field.
    QTest::keyClick(options->findChild<QSpinBox*>(QStringLiteral("MaxObjBox")), Qt::Key_Delete);
    AnswerBox("OK", &report);
    QTest::mouseClick(options->findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
    still_open = options->isVisible();
    // The text is read and not value(), which gives a number even when the field is empty.
    kept_empty = options->findChild<QSpinBox*>(QStringLiteral("MaxObjBox"))->text().isEmpty();
    // Enter in the emptied field reports it too.
    AnswerBox("OK", &enter_report);
    QTest::keyClick(options->findChild<QSpinBox*>(QStringLiteral("MaxObjBox")), Qt::Key_Return);
    QTest::keyClick(options, Qt::Key_Escape);
  });
  Click("MiscBtn");
  EXPECT_TRUE(kept_empty);
  EXPECT_EQ(enter_report.text, "'' is not a valid integer value");
  EXPECT_EQ(report.caption, "Error");
  EXPECT_EQ(report.text, "'' is not a valid integer value");
  EXPECT_EQ(report.icon, QMessageBox::Critical);
  EXPECT_TRUE(still_open);
  const GameSettings& settings = program->project().settings;
  // The fields are stored one after another: 8 went in before the empty field stopped the storing,
  // so the object limit is still the 3 from the file. The missing location 8 gets no warning, as
  // the number error comes first.
  EXPECT_EQ(settings.StartLocation, 8);
  EXPECT_EQ(settings.MaxObjects, 3);
  EXPECT_EQ(settings.MaxWeight, 100);
}

TEST_F(MainWindowTest, DebugWindowBoxStopsTracingHidesTheWindowAndKeepsTheMainWindowInFront) {
  Start();
  Click("CheckBox1");
  EXPECT_FALSE(qobject_cast<QCheckBox*>(Button("CheckBox1"))->isChecked());
  EXPECT_FALSE(program->debug_window()->isVisible());
  EXPECT_FALSE(program->trace().TraceEnabled());
  EXPECT_TRUE(MainWindowActive());
  LeaveNextWindow("TLocationDlg");
  // Tracing is off, so this window's line is dropped for good and does not appear when the debug
  // window is shown again.
  Click("Locations");  // not traced
  Click("CheckBox1");
  EXPECT_TRUE(program->debug_window()->isVisible());
  EXPECT_TRUE(MainWindowActive());
  LeaveNextWindow("TMessageDlg");
  Click("Messages");
  const std::vector<std::string> lines = DebugLines();
  // The first three lines are copied below, and `begin() + 3` needs that many to exist. "Entering
  // Messages" in third place proves that no line for Locations was kept.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 3),
              ElementsAre("PROGRAM START", " ", "Entering Messages"));
}

}  // namespace
}  // namespace fw
