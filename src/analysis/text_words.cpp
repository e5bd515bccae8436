#include "analysis/text_words.h"

#include <algorithm>
#include <array>

namespace fw {
namespace {

// Windows-1252's letters above ASCII: S, OE, Z with caron and their small letters, Y diaeresis,
// and C0 to FF but the multiplication and division signs.
constexpr std::array<bool, 256> kLetters = [] {
  std::array<bool, 256> letters{};
  for (int c = 'A'; c <= 'Z'; ++c) letters[c] = letters[c + ('a' - 'A')] = true;
  for (int c : {0x8A, 0x8C, 0x8E, 0x9A, 0x9C, 0x9E, 0x9F}) letters[c] = true;
  for (int c = 0xC0; c <= 0xFF; ++c) letters[c] = c != 0xD7 && c != 0xF7;
  return letters;
}();

constexpr char kTypographicApostrophe = '\x92';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsApostrophe(char c) { return c == '\'' || c == kTypographicApostrophe; }
bool IsWordByte(char c) { return IsCp1252Letter(c) || IsDigit(c) || IsApostrophe(c); }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA0'; }

// The run without the apostrophes at its ends (quotation marks, not part of the word).
std::string_view TrimApostrophes(std::string_view run) {
  while (!run.empty() && IsApostrophe(run.front())) run.remove_prefix(1);
  while (!run.empty() && IsApostrophe(run.back())) run.remove_suffix(1);
  return run;
}

// A run of two apostrophes ("rock''n") is no one word; it splits there.
void VisitRun(std::string_view run, const std::function<void(std::string_view)>& visit) {
  run = TrimApostrophes(run);
  if (run.empty() || std::any_of(run.begin(), run.end(), IsDigit)) return;
  for (std::size_t i = 1; i < run.size(); ++i) {
    if (IsApostrophe(run[i]) && IsApostrophe(run[i - 1])) {
      VisitRun(run.substr(0, i - 1), visit);
      VisitRun(run.substr(i + 1), visit);
      return;
    }
  }
  visit(run);
}

}  // namespace

bool IsCp1252Letter(char c) { return kLetters[static_cast<unsigned char>(c)]; }

void ForEachSpellWord(std::string_view text, const std::function<void(std::string_view)>& visit) {
  std::size_t start = 0;
  while (start < text.size()) {
    if (!IsWordByte(text[start])) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < text.size() && IsWordByte(text[end])) ++end;
    VisitRun(text.substr(start, end - start), visit);
    start = end;
  }
}

std::size_t CountWords(std::string_view text) {
  std::size_t words = 0;
  bool counted = false;  // the current run already holds a letter or digit
  for (const char c : text) {
    if (IsBlank(c)) {
      counted = false;
    } else if (!counted && (IsCp1252Letter(c) || IsDigit(c))) {
      counted = true;
      ++words;
    }
  }
  return words;
}

std::size_t CountCharacters(std::string_view text) {
  return text.size() - static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
           return c == '\r' || c == '\n';
         }));
}

}  // namespace fw
