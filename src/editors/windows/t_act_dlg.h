#pragma once

#include <QLabel>
#include <functional>

#include "editors/action_editor.h"
#include "editors/windows/editor_window.h"

namespace fw::qt {

// The action tables editor's window.
class TActDlgWindow final : public EditorWindow {
  Q_OBJECT

 public:
  explicit TActDlgWindow(fw::TActDlg& editor, QWidget* parent = nullptr);
  ~TActDlgWindow() override;

  // Shows the two labels as the editor has them.
  void ShowLabels();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // A button whose click runs the handler and then shows the labels as it left them.
  QPushButton* NewActionButton(const QString& name, const QString& text,
                               std::function<void()> click);

  fw::TActDlg& editor_;
  QLabel* current_table_;
  QLabel* usage_;
};

}  // namespace fw::qt
