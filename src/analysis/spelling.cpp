#include "analysis/spelling.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "analysis/player_texts.h"
#include "analysis/text_words.h"
#include "core/str.h"

namespace fw {
namespace {

constexpr std::size_t kSuggestions = 3;
// The dictionary takes some 15 ms to suggest for one word: a check asks it for 40 words at
// most and gives the suggestions it kept from earlier checks, so a project of thousands of
// unknown words (made-up names, another language) is checked within a second, and the notes
// that go without suggestions get them over the next checks.
constexpr std::size_t kNewSuggestions = 40;

// "LANTERN", "LANTERN or LATERN", "LANTERN, LATERN or LANTERNS"
std::string Alternatives(const std::vector<std::string>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const char* joint = i == 0 ? "" : i + 1 == words.size() ? " or " : ", ";
    text += Str(joint, words[i]);
  }
  return text;
}

std::string NoteText(const PlayerText& text, std::string_view word,
                     const std::vector<std::string>& suggestions) {
  const std::string_view part = PartName(text.part);
  return Str(part, part.empty() ? "" : ": ", word,
             suggestions.empty() ? ", not a known word"
                                 : Str(", did you mean ", Alternatives(suggestions), "?"));
}

// The vocabulary's words in capitals, as CapitalWord compares them.
std::unordered_set<std::string> VocabularyWords(const Vocabulary& vocabulary) {
  std::unordered_set<std::string> words;
  for (const MGameVocab& w : vocabulary.All()) words.insert(CapitalWord(w.text));
  return words;
}

}  // namespace

std::string_view SpellingWord(const Finding& finding) {
  return finding.record.kind == RecordKind::kWord ? std::string_view() : finding.record.text;
}

std::vector<Finding> CheckSpelling(const Project& project, Speller& speller,
                                   const ProjectWords& words) {
  std::vector<Finding> notes;
  if (!speller.Open()) return notes;
  const std::unordered_set<std::string> vocabulary = VocabularyWords(project.vocabulary);
  const auto known = [&](std::string_view word) {
    const std::string capital = CapitalWord(word);
    return vocabulary.contains(capital) || words.Contains(word) || speller.Knows(word);
  };
  // Each unknown word of the project, and whether it has its suggestions.
  std::unordered_map<std::string_view, bool> unknown;
  std::size_t asked = 0;
  ForEachPlayerText(project, [&](const PlayerText& text) {
    std::unordered_set<std::string_view> noted;  // in this text
    ForEachSpellWord(text.text, [&](std::string_view word) {
      if (known(word) || !noted.insert(word).second) return;
      const auto [at, first] = unknown.try_emplace(word, false);
      if (first) at->second = speller.HasSuggested(word) || asked++ < kNewSuggestions;
      const bool suggested = at->second;
      Finding note{
          Severity::kNote, text.file, text.record,
          NoteText(text, word,
                   suggested ? speller.Suggest(word, kSuggestions) : std::vector<std::string>{})};
      note.record.text = word;
      notes.push_back(std::move(note));
    });
  });
  return notes;
}

std::vector<Finding> CheckSpelling(const Project& project, Speller& speller) {
  const auto words = LoadProjectWords(project.Dir());
  return CheckSpelling(project, speller, words ? *words : ProjectWords{});
}

}  // namespace fw
