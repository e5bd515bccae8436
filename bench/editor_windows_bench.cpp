// The vocabulary editor's windows on a maximal project, each from the click on the editor's
// button until every window it opens has been drawn and answered: View Vocab on 65500 words,
// one Add Word, and one Delete Word whose three stages all find something to clear.
//
// Run by hand (Release build): build/bin/fw_bench_editor_windows [benchmark flags]. It runs on
// Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <string>

#include "core/str.h"
#include "core/trace_sink.h"
#include "core/windows/message_box_prompter.h"
#include "database/condacts.h"
#include "database/project.h"
#include "editors/windows/editor_windows.h"
#include "editors/windows/t_vocab_dlg.h"

namespace fw {
namespace {

constexpr Id kMovementValue = 3;
const std::string kVictim = "EAST";

// Answers each modal window once it has been drawn, as an author who reads fast: the first
// paint of a modal window queues its answer, so the time runs until it is on screen.
class Author final : public QObject {
 public:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    QWidget* window = QApplication::activeModalWidget();
    auto* widget = qobject_cast<QWidget*>(target);
    if (!window || !widget || widget->window() != window || window == answered_) return false;
    answered_ = window;
    QMetaObject::invokeMethod(
        window, [this, window] { Answer(window); }, Qt::QueuedConnection);
    return false;
  }
  std::string word_to_type;
  int answered = 0;  // windows drawn and answered

 private:
  static void Set(QWidget* window, const char* name, const QString& text) {
    if (auto* edit = window->findChild<QLineEdit*>(name)) edit->setText(text);
    if (auto* combo = window->findChild<QComboBox*>(name)) combo->setEditText(text);
  }
  static void Press(QWidget* window, const char* name) {
    if (auto* button = window->findChild<QAbstractButton*>(name)) button->click();
  }
  void Answer(QWidget* window) {
    answered_ = nullptr;  // the next window, or this one shown again, is new
    ++answered;
    const QString name = window->objectName();
    if (name == "TAddWordDlg") {
      Set(window, "WordEdit", QString::fromStdString(word_to_type));
      Set(window, "TypeBox", "Noun");
      window->findChild<QAbstractSpinBox*>("ValueEdit")->findChild<QLineEdit*>()->setText("5");
      Press(window, "OKBtn");
    } else if (name == "TDelWordDlg") {
      Set(window, "WordEdit", QString::fromStdString(word_to_type));
      Press(window, "OKBtn");
    } else if (name == "TClashDlg") {
      Press(window, "YesBtn");
    } else if (auto* box = qobject_cast<QMessageBox*>(window)) {
      QAbstractButton* yes = box->button(QMessageBox::Yes);
      (yes ? yes : box->button(QMessageBox::Ok))->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
      dialog->reject();
    }
  }
  QPointer<QWidget> answered_;
};

std::string WordText(std::size_t n) {
  std::string text = "W";
  for (int i = 0; i < 5; ++i, n /= 26) text += static_cast<char>('A' + n % 26);
  return text;
}

// 65499 verbs, objects and locations, and a table of entries; the victim is a movement noun
// without synonyms that the last object, every location's exit and some entries use.
void FillMaximal(Project& p) {
  for (std::size_t n = 1; n < kMaxRecords; ++n) {
    const Id id = static_cast<Id>(n);
    p.vocabulary.Append({WordText(n), WordType::kVerb, static_cast<Id>(n % 60000 + 100)});
    MGameLocation location{id, "A room", {}};
    location.Exits[kMovementValue - 1] = id;
    p.locations.Append(std::move(location));
    GameObject o;
    o.Number = id;
    o.ShortName = Str("a thing ", n);
    o.Description = " ";
    p.objects.AddObject(std::move(o));
  }
  MGameTable table{{}, 1};
  for (Id e = 1; e <= 20000; ++e)
    table.Table.push_back(MGameTableEntry{{{CodeOf("DONE"), 0, 0}}, e, 0});
  p.tables.AddTable(std::move(table));
}

// Everything that a full deletion of the victim clears, put back.
void PutVictimBack(Project& p) {
  p.vocabulary.Append({kVictim, WordType::kNoun, kMovementValue});
  p.objects.ObjectAt(p.objects.ObjectCount() - 1)->Noun = kMovementValue;
  for (std::size_t i = 0; i < p.locations.Count(); ++i) {
    MGameLocation& l = p.locations.At(i);
    l.Exits[kMovementValue - 1] = l.number;
  }
  auto& entries = p.tables.Tables[0].Table;
  if (entries[kMovementValue - 1].Verb != kMovementValue) {
    entries.insert(entries.begin() + (kMovementValue - 1),
                   MGameTableEntry{{{CodeOf("DONE"), 0, 0}}, kMovementValue, 0});
  }
}

struct Program {
  Program() : windows(project, prompter, trace) {
    FillMaximal(project);
    // The editor window itself stays closed: it would be one more modal window, and its
    // buttons work the same.
    vocab = &windows.Get<qt::TVocabDlgWindow>();
    qApp->installEventFilter(&author);
  }
  // Clicks an editor button; false unless exactly `windows` windows opened and were answered and
  // the vocabulary changed by `change` words.
  bool Click(const char* button, int windows_opened, int change) {
    author.answered = 0;
    const std::size_t before = project.vocabulary.Count();
    vocab->findChild<QPushButton*>(button)->click();
    return author.answered == windows_opened &&
           project.vocabulary.Count() == static_cast<std::size_t>(before + change);
  }

  // Nothing is saved; the folder is only where a save would go.
  Project project{std::filesystem::temp_directory_path()};
  QtPrompter prompter;
  CapturedTrace trace;
  qt::EditorWindows windows;
  QWidget* vocab = nullptr;
  Author author;
};

Program& TheProgram() {
  static Program* program = new Program;  // kept to the end: Qt tears its windows down itself
  return *program;
}

void BM_ViewVocab(benchmark::State& state) {
  Program& p = TheProgram();
  p.project.vocabulary.Append({"VIEWED", WordType::kNoun, 7});  // 65500 words
  for (auto _ : state) {
    if (!p.Click("ViewBtn", 1, 0)) state.SkipWithError("the listing did not open");
  }
  p.project.vocabulary.RemoveAt(p.project.vocabulary.Count() - 1);
}
BENCHMARK(BM_ViewVocab)->Unit(benchmark::kMillisecond);

void BM_AddWord(benchmark::State& state) {
  Program& p = TheProgram();
  p.author.word_to_type = "NEWWORD";
  for (auto _ : state) {
    const bool added = p.Click("NewWordBtn", 1, 1);
    state.PauseTiming();
    if (!added) state.SkipWithError("no word added");
    p.project.vocabulary.RemoveAt(p.project.vocabulary.Count() - 1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddWord)->Unit(benchmark::kMillisecond);

void BM_DeleteWordWithCascades(benchmark::State& state) {
  Program& p = TheProgram();
  p.author.word_to_type = kVictim;
  for (auto _ : state) {
    state.PauseTiming();
    PutVictimBack(p.project);
    p.trace.lines.clear();
    state.ResumeTiming();
    // The delete dialog, "Word in Use", the objects' notice, the connections' question and
    // notice, the entries' question and "Word Deleted".
    if (!p.Click("DelWordBtn", 7, -1)) state.SkipWithError("the deletion did not run through");
  }
}
BENCHMARK(BM_DeleteWordWithCascades)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fw
