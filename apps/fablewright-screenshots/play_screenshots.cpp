#include "play_screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include "core/trace_sink.h"
#include "core/windows/qt_text.h"
#include "interpreter/windows/test_unit.h"
#include "ready_for_picture.h"

namespace fw::qt {
namespace {

// Watches for message boxes: saves the next one under a name, if one is asked for, and
// answers every one with its escape button (OK, or No).
class BoxCamera final : public QObject {
 public:
  explicit BoxCamera(QString dir) : dir_(std::move(dir)) { qApp->installEventFilter(this); }
  ~BoxCamera() override { qApp->removeEventFilter(this); }

  void NameNext(const QString& name) { name_ = name; }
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
    if (!name_.isEmpty()) {
      ok_ = box->grab().save(QDir(dir_).filePath(name_)) && ok_;
      name_.clear();
    }
    if (QAbstractButton* escape = box->escapeButton()) escape->click();
  }

  QString dir_;
  QString name_;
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
  window.Open();
  for (const std::string& move : moves) {
    if (window.isVisible()) TypeAndEnter(window.Edit1(), move);
  }
  if (!window.isVisible()) window.Open();
  bool ok = window.grab().save(QDir(dir).filePath(QStringLiteral("TTestUnit.png")));

  // The boxes as QUIT, END and ANYKEY show them, over the window as it stands.
  const MGameIntMessage& messages = project.int_messages;
  PlayBoxes boxes(&window, nullptr);
  camera.NameNext(QStringLiteral("TTestUnit-QUIT.png"));
  boxes.AskYesNo("QUIT", messages.GetMessageText(10));
  camera.NameNext(QStringLiteral("TTestUnit-END.png"));
  boxes.AskYesNo("END", messages.GetMessageText(11) + "\r\n" + messages.GetMessageText(12));
  camera.NameNext(QStringLiteral("TTestUnit-ANYKEY.png"));
  boxes.ShowKeyBox("FBW", messages.GetMessageText(14));
  window.close();
  return ok && camera.Ok();
}

}  // namespace fw::qt
