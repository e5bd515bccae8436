// An author makes a small game in an empty folder with the program alone: words, two
// locations, an exit, a table, the starting location, a first play, and the files Exit leaves.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "database/bytes.h"
#include "desktop_fixture.h"
#include "editors/windows/t_act_dlg.h"
#include "interpreter/windows/test_unit.h"
#include "windows_support/widgets.h"

namespace fw {
namespace {

using testing::AnswerBox;
using testing::Bytes;
using testing::Le;
using testing::Press;
using testing::SeenBox;
using testing::WhenModal;
using testing::Widgets;
using Act = std::function<void(QWidget*)>;

class BuildAGameTest : public testing::DesktopTest, protected Widgets {
 protected:
  // Presses a main window button and runs `act` in the window it opens, once that is up.
  void In(const char* button, Act act) {
    WhenModal([act = std::move(act)](QWidget* window) {
      Activate(window);
      act(window);
    });
    DesktopTest::Click(button);
    ASSERT_TRUE(ReturnToMainWindow());
  }
  // Clicks a button of `window` and runs `act` in the dialog it opens.
  static void Through(QWidget* window, const char* button, Act act) {
    WhenModal([act = std::move(act)](QWidget* dialog) {
      Activate(dialog);
      act(dialog);
    });
    Widgets::Click(window, button);
    Activate(window);
  }
  static std::string Location(Id number, const std::string& text, Id north = 0) {
    return Le(number) + text + Bytes({0x1A}) + Le(north) + std::string(26, '\0');
  }
};

TEST_F(BuildAGameTest, WordsLocationsAnExitAndAFirstPlay) {
  Start();
  In("Vocab", [](QWidget* vocab) {
    for (const char* word : {"north", "south"}) {
      Through(vocab, "NewWordBtn", [word](QWidget* add) {
        Type(add, "WordEdit", word);
        Type(add, "TypeBox", "Noun");
        Type(add, "ValueEdit", word[0] == 'n' ? "1" : "2");
        Press(add, "OK");
      });
    }
    Widgets::Click(vocab, "ExitBtn");  // Auto Save is ticked
  });
  In("Locations", [](QWidget* locations) {
    for (const char* text : {"A cellar", "An attic"}) {
      Through(locations, "NewLoc", [text](QWidget* dialog) {
        Type(dialog, "Memo1", text);
        Press(dialog, "OK");
      });
    }
    Widgets::Click(locations, "Exit");
  });
  In("Connexions", [](QWidget* connections) {
    WhenModal([](QWidget* number) {
      Activate(number);
      WhenModal([](QWidget* rows) {
        Activate(rows);
        Type(rows, "dest1", "2");
        Press(rows, "OK");
      });
      Type(number, "SpinEdit1", "1");
      Press(number, "OK");
    });
    Widgets::Click(connections, "ChngCnct");
    Activate(connections);
    Widgets::Click(connections, "ExitBtn");
  });
  // The actions editor first says there are no tables yet; then a new table is made.
  QWidget* const actions = &program->editors().Get<qt::TActDlgWindow>();
  WhenModal([actions](QWidget* no_tables) {
    Press(no_tables, "OK");
    WhenModal([actions](QWidget* created) {
      Press(created, "OK");  // "Table Created"
      QTimer::singleShot(0, [actions] {
        Activate(actions);
        Widgets::Click(actions, "ExitBtn");
      });
    });
    QTimer::singleShot(0, [actions] {
      Activate(actions);
      Widgets::Click(actions, "NewTable");
    });
  });
  DesktopTest::Click("Actions");
  ASSERT_TRUE(ReturnToMainWindow());
  In("MiscBtn", [](QWidget* options) {
    Type(options, "StartLocBox", "1");
    Widgets::Click(options, "OkBtn");
  });

  std::string screen;
  In("TestButton", [&screen](QWidget* play) {
    auto* input = Find<QLineEdit>(play, "Edit1");
    QTest::keyClicks(input, "north");
    QTest::keyClick(input, Qt::Key_Return);
    screen = TextOf(play, "Memo1");
    play->close();  // the desktop's close ends the game
  });
  EXPECT_NE(screen.find("A cellar"), std::string::npos) << screen;
  EXPECT_NE(screen.find("NORTH\nAn attic"), std::string::npos) << screen;

  // The game played is not kept; Exit offers it, and the journal ends with the session.
  SeenBox games;
  AnswerBox(QStringLiteral("No"), &games);
  Exit();
  EXPECT_EQ(games.caption, "Test games");
  EXPECT_EQ(games.text, "A test game of this session was not kept. Keep it in Transcripts?");
  EXPECT_FALSE(std::filesystem::exists(dir / ".fablewright.journal"));
  EXPECT_EQ(dir.Read("Project.Loc"), Location(1, "A cellar", 2) + Location(2, "An attic"));
  EXPECT_EQ(dir.Read("PROJECT.MSC"), Le(1) + Le(0) + Le(0));
  EXPECT_EQ(dir.Read("Project.Tab"), Le(1) + Le(0));  // table 1, no entries
  EXPECT_EQ(dir.Read("Project.Vocabulary.FBW"), "NORTH 1 Noun\r\nSOUTH 2 Noun\r\n");
}

}  // namespace
}  // namespace fw
