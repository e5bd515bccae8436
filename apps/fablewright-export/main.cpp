// fablewright-export [PATH] [-o FILE]: writes the project of the folder PATH (default: the
// current folder) as text, to FILE or the standard output, and never writes into the folder.
// PATH may also be one project file, as git's text conversion passes it; a file of any other
// name is passed through unchanged, so that a diff driver set on a whole folder never fails.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "common/command_line.h"
#include "core/file_io.h"
#include "core/terminal_text.h"
#include "database/kept_files.h"
#include "textform/project_io.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kName = "fablewright-export: ";

// A file of a name the export does not know, as it is.
std::string PassedThrough(const fs::path& path, bool& failed) {
  const auto bytes = fw::ReadWholeFile(path);
  if (bytes && bytes->has_value()) return **bytes;
  std::cerr << kName
            << fw::Utf8ForTerminal(bytes ? "No file " + path.string() : bytes.error().text, false)
            << "\n";
  failed = true;
  return {};
}

std::string TextOfLoaded(const fw::LoadedProject& loaded, bool& failed) {
  // The loaders' reports quote the files' bytes, which must not act on the terminal.
  for (const std::string& report : loaded.reports) {
    std::cerr << kName << fw::ForTerminal(report) << "\n";
  }
  failed = loaded.damaged;
  return fw::WriteProjectText(loaded.project, loaded.files);
}

// The text of PATH: a project folder, or one project file.
std::string TextOf(const fs::path& path, bool& failed) {
  if (fs::is_directory(path)) {
    fw::LoadedProject loaded(path);
    fw::LoadFolder(loaded);
    return TextOfLoaded(loaded, failed);
  }
  const auto file = fw::ProjectFileNamed(path.filename().string());
  if (!file) return PassedThrough(path, failed);
  fw::LoadedProject loaded(path.parent_path());
  fw::LoadOneFile(loaded, path, *file);
  return TextOfLoaded(loaded, failed);
}

}  // namespace

int main(int argc, char** argv) {
  std::string path = ".";
  std::string output;
  CLI::App app("Writes a Fablewright project as text.", "fablewright-export");
  fw::cli::Describe(app, "the text was written", "a file could not be read or written");
  app.add_option("PATH", path, "the project folder, or one project file (default: .)")
      ->check(CLI::Validator(CLI::ExistingPath).description(""))
      ->type_name("");
  app.add_option("-o,--output", output, "write the text to FILE (- is the standard output)")
      ->option_text("FILE");
  if (const auto end =
          fw::cli::ParseOrEnd(app, argc, argv, "usage: fablewright-export [PATH] [-o FILE]"))
    return *end;

  if (fw::cli::IsStandardStream(output)) output.clear();
  if (!output.empty()) {
    const fs::path project = fs::is_directory(path) ? fs::path(path) : fs::path(path).parent_path();
    if (const auto kept = fw::KeptFileAt(output, project.empty() ? "." : project)) {
      std::cerr << kName
                << fw::Utf8ForTerminal("the text would overwrite the project's " + *kept, true)
                << "\n";
      return 2;
    }
  }
  bool failed = false;
  const std::string text = TextOf(path, failed);
  if (output.empty()) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0) return 1;
  } else if (const fw::Status written = fw::WriteOutputFile(output, text); !written) {
    std::cerr << kName << fw::Utf8ForTerminal(written.error().text, false) << "\n";
    return 1;
  }
  return failed ? 1 : 0;
}
