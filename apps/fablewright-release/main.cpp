// fablewright-release [DIR] -o FILE.html: writes the game of the project in DIR (default: the
// current folder) as one web page that plays it in any browser, offline. Never writes in DIR.
#include <iostream>
#include <string>

#include "common/command_line.h"
#include "core/cp1252.h"
#include "release_page.h"

int main(int argc, char** argv) {
  std::string dir = ".";
  std::string output;
  fw::release::ReleaseOptions options;
  CLI::App app("Writes a Fablewright game as one web page.", "fablewright-release");
  fw::cli::Describe(app, "the page was written",
                    "the project did not load or the page could not be written");
  fw::cli::AddFolderArgument(app, dir);
  // Not marked required, so that an unknown option is reported as such first.
  app.add_option("-o,--output", output, "the page to write (- is the standard output)")
      ->option_text("FILE.html");
  app.add_option("--title", options.title, "the page's title (default: Project)")
      ->option_text("TEXT");
  app.add_option("--author", options.author, "who wrote the game, for the page's opening card")
      ->option_text("TEXT");
  app.add_option("--blurb", options.blurb, "a line on what the game is, for the opening card")
      ->option_text("TEXT");
  constexpr const char* kUsage =
      "usage: fablewright-release [DIR] -o FILE.html [--title TEXT] [--author TEXT] "
      "[--blurb TEXT]";
  if (const auto end = fw::cli::ParseOrEnd(app, argc, argv, kUsage)) return *end;
  if (output.empty()) {
    std::cerr << "fablewright-release: --output is required; " << kUsage << "\n";
    return fw::cli::kExitUsage;
  }
  if (fw::cli::IsStandardStream(output)) {
    const auto page = fw::release::MakeReleasePage(dir, options);
    if (page) {
      std::cout << *page;
      std::cout.flush();
      if (std::cout) return 0;
    }
    std::cerr << "fablewright-release: "
              << (page ? std::string("cannot write the standard output")
                       : fw::Cp1252ToUtf8(page.error().text))
              << "\n";
    return 1;
  }
  if (const fw::Status written = fw::release::WriteReleasePage(dir, output, options); !written) {
    std::cerr << "fablewright-release: " << fw::Cp1252ToUtf8(written.error().text) << "\n";
    return 1;
  }
  return 0;
}
