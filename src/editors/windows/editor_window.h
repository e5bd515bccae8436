#pragma once

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string_view>

namespace fw::qt {

// The base of the seven editor windows: a fixed-size modal window centred on the screen, whose
// buttons call its presenter's handlers, with the focus put on one button each time it opens.
class EditorWindow : public QDialog {
  Q_OBJECT

 public:
  EditorWindow(const QString& class_name, std::string_view caption, QWidget* parent = nullptr);

 protected:
  // A button named as in the program's forms that runs `click`; "large" ones are the menu's
  // main actions.
  QPushButton* NewButton(const QString& name, const QString& text, std::function<void()> click);
  QPushButton* NewLargeButton(const QString& name, const QString& text,
                              std::function<void()> click);
  // Lays the large buttons out in rows and `exit` at the bottom right, with `bottom_left`, if
  // any, across from it; Tab goes row by row, then to `bottom_left` and `exit`.
  void LayOutMenu(std::initializer_list<std::initializer_list<QPushButton*>> rows,
                  QPushButton* exit, QWidget* bottom_left = nullptr);
  // Where the focus goes each time the window is shown.
  void SetFirstFocus(QWidget* widget) { first_focus_ = widget; }

  void showEvent(QShowEvent* event) override;

 private:
  QWidget* first_focus_ = nullptr;
};

}  // namespace fw::qt
