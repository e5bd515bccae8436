#pragma once

// The play window of the running program, and beside it the row model fed the same texts: a
// game of its own on the same project files, with the window's wrapping and R, the same chances
// and the same answers. After any turn the screen must show the model's rows, row for row.
//
//     PlayWindow play(SampleProject);
//     play.ExpectBoxes({"OK"});         // the title page's key box
//     play.Open();
//     play.Type("north");
//     EXPECT_EQ(play.Shown(), play.ModelRows());

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "core/trace_sink.h"
#include "core/windows/application_title.h"
#include "database/project.h"
#include "interpreter/game.h"
#include "interpreter/play_fixture.h"
#include "interpreter/random_source.h"
#include "interpreter/row_screen.h"
#include "interpreter/windows/font_wrap.h"
#include "interpreter/windows/test_unit.h"
#include "windows_support/modal.h"

namespace fw::testing {

using ProjectMaker = std::function<std::unique_ptr<Project>()>;

// The lines Memo1 shows, as the project's bytes.
inline Lines ShownRows(TSMemo& memo) {
  Lines rows;
  if (memo.document()->isEmpty()) return rows;
  for (QTextBlock b = memo.document()->firstBlock(); b.isValid(); b = b.next()) {
    rows.push_back(Utf8ToCp1252(b.text().toStdString()).value_or("<not Windows-1252>"));
  }
  return rows;
}

// Types a text into a widget character by character, as the keyboard delivers it: any character,
// not only those QTest knows a key for.
inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

class PlayWindow {
 public:
  static constexpr std::uint32_t kSeed = 1;

  explicit PlayWindow(const ProjectMaker& make, QWidget* main = nullptr)
      : project_(make()), model_project_(make()), window_(*project_, trace_, main) {
    window_.UseRandom(random_);
  }

  fw::qt::TTestUnit& Window() { return window_; }
  Project& GameProject() { return *project_; }

  // Opens the window; the model game opens with it. Box answers for the opening go first.
  void Open() {
    window_.Open();
    model_ = std::make_unique<Model>(*model_project_, window_);
    for (bool yes : pending_model_answers_) model_->questions.AnswerNext(yes);
    pending_model_answers_.clear();
  }

  // Answers the next boxes, one after the other, pressing these buttons ("OK", "Yes", "No"),
  // and gives the model game the same answers. What each box showed lands in Seen().
  void ExpectBoxes(std::vector<QString> buttons) {
    for (const QString& b : buttons) {
      if (b == "OK") continue;
      if (model_) {
        model_->questions.AnswerNext(b == "Yes");
      } else {
        pending_model_answers_.push_back(b == "Yes");
      }
    }
    AnswerChain(std::move(buttons), 0);
  }
  const std::vector<SeenBox>& Seen() const { return seen_; }
  // Where each box stood and the application's title while it was up.
  const std::vector<QPoint>& SeenAt() const { return seen_at_; }
  const std::vector<QString>& SeenApplicationTitle() const { return seen_title_; }

  // Types into Edit1 and releases Enter there, then plays the same line in the model game.
  void Type(const QString& typed) {
    TypeText(&window_.Edit1(), typed);
    const std::string field = Utf8ToCp1252(window_.Edit1().text().toStdString()).value();
    QTest::keyClick(&window_.Edit1(), Qt::Key_Return);
    if (model_) {
      std::string line = field;
      model_->game.Edit1KeyUp(kEnterKey, line);
    }
  }

  Lines Shown() { return ShownRows(window_.Memo1()); }
  Lines ModelRows() const {
    return model_ ? Lines(model_->screen.Rows().begin(), model_->screen.Rows().end()) : Lines{};
  }
  int R() { return window_.Memo1().VisibleLines(); }
  CapturedTrace& Trace() { return trace_; }
  CapturedTrace& ModelTrace() { return model_->trace; }

 private:
  struct Model {
    Model(Project& project, fw::qt::TTestUnit& window)
        : wrap(window.Memo1().font(), window.Memo1().TextWidth()),
          rows_fit(window.Memo1().VisibleLines()),
          screen(wrap, [this] { return rows_fit; }),
          game(project, screen, questions, random, Tracer(trace)) {
      game.Open();
    }
    fw::qt::FontWrap wrap;
    int rows_fit;
    RowScreen screen;
    ScriptedQuestions questions;
    SeededRandom random{kSeed};
    CapturedTrace trace;
    Game game;
  };

  void AnswerChain(std::vector<QString> buttons, std::size_t next) {
    if (next >= buttons.size()) return;
    WhenModal([this, buttons, next](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box) {
        ADD_FAILURE() << "expected a message box, got " << w->objectName().toStdString();
        return;
      }
      seen_.push_back(Read(box));
      seen_at_.push_back(box->pos());
      seen_title_.push_back(ApplicationTitle());
      AnswerChain(buttons, next + 1);
      Press(box, buttons[next]);
    });
  }

  std::unique_ptr<Project> project_;
  std::unique_ptr<Project> model_project_;
  CapturedTrace trace_;
  SeededRandom random_{kSeed};
  fw::qt::TTestUnit window_;
  std::unique_ptr<Model> model_;
  std::vector<bool> pending_model_answers_;
  std::vector<SeenBox> seen_;
  std::vector<QPoint> seen_at_;
  std::vector<QString> seen_title_;
};

}  // namespace fw::testing
