/*
 * Joins the edit history, its journal on the disk, the project and the windows for one session.
 * Construction deals with journals left on the disk, resumes or starts one, and only then listens
 * for changes. After that, edits pass through EditDone into the history, whose steps reach the
 * journal and then the workbench, while writes of the project report back through Saving and
 * Saved. BeforeShutdown, the save of the project and AfterShutdown must run in that order, because
 * the first sets the flags by which the last decides whether the journal ends. The journal can be
 * absent for the whole session, so its uses test for it.
 */
#include "history_hookup.h"

#include <QKeySequence>
#include <QShortcut>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "analysis/windows/t_workbench.h"
#include "core/file_layer.h"
#include "core/str.h"
#include "history/journal_place.h"
#include "history/recovery.h"
#include "history/windows/history_view.h"
#include "interpreter/transcript.h"
#include "interpreter/windows/transcripts_view.h"
#include "shell/startup.h"

namespace fw::desktop {
namespace {

// What a change that no handler named is called in the history.
constexpr const char* kUnnamedEdit = "Other changes";

EditTime Now() { return std::chrono::system_clock::now(); }

// Boxes that were shown once already.
class Unheard final : public Prompter {
 public:
  // Answers at once and shows nothing; a yes/no question gets No, so nothing is agreed to in the
  // author's name.
  Answer Show(const MessageBox& box) override {
    return box.buttons == Buttons::kYesNo ? Answer::kNo : Answer::kOk;
  }
};

MessageBox JournalBox(std::string text) {
  return MessageBox{std::move(text), "Journal", Icon::kWarning, Buttons::kOk};
}

MessageBox Question(std::string text, std::string caption) {
  return MessageBox{std::move(text), std::move(caption), Icon::kQuestion, Buttons::kYesNo};
}

// The name an unkept test game gets when the author keeps it at Exit.
std::string DatedGameName(std::size_t n) {
  const std::time_t now = std::time(nullptr);
  // The stamp takes 17 characters and its terminator for a four-digit year.
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", std::localtime(&now));
  // The first game gets no suffix, the second "-2", the third "-3", so games kept within the same
  // second still get different names.
  return Str("game-", stamp, n == 0 ? "" : Str("-", n + 1));
}

}  // namespace

HistoryHookup::HistoryHookup(Parts parts) : parts_(std::move(parts)), history_(parts_.project) {
  // Runs before Listen and before on_added is set, so recovered steps and games do not come back
  // through ChangesApplied or GameRecorded; OfferLeftJournal does that bookkeeping itself.
  OfferLeftJournals();
  if (!journal_) BeginJournal();
  Listen();
  if (parts_.workbench) {
    parts_.workbench->on_save = [this] { Save(); };
    AddPane();
    AddKeys(*parts_.workbench);
  }
  if (parts_.main) AddKeys(*parts_.main);
  if (parts_.transcripts) {
    parts_.transcripts->on_added = [this](const RecordedGame& game) { GameRecorded(game); };
    parts_.transcripts->on_kept = [this](std::size_t index) { UnsavedKept(index); };
  }
}

HistoryHookup::~HistoryHookup() {
  // The project outlives this object and must not be left calling it.
  parts_.project.SetSaveListener(nullptr);
  if (journal_) history_.RemoveListener(*journal_);
  history_.RemoveListener(*this);
}

// The journal hears each step first, so that it is on the disk before any view shows it.
void HistoryHookup::Listen() {
  // The listener is the object inside the optional, so journal_ must not be replaced from here on;
  // Save restarts it in place.
  if (journal_) history_.AddListener(*journal_);
  history_.AddListener(*this);
  parts_.project.SetSaveListener(this);
}

void HistoryHookup::OfferLeftJournals() {
  const JournalPlaces places = PlacesFor(parts_.project.Dir(), UserStateFolder());
  for (const std::filesystem::path& path : JournalsAt(places)) {
    // Once one journal is resumed, the others stay untouched on the disk.
    if (!journal_) OfferLeftJournal(path);
  }
}

// Yes brings the killed session's edits back, so that they can still be undone; No, or a
// journal that does not fit the files, sets it aside under a dated name.
void HistoryHookup::OfferLeftJournal(const std::filesystem::path& path) {
  const auto left = ReadLeftJournal(path);
  if (!left) {
    const auto aside = SetJournalAside(SystemFileLayer(), path, Now());
    parts_.prompter.Show(JournalBox(
        Str(left.error().text, "\nIt is kept as ", aside ? aside->string() : path.string(), ".")));
    return;
  }
  const RecoverySummary summary = Summarize(left->contents);
  // A journal that was ended, or that holds no work, is passed over without a question and stays
  // where it is.
  if (left->contents.ended || !summary.HasWork()) return;
  if (parts_.prompter.Show(RecoveryQuestion(summary)) == Answer::kYes) {
    auto recovered = Recover(left->contents, parts_.project, history_);
    if (recovered) {
      // Nothing listens yet, so the flag that ChangesApplied would set is worked out here.
      vocabulary_changed_outside_ = history_.VocabularyDiffersFromFile();
      for (UnkeptGame& game : recovered->games) {
        const auto transcript = ParseTranscript(game.transcript);
        // A game that cannot be shown gets no entry in unkept_ids_ either, which keeps the ids in
        // step with the pane's list.
        if (!transcript || !parts_.transcripts) continue;
        parts_.transcripts->AddUnsaved({transcript->settings, transcript->lines});
        unkept_ids_.push_back(game.id);
        // New ids must not meet recovered ones: after games 2 and 5 the next id is 6.
        next_game_id_ = std::max(next_game_id_, game.id + 1);
      }
      auto resumed = Journal::Resume(SystemFileLayer(), path, left->contents.whole_bytes,
                                     std::move(recovered->games));
      if (resumed) {
        journal_.emplace(std::move(*resumed));
        return;
      }
      parts_.prompter.Show(JournalBox(resumed.error().text));
      return;
    }
    // Refused, perhaps part way: the project is read again from its files, as if nothing was
    // recovered. Their faults were told at the start already.
    parts_.prompter.Show(JournalBox(recovered.error().text));
    ReadFilesAgain();
    // Without this, Undo could apply steps of the refused recovery to records that were just read
    // afresh.
    history_.Clear();
  }
  const auto aside = SetAside(SystemFileLayer(), *left);
  if (!aside) parts_.prompter.Show(JournalBox(aside.error().text));
}

void HistoryHookup::ReadFilesAgain() {
  Unheard quiet;
  for (std::size_t file = 0; file < kProjectFileCount; ++file) {
    // Relies on the ProjectFile values running from 0 without gaps.
    parts_.project.Load(static_cast<ProjectFile>(file), quiet);
  }
}

void HistoryHookup::BeginJournal() {
  const JournalPlaces places = PlacesFor(parts_.project.Dir(), UserStateFolder());
  auto started = Journal::Start(SystemFileLayer(), places, parts_.project, history_, Now());
  if (started) {
    journal_.emplace(std::move(*started));
    return;
  }
  parts_.prompter.Show(
      JournalBox(Str("No journal can be kept for this project: ", started.error().text,
                     "\nUntil it is saved, a crash loses the edits.")));
}

void HistoryHookup::AddPane() {
  pane_ = new qt::HistoryView(history_);
  // The pane's own undo and redo obey the same rule as the keys, and a refusal shows the same
  // note.
  pane_->may_change = [this] {
    if (MayChange()) return true;
    SayItWaits();
    return false;
  };
  parts_.workbench->AddPane(*pane_);
}

// Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y redo; Ctrl+S saves.
void HistoryHookup::AddKeys(QWidget& owner) {
  const auto add = [&owner](const QKeySequence& keys, const char* name, auto action) {
    // The owner is the shortcut's parent and deletes it. A shortcut works by default only in its
    // own window, so the main window and the workbench each get a set.
    auto* shortcut = new QShortcut(keys, &owner);
    shortcut->setObjectName(QString::fromLatin1(name));
    QObject::connect(shortcut, &QShortcut::activated, action);
  };
  add(QKeySequence::Undo, "UndoKey", [this] { Undo(); });
  add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "RedoKey", [this] { Redo(); });
  add(QKeySequence(Qt::CTRL | Qt::Key_Y), "RedoKeyY", [this] { Redo(); });
  add(QKeySequence::Save, "SaveKey", [this] { Save(); });
}

