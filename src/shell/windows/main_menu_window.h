#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "shell/main_menu.h"

namespace fw::qt {

// The main window: its buttons forward to the main menu's presenter. Closing it, however that
// happens, ends the program through `on_close`, which runs the shutdown save.
class TMainMenuWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TMainMenuWindow(fw::TMainMenu& menu, QWidget* parent = nullptr);

  void SetOnClose(std::function<void()> on_close) { on_close_ = std::move(on_close); }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPushButton* AddButton(const char* name, const char* caption, void (*click)(fw::TMainMenu&));
  void FormShow();
  void CheckBox1Click();

  fw::TMainMenu& menu_;
  QPushButton* vocab_ = nullptr;
  QCheckBox* check_box_ = nullptr;
  bool shown_ = false;
  std::function<void()> on_close_;
};

}  // namespace fw::qt
