// fablewright-export [PATH] [-o FILE]: writes the project of the folder PATH (default: the
// current folder) as text, to FILE or the standard output, and never writes into the folder.
// PATH may also be one project file, as git's text conversion passes it; a file of any other
// name is passed through unchanged, so that a diff driver set on a whole folder never fails.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/file_io.h"
#include "textform/project_io.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kName = "fablewright-export: ";

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

// The text of PATH, or its bytes when it is a file the export does not know.
std::string TextOf(const fs::path& path, bool& damaged) {
  const auto file =
      fs::is_directory(path) ? std::nullopt : fw::ProjectFileNamed(path.filename().string());
  if (!fs::is_directory(path) && !file) {
    const auto bytes = fw::ReadWholeFile(path);
    if (!bytes || !bytes->has_value()) {
      std::cerr << kName << (bytes ? "No file " + path.string() : bytes.error().text) << "\n";
      damaged = true;
      return {};
    }
    return **bytes;
  }
  fw::LoadedProject loaded(fs::is_directory(path) ? path : path.parent_path());
  if (file) {
    fw::LoadOneFile(loaded, path, *file);
  } else {
    fw::LoadFolder(loaded);
  }
  for (const std::string& report : loaded.reports) std::cerr << kName << report << "\n";
  damaged = loaded.damaged;
  return fw::WriteProjectText(loaded.project, loaded.files);
}

}  // namespace

int main(int argc, char** argv) {
  std::string path = ".";
  std::string output;
  CLI::App app("Writes a Fablewright project as text.", "fablewright-export");
  app.add_option("PATH", path, "the project folder, or one project file (default: .)")
      ->check(CLI::ExistingPath);
  app.add_option("-o,--output", output, "write the text to FILE instead of the standard output")
      ->option_text("FILE");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& error) {
    std::cerr << kName << error.what() << "; usage: fablewright-export [PATH] [-o FILE]\n";
    return 2;
  }

  if (!output.empty() && fs::is_directory(path)) {
    for (const fw::Section& s : fw::kSections) {
      if (SameFile(output, fs::path(path) / fw::FileName(s.file))) {
        std::cerr << kName << "the text would overwrite the project's own " << fw::FileName(s.file)
                  << "\n";
        return 2;
      }
    }
  }
  bool damaged = false;
  const std::string text = TextOf(path, damaged);
  if (output.empty()) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0) return 1;
  } else if (const fw::Status written = fw::WriteFileAtomic(output, text); !written) {
    std::cerr << kName << written.error().text << "\n";
    return 1;
  }
  return damaged ? 1 : 0;
}
