/*
 * Pictures the live play view after a short scripted session and an edit to the game. The commands
 * are played first, then a message and a word are changed and the view is refreshed with those
 * changes. All of it works on a copy, so the caller's project keeps its texts and words.
 */
#include "live_screenshots.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>

#include "core/trace_sink.h"
#include "database/change_tracker.h"
#include "interpreter/live_game.h"
#include "interpreter/windows/live_play_view.h"
#include "interpreter/windows/state_view.h"
#include "interpreter/windows/test_unit.h"
#include "interpreter/windows/transcripts_view.h"

namespace fw::qt {

bool SaveLiveScreenshot(const Project& project, const QString& dir) {
  Project copy = LiveGame::CopyOf(project);
  NullTrace trace;
  TTestUnit window(copy, trace);
  TranscriptsView transcripts(copy);
  StateView state(window);
  LivePlayView live(transcripts, state);
  live.UseSeed(1);
  live.resize(640, 560);
  live.show();
  live.Refresh(copy);
  for (const char* line : {"help", "north", "get coat", "wear coat"}) {
    live.Command().setText(QString::fromLatin1(line));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the next text is set only after this Return
    // was handled.
    QApplication::sendEvent(&live.Command(), &enter);
  }
  // The hint reworded, and WEAR no longer a word of the game.
  ChangeTracker tracker(copy);
  const std::size_t hint = copy.messages.FindMessage(44);
  // A project without this message or the word below skips that edit, and the picture is still
  // taken.
  if (hint != kNotFound) {
    copy.messages.At(hint).text =
        "The keeper writes everything down, in the logbook on his table, north of the beach.";
  }
  const std::size_t wear = copy.vocabulary.IndexOfWord("WEAR");
  if (wear != kNotFound) copy.vocabulary.RemoveAt(wear);
  // The tracker was made before the edits, so it can tell what they changed.
  live.Refresh(copy, tracker.TakeChanges(copy));
  live.Notes().setCurrentRow(0);
  live.Command().setFocus();
  // Lets pending events be handled before the window is grabbed.
  QApplication::processEvents();
  return live.grab().save(QDir(dir).filePath(QStringLiteral("LivePlayView.png")));
}

}  // namespace fw::qt
