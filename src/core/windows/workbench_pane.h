#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace fw {
class Project;
struct ChangeSet;
struct OpenTarget;
}  // namespace fw

namespace fw::qt {

// One pane of the workbench, the overview beside the editors. The workbench holds its panes in
// one list, one tab each, in the order they were added; a new pane is a class that implements
// this and one call of TWorkbench::AddPane.
//
// - Title, Badge, BadgeHint: the tab shows the title and, while the badge is not empty, the
//   badge beside it in small type, so that every tab fits a narrow workbench. The title carries
//   the tab's access key ("&Index") and is a word or two; the badge is a count or two ("3"); the
//   hint says it in words ("2 errors, 1 warning, 0 notes") on hover and to a screen reader.
// - Refresh(project): read everything the pane shows anew from the project.
// - Refresh(project, changed): apply what one edit changed. Until a pane follows change sets
//   itself, the default reads the whole project again.
// - on_open: the pane asks for a record to be opened in its editor. The workbench sets it
//   before the pane can be used; a pane that opens nothing never calls it.
//
// When the workbench reads a pane: every pane that is shown at a refresh, and then as Reading
// says. Panes read only when they come into view keep a large project's refresh short.
enum class PaneReading {
  kOnceShown,    // a pane not shown at a refresh, once it next comes into view (the default)
  kWhileHidden,  // at every refresh, shown or not: its badge in the tab stays true
  kEachShowing,  // as kOnceShown, and again whenever it comes into view: it shows files that
                 // change outside the project, such as the transcripts
};

class WorkbenchPane {
 public:
  virtual ~WorkbenchPane() = default;

  // The widget the pane's tab shows; the workbench takes it as its child.
  virtual QWidget& Widget() = 0;
  virtual QString Title() const = 0;
  virtual QString Badge() const { return {}; }
  virtual QString BadgeHint() const { return Badge(); }
  virtual PaneReading Reading() const { return PaneReading::kOnceShown; }

  virtual void Refresh(const Project& project) = 0;
  virtual void Refresh(const Project& project, const ChangeSet& /*changed*/) { Refresh(project); }

  std::function<void(const OpenTarget& target)> on_open;

 protected:
  void Open(const OpenTarget& target) const {
    if (on_open) on_open(target);
  }
};

}  // namespace fw::qt
