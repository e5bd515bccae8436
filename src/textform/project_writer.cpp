// The text form of a project, section by section; docs/text-form.md describes it.
#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "core/cp1252.h"
#include "core/str.h"
#include "textform/entry_text.h"
#include "textform/project_text.h"
#include "textform/text_quote.h"

namespace fw {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kHeader =
    "// Fablewright project text. docs/text-form.md describes the format;\n"
    "// fablewright-import writes the project files back from it.\n";

// Appends by pointer and length only: the iterator and fill forms of append copy the whole
// text on every call in clang's fuzzing builds against libstdc++ 12.
void AppendNumber(std::string& out, unsigned value) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

void AppendBlanks(std::string& out, std::size_t count) {
  constexpr std::string_view kBlanks = "                ";
  for (; count > kBlanks.size(); count -= kBlanks.size()) out += kBlanks;
  out += kBlanks.substr(0, count);
}

// A text as quoted pieces, one per line of the text; every piece after the first goes on a line
// of its own, lined up under the first. `column` is where the first quote stands.
void AppendText(std::string& out, std::string_view text, std::size_t column) {
  for (bool first = true;; first = false) {
    if (!first) {
      out += '\n';
      AppendBlanks(out, column);
    }
    const std::size_t end = text.find(kLineBreak);
    AppendQuoted(out, text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + kLineBreak.size());
  }
  out += '\n';
}

// "  N " and the text, as messages and locations begin.
void AppendNumberedText(std::string& out, Id number, std::string_view text) {
  const std::size_t line_start = out.size();
  out += "  ";
  AppendNumber(out, number);
  out += ' ';
  AppendText(out, text, out.size() - line_start);
}

void WriteSettings(std::string& out, const Project& p, const WordNames&) {
  out += Str("  StartLocation ", p.settings.StartLocation, "\n");
  out += Str("  MaxObjects ", p.settings.MaxObjects, "\n");
  out += Str("  MaxWeight ", p.settings.MaxWeight, "\n");
}

void WriteVocabulary(std::string& out, const Project& p, const WordNames&) {
  for (const MGameVocab& word : p.vocabulary.All()) {
    out += "  ";
    if (IsPlainWord(word.text)) {
      out += Cp1252ToUtf8(word.text);
    } else {
      AppendQuoted(out, word.text);
    }
    out += ' ';
    AppendNumber(out, word.value);
    out += ' ';
    out += WTypeToString(word.type);
    out += '\n';
  }
}

void WriteMessages(std::string& out, const Project& p, const WordNames&) {
  for (const MGameMessage& m : p.messages.All()) AppendNumberedText(out, m.number, m.text);
}

// One line each: an internal message cannot hold a line break, so none is split.
void WriteIntMessages(std::string& out, const Project& p, const WordNames&) {
  for (const IntMessage& m : p.int_messages.All()) {
    out += "  ";
    AppendNumber(out, m.number);
    out += ' ';
    AppendQuoted(out, m.text);
    out += '\n';
  }
}

void WriteLocations(std::string& out, const Project& p, const WordNames&) {
  for (const MGameLocation& l : p.locations.All()) {
    AppendNumberedText(out, l.number, l.text);
    if (std::all_of(l.Exits.begin(), l.Exits.end(), [](Id e) { return e == 0; })) continue;
    out += "    exits";
    for (std::size_t slot = 0; slot < l.Exits.size(); ++slot) {
      if (l.Exits[slot] == 0) continue;
      out += ' ';
      AppendNumber(out, static_cast<unsigned>(slot + 1));
      out += ':';
      AppendNumber(out, l.Exits[slot]);
    }
    out += '\n';
  }
}

void AppendField(std::string& out, std::string_view name, std::string_view value) {
  out += "    ";
  out += name;
  out += ' ';
  out += value;
  out += '\n';
}

void WriteObject(std::string& out, const GameObject& o, const WordNames& words) {
  AppendNumberedText(out, o.Number, o.ShortName);
  out += "    present ";
  AppendText(out, o.Present, 12);
  AppendField(out, "start", std::to_string(o.StartLoc));
  AppendField(out, "noun", o.Noun == 0 ? "0" : words.NameOf(o.Noun, kNoun));
  AppendField(out, "adjective", o.Adjective == 0 ? "0" : words.NameOf(o.Adjective, kAdjective));
  AppendField(out, "weight", std::to_string(o.Weight));
  AppendField(out, "value", std::to_string(o.Value));
  AppendField(out, "container", o.Container ? "yes" : "no");
  AppendField(out, "wearable", o.Wearable ? "yes" : "no");
  AppendField(out, "invisible", o.Invisible ? "yes" : "no");
  out += "    description ";
  AppendText(out, o.Description, 16);
}

void WriteObjects(std::string& out, const Project& p, const WordNames& words) {
  bool first = true;
  for (const GameObject& o : p.objects.All()) {
    if (!std::exchange(first, false)) out += '\n';
    WriteObject(out, o, words);
  }
}

void WriteTables(std::string& out, const Project& p, const WordNames& words) {
  bool first = true;
  for (const MGameTable& t : p.tables.Tables) {
    if (!std::exchange(first, false)) out += '\n';
    out += "  table ";
    AppendNumber(out, t.TableNumber);
    out += '\n';
    for (const MGameTableEntry& e : t.Table) {
      out += "    ";
      AppendEntryLine(out, e, words);
      out += '\n';
    }
  }
}

// By ProjectFile.
using SectionWriter = void (*)(std::string&, const Project&, const WordNames&);
constexpr std::array<SectionWriter, kProjectFileCount> kWriters = {
    WriteSettings,  WriteMessages, WriteIntMessages, WriteVocabulary,
    WriteLocations, WriteObjects,  WriteTables};

// Roughly the size of the files, to grow the text once or twice rather than many times.
std::size_t SizeHint(const Project& p) {
  std::size_t size = 64 * (p.vocabulary.Count() + p.int_messages.Count());
  for (const auto& m : p.messages.All()) size += m.text.size() + 16;
  for (const auto& l : p.locations.All()) size += l.text.size() + 64;
  for (const auto& o : p.objects.All()) size += o.Description.size() + 220;
  for (const auto& t : p.tables.Tables) size += 16 + 40 * t.Table.size();
  return size;
}

}  // namespace

std::string WriteProjectText(const Project& project, const FileSet& files) {
  std::string out;
  out.reserve(SizeHint(project));
  out += kHeader;
  const WordNames words(project.vocabulary);
  for (const Section& section : kSections) {
    if (!Has(files, section.file)) continue;
    out += '\n';
    out += section.heading;
    out += '\n';
    kWriters[static_cast<std::size_t>(section.file)](out, project, words);
  }
  return out;
}

}  // namespace fw
