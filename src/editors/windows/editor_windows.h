#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/prompter.h"
#include "core/trace_sink.h"
#include "core/windows/modal_owner.h"
#include "database/project.h"
#include "editors/editor_set.h"
#include "editors/windows/qt_dialog_host.h"

namespace fw::qt {

class TVocabDlgWindow;
class TLocationDlgWindow;
class TConnectMenuWindow;
class TObjectDlgWindow;
class TMessageDlgWindow;
class TIntMsgDlgWindow;
class TActDlgWindow;

// The presenter in the editor set that each editor window shows; a dialog has none and is
// made by the dialog host.
template <typename Window>
inline constexpr auto kPresenterOf = nullptr;
template <>
inline constexpr auto kPresenterOf<TVocabDlgWindow> = &EditorSet::vocabulary;
template <>
inline constexpr auto kPresenterOf<TLocationDlgWindow> = &EditorSet::locations;
template <>
inline constexpr auto kPresenterOf<TConnectMenuWindow> = &EditorSet::connections;
template <>
inline constexpr auto kPresenterOf<TObjectDlgWindow> = &EditorSet::objects;
template <>
inline constexpr auto kPresenterOf<TMessageDlgWindow> = &EditorSet::messages;
template <>
inline constexpr auto kPresenterOf<TIntMsgDlgWindow> = &EditorSet::int_messages;
template <>
inline constexpr auto kPresenterOf<TActDlgWindow> = &EditorSet::actions;

// Every editor window and dialog of the program, over one project, reached by its class. A
// window is made when the program makes its windows in their fixed order at start-up, or at
// its first use, and kept until the program ends.
class EditorWindows {
 public:
  // `edits` hears each change the editors make as a named edit; none keeps no history.
  EditorWindows(Project& project, Prompter& prompter, TraceSink& trace, EditSink* edits = nullptr)
      : project_(project), prompter_(prompter), editors_(project, prompter, trace, host_, edits) {}
  EditorWindows(const EditorWindows&) = delete;
  EditorWindows& operator=(const EditorWindows&) = delete;
  ~EditorWindows();

  // The window of that class, made now if not yet made.
  template <typename Window>
  Window& Get() {
    if constexpr (std::is_null_pointer_v<decltype(kPresenterOf<Window>)>) {
      return host_.Dialog<Window>();
    } else {
      QWidget*& made = editor_windows_[std::type_index(typeid(Window))];
      if (!made) made = Keep(std::make_unique<Window>(editors_.*kPresenterOf<Window>));
      MakeModalOver(*made, owner_);
      return static_cast<Window&>(*made);
    }
  }
  // Shows one of the seven editor windows modally until the author leaves it.
  template <typename Window>
  void RunModal() {
    static_assert(!std::is_null_pointer_v<decltype(kPresenterOf<Window>)>,
                  "only the editor windows are opened on their own");
    Get<Window>().exec();
  }

  // The window whose family the editors and their dialogs are modal to, the main window
  // (modal_owner.h); until one is set, the whole program.
  void SetOwner(QWidget* owner) {
    owner_ = owner;
    host_.SetOwner(owner);
  }

  EditorSet& Editors() { return editors_; }
  Project& project() { return project_; }
  Prompter& prompter() { return prompter_; }
  QtDialogHost& Host() { return host_; }

 private:
  // Keeps a window made for this set until the set ends.
  QWidget* Keep(std::unique_ptr<QWidget> window);

  Project& project_;
  Prompter& prompter_;
  QtDialogHost host_;
  EditorSet editors_;
  std::unordered_map<std::type_index, QWidget*> editor_windows_;
  QPointer<QWidget> owner_;
  std::vector<std::unique_ptr<QWidget>> owned_;
};

}  // namespace fw::qt
