#include "analysis/spelling.h"

#include <string>
#include <unordered_set>

#include "analysis/player_texts.h"
#include "analysis/text_words.h"
#include "core/str.h"

namespace fw {
namespace {

constexpr std::size_t kSuggestions = 3;

// "LANTERN", "LANTERN or LATERN", "LANTERN, LATERN or LANTERNS"
std::string Alternatives(const std::vector<std::string>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const char* joint = i == 0 ? "" : i + 1 == words.size() ? " or " : ", ";
    text += Str(joint, words[i]);
  }
  return text;
}

std::string NoteText(const PlayerText& text, std::string_view word, Speller& speller) {
  const std::string_view part = PartName(text.part);
  const std::vector<std::string> suggestions = speller.Suggest(word, kSuggestions);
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
  ForEachPlayerText(project, [&](const PlayerText& text) {
    std::unordered_set<std::string_view> noted;  // in this text
    ForEachSpellWord(text.text, [&](std::string_view word) {
      if (known(word) || !noted.insert(word).second) return;
      Finding note{Severity::kNote, text.file, text.record, NoteText(text, word, speller)};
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
