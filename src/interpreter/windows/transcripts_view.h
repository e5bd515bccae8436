#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/windows/workbench_pane.h"
#include "database/project.h"
#include "interpreter/coverage_report.h"
#include "interpreter/game_recorder.h"
#include "interpreter/transcript.h"
#include "interpreter/transcript_tree.h"

namespace fw::qt {

// The transcripts pane: every transcript of the project as one tree of turns, the games played
// since that are not kept yet ("unsaved"), and the buttons Run all (replay everything headless
// and mark each turn as kept or differing), Bless (take the selected turn's new reply, or its
// whole branch's, as the kept ones), Play to here (asks the play window to replay the branch up
// to the selected turn) and Keep... (names an unsaved game and writes it to Transcripts/).
// A turn's reply, or its difference, shows below the tree. As a workbench pane it reads the
// folder again whenever it comes into view and opens no record.
class TranscriptsView final : public QWidget, public WorkbenchPane {
  Q_OBJECT

 public:
  // The project whose game Run all replays: the one in memory, as the author has changed it.
  explicit TranscriptsView(Project& project, QWidget* parent = nullptr);

  // The folder whose Transcripts/ the pane shows; reads them.
  void SetProjectFolder(const std::filesystem::path& dir);
  // Reads the transcripts anew; the unsaved games stay.
  void Refresh();

  QWidget& Widget() override { return *this; }
  QString Title() const override { return tr("&Transcripts"); }
  PaneReading Reading() const override { return PaneReading::kEachShowing; }
  // The transcripts are files of the folder, not of the project: read as Refresh() does.
  void Refresh(const Project&) override { Refresh(); }
  using WorkbenchPane::Refresh;
  // A game that has just closed, offered to be kept.
  void AddUnsaved(RecordedGame game);

  // Replays everything and measures what the transcripts reach (CoverageMeasured).
  void RunAll();
  // Of the selected turn; fails with the reason.
  Status Bless(bool whole_branch);
  Status KeepUnsaved(std::size_t index, const std::string& name);
  // Selects the item of a turn, an unsaved game or an unreadable file.
  void SelectNode(std::size_t node);

  const TranscriptTree& Tree() const { return tree_; }
  // What the last Run all reached; nothing before the first or when the game cannot be played.
  const std::optional<CoverageReport>& Coverage() const { return coverage_; }
  const std::vector<RecordedGame>& Unsaved() const { return unsaved_; }
  // An unsaved game was added (a test game ended, or the live game was offered), and one was
  // kept: its place among Unsaved() as it was.
  std::function<void(const RecordedGame& game)> on_added;
  std::function<void(std::size_t index)> on_kept;
  QTreeWidget& TreeWidget() { return *view_; }
  QPlainTextEdit& Detail() { return *detail_; }
  QLabel& Summary() { return *summary_; }

 Q_SIGNALS:
  // Play to here: the settings and every line typed from the opening to the selected turn.
  void PlayToHere(const fw::ReplaySettings& settings, const std::vector<std::string>& lines);
  // Run all has measured what the transcripts reach anew (Coverage()).
  void CoverageMeasured();

 private:
  enum ItemKind { kTurnItem, kUnsavedItem, kUnreadableItem, kEndItem };

  void Populate();
  void AddTurns(QTreeWidgetItem* under, std::size_t first);
  // Each transcript's name under its last turn, where it ends.
  void AddEnds();
  // The first turn that differs from the kept reply, in the tree's order, or else the first row.
  void SelectFirstDifference();
  // What Bless would rewrite, in words, for the author to agree to.
  QString BlessQuestion(std::size_t node, bool whole_branch) const;
  QTreeWidgetItem* TurnItem(std::size_t node) const;
  void ShowStatus(QTreeWidgetItem* item, std::size_t node) const;
  void SelectionChanged();
  void BlessClicked();
  void PlayClicked();
  void KeepClicked();
  void UpdateButtons();
  void ShowSummary();

  Project& project_;
  std::filesystem::path dir_;
  TranscriptTree tree_;
  std::vector<RecordedGame> unsaved_;
  bool ran_ = false;
  std::optional<CoverageReport> coverage_;

  QPushButton* run_;
  QPushButton* bless_;
  QCheckBox* branch_;
  QPushButton* play_;
  QPushButton* keep_;
  QTreeWidget* view_;
  QPlainTextEdit* detail_;
  QLabel* summary_;
  std::vector<QTreeWidgetItem*> items_;  // by node
};

}  // namespace fw::qt
