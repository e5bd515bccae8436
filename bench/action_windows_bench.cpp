// The action tables editor's listings on a maximal project, on screen: from the click on View
// Entries or View Table Info to the listing window drawn (and closed again).
//
// Run by hand (Release build): QT_QPA_PLATFORM=offscreen build-*/bin/fw_bench_action_windows

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QShowEvent>

#include "core/prompter.h"
#include "core/trace_sink.h"
#include "database/condacts.h"
#include "database/project.h"
#include "editors/windows/editor_windows.h"
#include "editors/windows/t_act_dlg.h"
#include "editors/windows/t_view_info_dlg.h"

namespace fw {
namespace {

class QuietPrompter final : public Prompter {
 public:
  Answer Show(const MessageBox&) override { return Answer::kOk; }
};

// Closes the listing as soon as it has been drawn once.
class CloseWhenDrawn final : public QObject {
 public:
  explicit CloseWhenDrawn(QWidget* window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* dialog = static_cast<QDialog*>(object);
      QMetaObject::invokeMethod(
          dialog,
          [dialog] {
            dialog->repaint();
            dialog->reject();
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

// One table of 65500 entries of two items each, or 65500 tables of one entry each.
void Fill(Project& project, bool many_tables) {
  project.vocabulary.Append(MGameVocab{"GET", kVerb, 5});
  project.vocabulary.Append(MGameVocab{"LAMP", kNoun, 20});
  const MGameTableEntry entry{{{FindCondAct("MES"), 1, 0}, {FindCondAct("DONE"), 0, 0}}, 5, 20};
  const std::size_t tables = many_tables ? kMaxRecords : 1;
  for (std::size_t t = 1; t <= tables; ++t) {
    MGameTable table{{}, static_cast<Id>(t)};
    for (std::size_t e = 0; e < (many_tables ? 1 : kMaxRecords); ++e) AppendEntry(table, entry);
    project.tables.AddTable(std::move(table));
  }
  project.tables.CurrentTable = 1;
}

void OpenListing(benchmark::State& state, bool many_tables, const char* button) {
  Project project(".", Access::kReadOnly);
  Fill(project, many_tables);
  QuietPrompter prompter;
  NullTrace trace;
  qt::EditorWindows windows(project, prompter, trace);
  QWidget* actions = &windows.Get<qt::TActDlgWindow>();
  CloseWhenDrawn closer(&windows.Get<qt::TViewInfoDlgWindow>());
  auto* click = actions->findChild<QPushButton*>(button);
  for (auto _ : state) click->click();
}

void BM_ViewEntries_65500Entries(benchmark::State& state) {
  OpenListing(state, false, "ViewEntries");
}
void BM_ViewTableInfo_65500Tables(benchmark::State& state) {
  OpenListing(state, true, "ViewTable");
}
BENCHMARK(BM_ViewEntries_65500Entries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewTableInfo_65500Tables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fw