void HistoryHookup::EditDone(std::string name) {
  history_.EditDone(std::move(name));
  ReportJournalFailure();
}

void HistoryHookup::KeepUnnamedChanges() { EditDone(kUnnamedEdit); }

void HistoryHookup::Undo() {
  if (!MayChange()) return SayItWaits();
  history_.Undo();
  ReportJournalFailure();
}

void HistoryHookup::Redo() {
  if (!MayChange()) return SayItWaits();
  history_.Redo();
  ReportJournalFailure();
}

// An editor or the play window holds records: the workbench, which answers meanwhile, says so.
void HistoryHookup::SayItWaits() {
  if (parts_.workbench) {
    parts_.workbench->ShowNote(
        QStringLiteral("Undo and Redo wait until the window open now is closed."));
  }
}

void HistoryHookup::ChangesApplied(const AppliedChange& change) {
  // Words changed by an ordinary edit do not count here; only other steps, such as undo and redo,
  // set the flag.
  if (change.step != Step::kEdit && !change.changes.words.empty()) {
    vocabulary_changed_outside_ = true;
  }
  if (parts_.workbench && parts_.workbench->isVisible()) parts_.workbench->Refresh(change.changes);
}

// A file about to be written may hold every edit so far: the journal must know, or a recovery
// would apply those edits to it again.
void HistoryHookup::Saving(ProjectFile file) {
  if (journal_) journal_->Checkpoint(file, parts_.project);
}

