#include "check_report.h"

#include <nlohmann/json.hpp>

#include "analysis/spelling.h"
#include "core/cp1252.h"
#include "core/terminal_text.h"

namespace fw::check {
namespace {

using nlohmann::ordered_json;

// Indexed by the value of RecordKind, so the names must keep the enum's order and a new kind needs
// its name here.
constexpr const char* kKindNames[] = {"file",    "settings",         "location", "object",
                                      "message", "internal message", "word",     "table"};

ordered_json RecordJson(const RecordRef& r) {
  ordered_json record;
  record["kind"] = kKindNames[static_cast<int>(r.kind)];
  if (r.kind == RecordKind::kWord) {
    record["text"] = Cp1252ToUtf8(r.text);
  } else if (r.kind != RecordKind::kFile) {
    record["number"] = r.number;
  }
  record["position"] = r.position;
  // Zero means the finding names no such part, so its key is left out rather than written as 0.
  if (r.exit != 0) record["exit"] = r.exit;
  if (r.entry != 0) record["entry"] = r.entry;
  if (r.item != 0) record["item"] = r.item;
  if (r.line != 0) record["line"] = r.line;
  return record;
}

ordered_json FindingJson(const Finding& f) {
  ordered_json finding = {{"severity", SeverityName(f.severity)},
                          {"file", FileName(f.file)},
                          {"record", RecordJson(f.record)},
                          {"where", Cp1252ToUtf8(RecordName(f.record))},
                          {"message", Cp1252ToUtf8(f.message)}};
  // A spelling note names its word, for a tool that adds it to the project's words.
  if (const std::string_view word = SpellingWord(f); !word.empty()) {
    finding["word"] = Cp1252ToUtf8(word);
  }
  return finding;
}

// A load's report may run over lines; in the text report each finding keeps to its one line,
// its lines joined by a blank.
std::string JoinedLines(std::string_view text) {
  std::string joined;
  joined.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool breaks = text[i] == '\r' || text[i] == '\n';
    if (!breaks) {
      // Only the last break of a run adds the blank: "a\r\nb" becomes "a b", and "a\n" becomes "a
      // ".
      joined += text[i];
    } else if (i + 1 == text.size() || (text[i + 1] != '\r' && text[i + 1] != '\n')) {
      joined += ' ';
    }
  }
  return joined;
}

}  // namespace

std::string TextReport(const std::vector<Finding>& findings) {
  std::string out;
  // One line per finding whatever its texts hold, and none of their bytes a terminal acts on.
  for (const Finding& f : findings) out += OneLineForTerminal(JoinedLines(FindingLine(f))) + "\n";
  return out + SummaryLine(CountFindings(findings)) + "\n";
}

std::string JsonReport(const std::string& dir, const std::vector<Finding>& findings) {
  const FindingCounts counts = CountFindings(findings);
  ordered_json doc;
  doc["folder"] = dir;
  // Set before the loop, so that a project without findings gives [] and not null.
  doc["findings"] = ordered_json::array();
  for (const Finding& f : findings) doc["findings"].push_back(FindingJson(f));
  doc["errors"] = counts.errors;
  doc["warnings"] = counts.warnings;
  doc["notes"] = counts.notes;
  return doc.dump(2) + "\n";
}

int ExitStatus(const std::vector<Finding>& findings) {
  return CountFindings(findings).errors == 0 ? 0 : 1;
}

}  // namespace fw::check
