// fablewright-import FILE [DIR] [--force]: checks the whole project text FILE ("-" for the
// standard input) and, only when it holds no error, writes the project files into DIR (default:
// the current folder), each atomically. Existing project files are replaced only with --force,
// which keeps the old ones as backups.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_line.h"
#include "core/file_io.h"
#include "core/terminal_text.h"
#include "textform/project_io.h"

namespace {

constexpr const char* kName = "fablewright-import: ";
// A text of a million bad lines would otherwise bury the terminal; the first are the ones to mend.
constexpr std::size_t kShownErrors = 100;

// A message of ours: what it quotes of the text or the folder cannot act on the terminal, and
// what quotes a line of the text keeps to one line.
void Say(std::ostream& out, std::string_view text, bool one_line = false) {
  out << fw::Utf8ForTerminal(text, one_line) << "\n";
}

void ReportErrors(const std::string& name, const std::vector<fw::TextError>& errors) {
  for (std::size_t i = 0; i < std::min(errors.size(), kShownErrors); ++i) {
    Say(std::cerr, name + ":" + std::to_string(errors[i].line) + ": " + errors[i].message, true);
  }
  if (errors.size() > kShownErrors) {
    const std::size_t more = errors.size() - kShownErrors;
    std::cerr << kName << "... and " << more << (more == 1 ? " more error" : " more errors")
              << " not shown.\n";
  }
  std::cerr << kName << errors.size() << (errors.size() == 1 ? " error" : " errors")
            << "; no file was written.\n";
}

std::optional<std::string> ReadInput(const std::string& file) {
  if (fw::cli::IsStandardStream(file)) {
    std::string text;
    char chunk[1 << 16];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, stdin)) > 0;) text.append(chunk, n);
    if (std::ferror(stdin) == 0) return text;
    Say(std::cerr, std::string(kName) + "Cannot read the standard input.");
    return std::nullopt;
  }
  auto bytes = fw::ReadWholeFile(file);
  if (!bytes || !bytes->has_value()) {
    Say(std::cerr, kName + (bytes ? "No file " + file : bytes.error().text));
    return std::nullopt;
  }
  return std::move(**bytes);
}

}  // namespace

int main(int argc, char** argv) {
  std::string file;
  std::string dir = ".";
  bool force = false;
  CLI::App app("Writes a Fablewright project's files from its text.", "fablewright-import");
  fw::cli::Describe(app, "the project files were written",
                    "the text has errors, or a file could not be read or written");
  app.add_option("FILE", file, "the project text, - for the standard input")
      ->required()
      ->type_name("");
  app.add_option("DIR", dir, "the folder to write the project files into (default: .)")
      ->type_name("");
  app.add_flag("--force", force, "replace existing project files, keeping them as backups");
  if (const auto end =
          fw::cli::ParseOrEnd(app, argc, argv, "usage: fablewright-import FILE [DIR] [--force]"))
    return *end;

  const auto text = ReadInput(file);
  if (!text) return 1;
  fw::Project project(dir);
  const auto files = fw::ReadProjectText(*text, project);
  if (!files) {
    ReportErrors(fw::cli::IsStandardStream(file) ? "<stdin>" : file, files.error());
    return 1;
  }
  const auto kept = fw::WriteProjectFiles(project, *files, force);
  if (!kept) {
    Say(std::cerr, kName + kept.error().text);
    return 1;
  }
  for (const std::string& line : *kept) Say(std::cerr, kName + line);
  return 0;
}
