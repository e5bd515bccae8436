// fablewright-import FILE [DIR] [--force]: checks the whole project text FILE ("-" for the
// standard input) and, only when it holds no error, writes the project files into DIR (default:
// the current folder), each atomically. Existing project files are replaced only with --force,
// which keeps the old ones as backups.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "common/command_line.h"
#include "core/file_io.h"
#include "textform/project_io.h"

namespace {

constexpr const char* kName = "fablewright-import: ";

std::optional<std::string> ReadInput(const std::string& file) {
  if (file == "-") {
    std::string text;
    char chunk[1 << 16];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, stdin)) > 0;) text.append(chunk, n);
    if (std::ferror(stdin) == 0) return text;
    std::cerr << kName << "Cannot read the standard input.\n";
    return std::nullopt;
  }
  auto bytes = fw::ReadWholeFile(file);
  if (!bytes || !bytes->has_value()) {
    std::cerr << kName << (bytes ? "No file " + file : bytes.error().text) << "\n";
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
    const std::string name = file == "-" ? "<stdin>" : file;
    for (const fw::TextError& e : files.error()) {
      std::cerr << name << ":" << e.line << ": " << e.message << "\n";
    }
    std::cerr << kName << files.error().size() << (files.error().size() == 1 ? " error" : " errors")
              << "; no file was written.\n";
    return 1;
  }
  const auto kept = fw::WriteProjectFiles(project, *files, force);
  if (!kept) {
    std::cerr << kName << kept.error().text << "\n";
    return 1;
  }
  for (const std::string& line : *kept) std::cerr << kName << line << "\n";
  return 0;
}