void HistoryHookup::Saved(ProjectFile file, bool written) {
  // A failed write leaves the flag set, so the shutdown can still ask about the vocabulary.
  if (!written || file != ProjectFile::kVocabulary) return;
  history_.VocabularyWritten();
  vocabulary_changed_outside_ = false;
}

void HistoryHookup::Save() {
  if (!MayChange()) return;
  // Changes not yet named become an edit before the files are written, so the history and the
  // journal know of them.
  KeepUnnamedChanges();
  SaveProject(parts_.project, parts_.prompter);
  if (history_.VocabularyDiffersFromFile() && parts_.write_vocabulary) parts_.write_vocabulary();
  // While something is still unwritten, the journal goes on as it is, since it may be the only
  // place that holds those edits.
  if (parts_.project.AnySaveFailed() || history_.VocabularyDiffersFromFile()) return;
  if (journal_) {
    if (const Status restarted = journal_->Restart(parts_.project, history_, Now()); !restarted) {
      ReportJournalFailure();
    }
  }
}

void HistoryHookup::GameRecorded(const RecordedGame& game) {
  const std::uint64_t id = next_game_id_++;
  // The id is noted even without a journal, because UnsavedKept finds games by their position in
  // this list.
  unkept_ids_.push_back(id);
  if (journal_) journal_->TestGame(id, TranscriptText(game.settings, game.lines));
  ReportJournalFailure();
}

void HistoryHookup::UnsavedKept(std::size_t index) {
  if (index >= unkept_ids_.size()) return;
  if (journal_) journal_->TestGameSettled(unkept_ids_[index], true);
  // Later ids move down one place: with ids 1, 2, 3 and index 1 kept, game 2 is settled and 1, 3
  // remain.
  unkept_ids_.erase(unkept_ids_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Once, for the author: after that the status stays in the journal's Failure().
void HistoryHookup::ReportJournalFailure() {
  if (!journal_ || !journal_->Failure() || journal_failure_told_) return;
  journal_failure_told_ = true;
  parts_.prompter.Show(JournalBox(Str(journal_->Failure()->text,
                                      "\nThe journal is stopped: until the project is saved, a "
                                      "crash loses the edits.")));
}

void HistoryHookup::OfferUnkeptGames() {
  if (!parts_.transcripts || parts_.transcripts->Unsaved().empty()) {
    games_settled_ = true;
    return;
  }
  const std::size_t count = parts_.transcripts->Unsaved().size();
  const std::string text =
      count == 1 ? std::string("A test game of this session was not kept. Keep it in Transcripts?")
                 : Str(count,
                       " test games of this session were not kept. Keep them in "
                       "Transcripts?");
  if (parts_.prompter.Show(Question(text, "Test games")) == Answer::kYes) {
    // Keeps the first unsaved game until none is left, so it depends on KeepUnsaved taking each
    // kept game off the list.
    for (std::size_t n = 0; !parts_.transcripts->Unsaved().empty(); ++n) {
      const Status kept = parts_.transcripts->KeepUnsaved(0, DatedGameName(n));
      if (!kept) {
        parts_.prompter.Show(JournalBox(kept.error().text));
        // games_settled_ is still false from BeforeShutdown, so the journal is not ended and still
        // holds the games.
        return;
      }
    }
  } else {
    // The author said No: each game is marked in the journal as dropped, not kept.
    for (const std::uint64_t id : unkept_ids_) {
      if (journal_) journal_->TestGameSettled(id, false);
    }
    unkept_ids_.clear();
  }
  games_settled_ = true;
}

void HistoryHookup::BeforeShutdown(bool may_ask) {
  KeepUnnamedChanges();
  const bool games_wait = parts_.transcripts && !parts_.transcripts->Unsaved().empty();
  const bool vocabulary_waits = vocabulary_changed_outside_ && history_.VocabularyDiffersFromFile();
  // Both flags are set before any question. With one game waiting and no leave to ask,
  // games_settled_ stays false and AfterShutdown leaves the journal open.
  games_settled_ = !games_wait;
  vocabulary_asked_ = !vocabulary_waits;
  if (!may_ask) return;
  if (games_wait) OfferUnkeptGames();
  if (!vocabulary_waits) return;
  const MessageBox ask = Question(
      "Undo or Redo changed the vocabulary outside its editor, and the vocabulary file does not "
      "hold those changes. Write the vocabulary now?",
      "Vocabulary");
  if (parts_.prompter.Show(ask) == Answer::kYes && parts_.write_vocabulary) {
    parts_.write_vocabulary();
  }
  // Either answer settles the matter; after No the journal may end without the vocabulary being
  // written.
  vocabulary_asked_ = true;
}

void HistoryHookup::AfterShutdown() {
  // A journal not ended here is one that the next start can offer again, as OfferLeftJournal
  // passes over ended ones.
  if (!journal_ || parts_.project.AnySaveFailed() || !vocabulary_asked_ || !games_settled_) return;
  journal_->End(Now());
}

}  // namespace fw::desktop
