/*
 * Writes the guide game into a "game" subfolder, starts the desktop program on it and saves the
 * guide's pictures under fixed names. Some dialogs are filled straight from a form, while others
 * are opened by the editors' real handlers, with a timer pressing the buttons inside the modal
 * loops. The play window is driven by key events. A failed picture makes the result false but does
 * not keep the later ones from being tried.
 */
#include "guide_pictures.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/trace_sink.h"
#include "core/windows/form_dialog.h"
#include "editors/windows/t_add_word_dlg.h"
#include "editors/windows/t_enter_entry_dlg.h"
#include "guide_game.h"
#include "interpreter/random_source.h"
#include "interpreter/windows/test_unit.h"
#include "program.h"
#include "ready_for_picture.h"
#include "shell/windows/misc_opt_window.h"

namespace fw::guide {
namespace {

// The moves of the guide's first test game.
const std::vector<std::string> kMoves = {"get key",    "north",    "east",
                                         "open chest", "get coin", "inventory"};

// Grabs the window at the size its contents ask for, whether or not it is on the screen. The
// caller gives the file name, so one dialog class can appear in several pictures.
bool Save(QWidget& window, const QString& dir, const QString& name) {
  window.ensurePolished();
  window.adjustSize();
  return window.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")), "PNG");
}

// A window shown without its event loop for as long as its picture takes.
bool SaveShown(QWidget& window, const QString& dir, const QString& name) {
  window.show();
  // Lets the pending show and layout events run before the grab.
  QApplication::processEvents();
  const bool saved = Save(window, dir, name);
  window.hide();
  return saved;
}

// Runs an editor's handler as the author would, pressing OK in every dialog it opens until the
// dialog of class `shot` opens, which is saved as `name` and cancelled; any other window is
// closed as Esc closes it.
bool SaveOpened(const std::function<void()>& handler, const QString& shot, const QString& dir,
                const QString& name) {
  bool saved = false;
  int waits = 0;
  QTimer timer;
  // The handler blocks while a dialog is open, so this runs within the dialog's event loop and
  // deals with one window per tick. A handler that opens the number dialog first and then the
  // wanted one gets OK on the first tick that finds the former ready, and a picture and a cancel
  // once the latter is.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || !qt::IsReadyForPicture(*modal, waits)) return;
    auto* dialog = qobject_cast<qt::FormDialog*>(modal);
    if (dialog && dialog->objectName() == shot) {
      saved = Save(*dialog, dir, name);
      dialog->reject();
    } else if (dialog) {
      // The button is clicked rather than the dialog accepted, so the form's usual OK handling
      // takes place.
      dialog->Button(Answer::kOk)->click();
    } else if (auto* other = qobject_cast<QDialog*>(modal)) {
      other->reject();
    }
  });
  timer.start(10);
  handler();
  return saved;
}

// A dialog filled from its form, as its editor fills it.
template <typename Window, typename Form>
bool SaveFilled(qt::EditorWindows& windows, const Form& form, const QString& dir,
                const QString& name) {
  Window& window = windows.Host().Dialog<Window>();
  window.Present(form, [&] { window.Load(form); });
  return Save(window, dir, name);
}

// The handler's dialog, after the number dialog has been given `number`.
bool SaveNumbered(qt::EditorWindows& windows, Id number, const std::function<void()>& handler,
                  const QString& shot, const QString& dir, const QString& name) {
  // The number goes into the form the editors share, so the number dialog opens with it already
  // entered and SaveOpened needs only to press OK.
  windows.Editors().shared.number.number.SetValue(number);
  return SaveOpened(handler, shot, dir, name);
}

// The new-word picture comes from a local form with the same word, type and value as the KEY row
// of the guide game, and adds nothing to the project. The word list is opened by the real handler.
bool SaveWords(qt::EditorWindows& windows, const QString& dir) {
  fw::TAddWordDlg add;
  add.word.text = "KEY";
  add.type.text = "Noun";
  add.value.SetValue(50);
  bool saved = SaveFilled<qt::TAddWordDlgWindow>(windows, add, dir, QStringLiteral("new-word"));
  return SaveOpened([&] { windows.Editors().vocabulary.ViewBtnClick(); },
                    QStringLiteral("TViewVcbDlg"), dir, QStringLiteral("words")) &&
         saved;
}

// Both pictures use location 2, the cottage, which has two exits to show.
bool SavePlaces(qt::EditorWindows& windows, const QString& dir) {
  EditorSet& editors = windows.Editors();
  bool saved = SaveNumbered(
      windows, 2, [&] { editors.locations.ChngLocClick(); }, QStringLiteral("TChangeLocDlg"), dir,
      QStringLiteral("location"));
  return SaveNumbered(
             windows, 2, [&] { editors.connections.ChngCnctClick(); },
             QStringLiteral("TChngCnctDlg"), dir, QStringLiteral("exits")) &&
         saved;
}

