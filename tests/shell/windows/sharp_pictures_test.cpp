// Pictures drawn sharp at any scale: every picture a window shows (on a button or by itself)
// has as many pixels as the screen gives its place, so none is blown up.
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QLabel>
#include <QWindow>
#include <cmath>

#include "desktop_fixture.h"

namespace fw {
namespace {

using ::testing::IsEmpty;

// The pictures of the window that would be drawn from fewer pixels than their place holds.
std::vector<std::string> SoftPictures(QWidget* window) {
  std::vector<std::string> soft;
  const qreal ratio = window->devicePixelRatioF();
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->icon().isNull()) continue;
    const QPixmap picture = button->icon().pixmap(button->iconSize(), ratio);
    if (picture.width() < std::ceil(button->iconSize().width() * ratio)) {
      soft.push_back(button->objectName().toStdString() + " " + std::to_string(picture.width()) +
                     " for " + std::to_string(button->iconSize().width()) + " at " +
                     std::to_string(ratio));
    }
  }
  for (QLabel* label : window->findChildren<QLabel*>()) {
    const QPixmap picture = label->pixmap();
    if (picture.isNull()) continue;
    if (picture.devicePixelRatio() < ratio) {
      soft.push_back(label->objectName().toStdString() + " at " +
                     std::to_string(picture.devicePixelRatio()) + " for " + std::to_string(ratio));
    }
  }
  return soft;
}

// At the scale the test runs at: ctest runs it at twice the scale too.
TEST(SharpPictures, EveryPictureHasThePixelsOfItsPlace) {
  testing::ScratchDir dir;
  desktop::DesktopProgram program(dir.path());
  program.Start();
  std::vector<std::string> soft;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    for (std::string& s : SoftPictures(top))
      soft.push_back(top->objectName().toStdString() + ": " + s);
  }
  EXPECT_THAT(soft, IsEmpty());
  program.Shutdown();
}

}  // namespace
}  // namespace fw
