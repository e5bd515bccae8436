#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/scratch_dir.h"
#include "program.h"
#include "windows_support/modal.h"

namespace fw::testing {

// The desktop program running on a project folder of its own, driven through its windows.
class DesktopTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (program) program->Shutdown();
  }

  // Starts the program; boxes shown during start-up are answered by whoever set them up first.
  void Start() {
    program = std::make_unique<desktop::DesktopProgram>(dir.path());
    program->Start();
    EXPECT_TRUE(MainWindowActive());
    // The workbench reads the project once the main window is on the screen.
    QWidget* main = program->main_window();
    if (main != nullptr && main->isVisible()) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
      QCoreApplication::processEvents();
    }
  }
  // What a window manager does when a box over the main window closes; the offscreen platform
  // leaves it to the program.
  bool ReturnToMainWindow() const {
    program->main_window()->activateWindow();
    return MainWindowActive();
  }
  // The window system activates windows after the call that asks for it.
  bool MainWindowActive() const {
    return QTest::qWaitFor(
        [this] { return QApplication::activeWindow() == program->main_window(); });
  }
  // Copies the sample game into the folder first.
  void StartOnSample() {
    for (const auto& entry : std::filesystem::directory_iterator(FW_SAMPLE_DIR)) {
      std::filesystem::copy_file(entry.path(), dir / entry.path().filename().string());
    }
    Start();
  }

  QAbstractButton* Button(const char* name) const {
    auto* button = program->main_window()->findChild<QAbstractButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
  }
  void Click(const char* name) const { QTest::mouseClick(Button(name), Qt::LeftButton); }

  // Exit, as the author presses it, and the shutdown that follows.
  void Exit() {
    Click("BitBtn2");
    program->Run();
    program->Shutdown();
  }

  // The lines the debug window shows.
  std::vector<std::string> DebugLines() const {
    QApplication::processEvents();  // the window follows the log once the event loop runs
    std::vector<std::string> lines;
    const QString text = program->debug_window()->Memo1()->toPlainText();
    if (text.isEmpty()) return lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
    return lines;
  }

  static std::string SampleFile(const char* name) {
    std::ifstream in(std::filesystem::path(FW_SAMPLE_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  ScratchDir dir;
  std::unique_ptr<desktop::DesktopProgram> program;
};

}  // namespace fw::testing
