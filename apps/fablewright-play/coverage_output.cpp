/*
 * Turns a coverage report into the text the player prints, either plain lines for a terminal or
 * one JSON document that also carries the outcomes of the transcript check. Both forms take their
 * summary from the same function and walk the gaps in report order. They differ in how they treat
 * a gap's text: one makes it a single terminal line, the other converts it from Windows-1252 to
 * UTF-8.
 */
#include "coverage_output.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/cp1252.h"
#include "core/terminal_text.h"

namespace fw::play {
namespace {

using nlohmann::ordered_json;

ordered_json CountJson(const CoverageCount& count) {
  return {{"reached", count.reached}, {"total", count.total}};
}

ordered_json GapJson(const CoverageGap& gap) {
  ordered_json json = {{"kind", GapKindName(gap.kind)}, {"number", gap.number}};
  switch (gap.kind) {
    case CoverageGapKind::kEntryNeverRan:
      // Places and items are written one higher than they are held: place 0 with item 2 gives
      // entry 1, item 3.
      json["entry"] = gap.place + 1;
      break;
    case CoverageGapKind::kConditionNeverTrue:
    case CoverageGapKind::kConditionNeverFalse:
      json["entry"] = gap.place + 1;
      json["item"] = gap.item + 1;
      break;
    case CoverageGapKind::kExitNeverTaken:
      json["exit"] = gap.exit;
      break;
    default:
      break;
  }
  // The JSON library throws from dump() on a string that is not valid UTF-8, so the conversion has
  // to come first.
  json["text"] = Cp1252ToUtf8(gap.text);
  return json;
}

}  // namespace

std::string CoverageTextOutput(const CoverageReport& report) {
  std::string out = CoverageSummaryLine(report) + "\n" + ObjectsTakenLine(report) + "\n";
  for (const CoverageGap& gap : report.gaps) out += OneLineForTerminal(gap.text) + "\n";
  return out;
}

std::string CoverageJsonOutput(const std::string& dir,
                               const std::vector<TranscriptOutcome>& outcomes,
                               const CoverageReport& report) {
  ordered_json doc;
  doc["folder"] = dir;
  ordered_json failed = ordered_json::array();
  for (const TranscriptOutcome& outcome : outcomes) {
    if (outcome.kind != TranscriptOutcome::Kind::kPassed) {
      failed.push_back(Utf8ForTerminal(OutcomeLine(outcome), /*one_line=*/true));
    }
  }
  // Each outcome that did not pass added one string to failed, so five outcomes with two strings
  // there give three passed.
  doc["transcripts"] = {{"checked", outcomes.size()},
                        {"passed", outcomes.size() - failed.size()},
                        {"failed", failed}};
  doc["summary"] = CoverageSummaryLine(report);
  doc["entries"] = CountJson(report.entries);
  doc["messages"] = CountJson(report.messages);
  doc["rooms"] = CountJson(report.rooms);
  doc["exits"] = CountJson(report.exits);
  doc["objects"] = CountJson(report.objects);
  // Set to an array before the loop, so that a report without gaps still has the key, as [].
  doc["never_reached"] = ordered_json::array();
  for (const CoverageGap& gap : report.gaps) doc["never_reached"].push_back(GapJson(gap));
  return doc.dump(2) + "\n";
}

}  // namespace fw::play
