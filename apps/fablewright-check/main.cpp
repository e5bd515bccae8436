// fablewright-check [--json] [--spelling [--language LANG]] [--stats] [DIR]: the project check,
// its spelling, and the counts of the project's texts. It never writes in DIR.

#include <cstdio>
#include <variant>

#include "analysis/check_load.h"
#include "analysis/check_project.h"
#include "analysis/spelling.h"
#include "analysis/text_counts.h"
#include "check_options.h"
#include "check_report.h"
#include "stats_report.h"

namespace {

// Written by its size: a report is never cut short by a byte that ends a C string.
void Print(const std::string& report) { std::fwrite(report.data(), 1, report.size(), stdout); }

}  // namespace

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
  fw::Speller speller(options.language);
  if (options.spelling) {
    if (const fw::Status opened = speller.Open(); !opened) {
      std::fprintf(stderr, "fablewright-check: --spelling: %s; %s\n", opened.error().text.c_str(),
                   fw::check::kUsage);
      return 2;
    }
  }
  fw::LoadedProject loaded = fw::LoadForCheck(options.dir);
  std::vector<fw::Finding> findings = std::move(loaded.findings);
  if (options.stats) {
    const fw::ProjectCounts counts = fw::CountProject(*loaded.project);
    Print(options.json ? fw::check::StatsJsonReport(options.dir, counts)
                       : fw::check::StatsTextReport(counts));
    return fw::check::ExitStatus(findings);
  }
  for (fw::Finding& f : fw::CheckProject(*loaded.project)) findings.push_back(std::move(f));
  if (options.spelling) {
    for (fw::Finding& f : fw::CheckSpelling(*loaded.project, speller)) {
      findings.push_back(std::move(f));
    }
  }
  fw::SortBySeverity(findings);
  Print(options.json ? fw::check::JsonReport(options.dir, findings)
                     : fw::check::TextReport(findings));
  return fw::check::ExitStatus(findings);
}
