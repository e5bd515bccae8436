/*
 * Loads a project file by file for play and turns the boxes a load raises into lines on an error
 * stream. LoadForPlay passes its prompter to each load; StderrPrompter prints the box and answers
 * at once, so a question does not wait for a person.
 */
#include "project_loader.h"

#include <array>

#include <unistd.h>

#include "core/terminal_text.h"
#include "session_log.h"

namespace fw::play {
namespace {

constexpr std::array kStartUpOrder = {
    ProjectFile::kSettings, ProjectFile::kVocabulary, ProjectFile::kLocations,
    ProjectFile::kMessages, ProjectFile::kObjects,    ProjectFile::kIntMessages,
    ProjectFile::kTables,
};

Answer Dismissed(Buttons buttons) {
  switch (buttons) {
    case Buttons::kOk:
      return Answer::kOk;
    case Buttons::kYesNo:
      return Answer::kNo;
    case Buttons::kOkCancel:
      return Answer::kCancel;
  }
  return Answer::kOk;
}

}  // namespace

std::string WithLineFeeds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      out += c;
      continue;
    }
    out += '\n';
    // Only the opposite character completes a pair: CR LF CR LF gives two feeds, and LF LF also
    // gives two, so blank lines survive.
    const char pair = c == '\r' ? '\n' : '\r';
    if (i + 1 < text.size() && text[i + 1] == pair) ++i;
  }
  return out;
}

StderrPrompter::StderrPrompter(std::FILE* err) : err_(err), is_tty_(::isatty(::fileno(err)) == 1) {}

// Nobody is there to press a button: a question is answered as its window's close box would.
Answer StderrPrompter::Show(const MessageBox& box) {
  // Declared outside the expression because shown may point into it; off a terminal, ASCII text
  // makes shown point into line instead.
  std::string utf8;
  const std::string line = box.caption + ": " + WithLineFeeds(box.text);
  // A box can quote a damaged file's bytes; a terminal must not take them as commands.
  const std::string_view shown = is_tty_ ? (utf8 = ForTerminal(line)) : AsUtf8(line, utf8);
  std::fwrite(shown.data(), 1, shown.size(), err_);
  std::fputc('\n', err_);
  return Dismissed(box.buttons);
}

std::unique_ptr<Project> LoadForPlay(const std::filesystem::path& dir, Prompter& prompter) {
  auto project = std::make_unique<Project>(dir, Access::kReadOnly);
  project->RemoveLeftoverTempFiles();
  for (ProjectFile file : kStartUpOrder) {
    // A failed file does not stop the loop, so the caller gets a project even then and has to ask
    // whether it can be played.
    if (const Status loaded = project->Load(file, prompter); !loaded) {
      ReportError(prompter, loaded.error().text);
    }
  }
  return project;
}

}  // namespace fw::play