bool SaveThingsAndMessages(qt::EditorWindows& windows, const QString& dir) {
  EditorSet& editors = windows.Editors();
  bool saved = SaveNumbered(
      windows, 1, [&] { editors.objects.ChngObjectClick(); }, QStringLiteral("TNewObjDlg"), dir,
      QStringLiteral("object"));
  // The message is edited in a dialog of class TChangeLocDlg as well, so that is the name to wait
  // for here. Message 2 is the one about the key turning.
  return SaveNumbered(
             windows, 2, [&] { editors.messages.ModifyMessageClick(); },
             QStringLiteral("TChangeLocDlg"), dir, QStringLiteral("message")) &&
         saved;
}

// The typed entry repeats the last OPEN CHEST row of the guide game by hand, so a change to that
// row must be made here too. The list of entries shows the table selected just before, so the two
// handler calls must keep their order.
bool SaveTable(qt::EditorWindows& windows, const QString& dir) {
  fw::TEnterEntryDlg enter;
  enter.second_line = "\"OPEN CHEST\" in table 3";
  enter.entry.text = "PRESENT 2 TURNON 1 CREATE 3 PLUS 27 10 MESSAGE 2 DONE";
  bool saved = SaveFilled<qt::TEnterEntryDlgWindow>(windows, enter, dir, QStringLiteral("entry"));
  EditorSet& editors = windows.Editors();
  // Table 3 chosen with Select Table, then its entries listed.
  SaveNumbered(
      windows, 3, [&] { editors.actions.SelTableClick(); }, QString(), dir, QString());
  return SaveOpened([&] { editors.actions.ViewEntriesClick(); }, QStringLiteral("TViewInfoDlg"),
                    dir, QStringLiteral("entries")) &&
         saved;
}

bool SaveOptions(desktop::DesktopProgram& program, const QString& dir) {
  qt::TMiscOptWindow* misc = program.host().MiscOpt();
  // The host may have no options window to give, which counts as a failed picture.
  if (!misc) return false;
  const GameSettings& settings = program.project().settings;
  MiscOptionsForm form;
  // Filled from the project's own settings, so the picture shows the guide game's values: start
  // location 1, 3 objects and weight 10.
  form.start_location.SetValue(settings.StartLocation);
  form.max_objects.SetValue(settings.MaxObjects);
  form.max_weight.SetValue(settings.MaxWeight);
  misc->Load(form);
  return SaveShown(*misc, dir, QStringLiteral("options"));
}

bool SavePlay(Project& project, const QString& dir) {
  NullTrace trace;
  // A fixed seed keeps the random choices of the game the same from run to run. Like the trace, it
  // is declared before the window and so outlives it.
  SeededRandom random(1);
  qt::TTestUnit window(project, trace);
  window.UseRandom(random);
  window.Open();
  for (const std::string& move : kMoves) {
    window.Edit1().setText(QString::fromStdString(move));
    // The move is entered by the release of Return. sendEvent delivers it at once, so each move
    // has been handled before the next text replaces it.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&window.Edit1(), &release);
  }
  // Grabbed without adjustSize, so the picture keeps the size the window opened with.
  const bool saved = window.grab().save(QDir(dir).filePath(QStringLiteral("play.png")), "PNG");
  window.close();
  return saved;
}

}  // namespace

bool SaveGuidePictures(const QString& dir) {
  const std::filesystem::path game = QDir(dir).filePath(QStringLiteral("game")).toStdString();
  // The picture folder must exist before the game is written into it, and without the game there
  // is nothing to start the program on.
  if (!QDir().mkpath(dir) || !WriteGuideGame(game)) return false;
  desktop::DesktopProgram program(game);
  program.Start();
  QApplication::processEvents();
  bool saved = true;
  if (QWidget* main = program.host().MainWindow()) {
    saved = SaveShown(*main, dir, QStringLiteral("main-window"));
    // SaveShown leaves the window hidden, so it is shown again for the pictures that follow.
    main->show();
  }
  qt::EditorWindows& windows = program.editors();
  saved = SaveWords(windows, dir) && saved;
  saved = SavePlaces(windows, dir) && saved;
  saved = SaveThingsAndMessages(windows, dir) && saved;
  saved = SaveTable(windows, dir) && saved;
  saved = SaveOptions(program, dir) && saved;
  saved = SavePlay(program.project(), dir) && saved;
  // Reached after failed pictures too, so the program is shut down before its object goes away.
  program.Shutdown();
  return saved;
}

}  // namespace fw::guide
