#include "play_screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include "core/trace_sink.h"
#include "interpreter/windows/test_unit.h"
#include "ready_for_picture.h"

namespace fw::qt {
namespace {

// Watches for message boxes: saves the first of each title it is asked for under its name, and
// answers every box as a player would: Yes where it is asked to, else its escape button (OK,
// or No).
class BoxCamera final : public QObject {
 public:
  explicit BoxCamera(QString dir) : dir_(std::move(dir)) { qApp->installEventFilter(this); }
  ~BoxCamera() override { qApp->removeEventFilter(this); }

  void Take(const QString& title, const QString& file) { files_.insert(title, file); }
  void AnswerYes(const QString& title) { yes_ << title; }
  bool Ok() const { return ok_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show) {
      waits_ = 0;
      QTimer::singleShot(0, box, [this, box] { Answer(box); });
    }
    return false;
  }

 private:
  void Answer(QMessageBox* box) {
    if (!IsReadyForPicture(*box, waits_)) {
      QTimer::singleShot(10, box, [this, box] { Answer(box); });
      return;
    }
    const QString title = box->windowTitle();
    if (const QString file = files_.take(title); !file.isEmpty()) {
      ok_ = box->grab().save(QDir(dir_).filePath(file)) && ok_;
    }
    QAbstractButton* yes = yes_.contains(title) ? box->button(QMessageBox::Yes) : nullptr;
    if (QAbstractButton* answer = yes ? yes : box->escapeButton()) answer->click();
  }

  QString dir_;
  QHash<QString, QString> files_;
  QStringList yes_;
  bool ok_ = true;
  int waits_ = 0;
};

void TypeAndEnter(QLineEdit& edit, const std::string& line) {
  edit.setText(QString::fromStdString(line));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&edit, &release);
}

}  // namespace

bool SavePlayScreenshots(Project& project, const QString& dir,
                         const std::vector<std::string>& moves) {
  NullTrace trace;
  SeededRandom random(1);
  TTestUnit window(project, trace);
  window.UseRandom(random);
  BoxCamera camera(dir);
  // The boxes as the game raises them: a game that opens on a title screen waits for a key,
  // and QUIT answered Yes ends the game with END's question.
  camera.Take(QStringLiteral("FBW"), QStringLiteral("TTestUnit-ANYKEY.png"));
  window.Open();
  for (const std::string& move : moves) {
    if (window.isVisible()) TypeAndEnter(window.Edit1(), move);
  }
  if (!window.isVisible()) window.Open();
  bool ok = window.grab().save(QDir(dir).filePath(QStringLiteral("TTestUnit.png")));
  camera.Take(QStringLiteral("QUIT"), QStringLiteral("TTestUnit-QUIT.png"));
  camera.Take(QStringLiteral("END"), QStringLiteral("TTestUnit-END.png"));
  camera.AnswerYes(QStringLiteral("QUIT"));
  if (window.isVisible()) TypeAndEnter(window.Edit1(), "quit");
  window.close();
  return ok && camera.Ok();
}

}  // namespace fw::qt
