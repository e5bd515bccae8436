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
  app.add_option("-o,--output", output, "the page to write")->option_text("FILE.html")->required();
  app.add_option("--title", options.title, "the page's title (default: Project)")
      ->option_text("TEXT");
  if (const auto end = fw::cli::ParseOrEnd(
          app, argc, argv, "usage: fablewright-release [DIR] -o FILE.html [--title TEXT]"))
    return *end;
  if (const fw::Status written = fw::release::WriteReleasePage(dir, output, options); !written) {
    std::cerr << "fablewright-release: " << fw::Cp1252ToUtf8(written.error().text) << "\n";
    return 1;
  }
  return 0;
}
