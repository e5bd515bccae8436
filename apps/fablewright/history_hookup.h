#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/prompter.h"
#include "database/edit_sink.h"
#include "database/project.h"
#include "history/edit_history.h"
#include "history/journal.h"
#include "interpreter/game_recorder.h"

namespace fw::qt {
class HistoryView;
class TranscriptsView;
class TWorkbench;
}  // namespace fw::qt

namespace fw::desktop {

// The edit history in the desktop program: every edit the editors name goes into it and, before
// the next can begin, into the journal; the keys and the History pane undo and redo; Save
// writes the project; a journal a killed session left is offered back at the start. Everything
// the program does for the history is here.
class HistoryHookup final : public EditSink, private HistoryListener, private SaveListener {
 public:
  struct Parts {
    Project& project;
    Prompter& prompter;
    QWidget* main;
    qt::TWorkbench* workbench;
    qt::TranscriptsView* transcripts;
    // Writes the vocabulary as its editor does when left with Auto Save.
    std::function<bool()> write_vocabulary;
    // Whether the project may change now: not while a window of the editors or the game is
    // open, since they hold records.
    std::function<bool()> may_change;
  };

  // Offers a journal that a killed session left, then begins this session's.
  explicit HistoryHookup(Parts parts);
  ~HistoryHookup() override;
  HistoryHookup(const HistoryHookup&) = delete;
  HistoryHookup& operator=(const HistoryHookup&) = delete;

  // What the editors report: kept as an edit, on the disk before this returns.
  void EditDone(std::string name) override;
  // After an editor window or a test game closed: a change that no handler named is kept all
  // the same, so that nothing escapes the journal.
  void KeepUnnamedChanges();
  void Undo();
  void Redo();
  // Writes every project file, the vocabulary too where it has changes not yet written, then
  // begins the journal again from the files.
  void Save();
  // An unsaved game came to the transcripts pane: it is in the journal until it is kept or
  // dropped.
  void GameRecorded(const RecordedGame& game);

  // The questions before the shutdown writes the project: the test games not kept, and the
  // vocabulary where an undo or a redo changed it outside its editor. Without leave to ask,
  // nothing is asked and the journal stays for the next start.
  void BeforeShutdown(bool may_ask);
  // The shutdown has written the project: the journal ends when nothing is left only in it.
  void AfterShutdown();

  EditHistory& history() { return history_; }
  const Journal* journal() const { return journal_ ? &*journal_ : nullptr; }

 private:
  void ChangesApplied(const AppliedChange& change) override;
  void Saving(ProjectFile file) override;
  void Saved(ProjectFile file, bool written) override;
  void OfferLeftJournals();
  void OfferLeftJournal(const std::filesystem::path& path);
  void BeginJournal();
  void ReadFilesAgain();
  void Listen();
  void AddKeys(QWidget& owner);
  void AddPane();
  void ReportJournalFailure();
  void OfferUnkeptGames();
  void UnsavedKept(std::size_t index);
  void SayItWaits();
  bool MayChange() const { return !parts_.may_change || parts_.may_change(); }

  Parts parts_;
  EditHistory history_;
  std::optional<Journal> journal_;
  bool journal_failure_told_ = false;
  bool vocabulary_asked_ = false;
  // An undo, a redo or a recovery changed words that its editor did not write.
  bool vocabulary_changed_outside_ = false;
  bool games_settled_ = false;
  std::vector<std::uint64_t> unkept_ids_;  // in the order of the pane's unsaved games
  std::uint64_t next_game_id_ = 1;
  qt::HistoryView* pane_ = nullptr;
};

}  // namespace fw::desktop
