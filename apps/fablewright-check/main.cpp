// fablewright-check [--json] [DIR]: the project check. It never writes in DIR.

#include <cstdio>
#include <variant>

#include "analysis/check_load.h"
#include "analysis/check_project.h"
#include "check_options.h"
#include "check_report.h"

int main(int argc, char** argv) {
  const fw::check::ParsedCommand command = fw::check::ParseCommandLine(argc, argv);
  if (const auto* help = std::get_if<fw::check::HelpRequest>(&command)) {
    std::fputs(help->text.c_str(), stdout);
    return 0;
  }
  if (const auto* usage = std::get_if<fw::check::UsageError>(&command)) {
    std::fprintf(stderr, "%s\n", usage->line.c_str());
    return 2;
  }
  const auto& options = std::get<fw::check::CheckOptions>(command);
  fw::LoadedProject loaded = fw::LoadForCheck(options.dir);
  std::vector<fw::Finding> findings = std::move(loaded.findings);
  for (fw::Finding& f : fw::CheckProject(*loaded.project)) findings.push_back(std::move(f));
  fw::SortBySeverity(findings);
  const std::string report =
      options.json ? fw::check::JsonReport(options.dir, findings) : fw::check::TextReport(findings);
  // Written by its size: a report is never cut short by a byte that ends a C string.
  std::fwrite(report.data(), 1, report.size(), stdout);
  return fw::check::ExitStatus(findings);
}
