/*
 * Plays a typed line as a series of phrases. The line is rewritten as capital words with THEN
 * between phrases, tidied, and then split at each THEN. Words the index lacks are left out; the
 * rest set the seven phrase flags, after which movement or table 3 is tried. Each phrase
 * overwrites the flags of the one before, so table 2 has to run between phrases, while they still
 * hold. END stops every later phrase, while a move or NewText drops only a final phrase that comes
 * directly after it.
 */
#include "interpreter/sentence_parser.h"

#include <array>

#include "core/cp1252.h"
#include "interpreter/game_start.h"
#include "interpreter/movement.h"
#include "interpreter/play_observer.h"
#include "interpreter/table_runner.h"

namespace fw {
namespace {

constexpr std::string_view kThen = "THEN";

// ASCII only: an accented Windows-1252 byte is no letter, so NormaliseLine drops it and
// EachEndedWord ends a word at it.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsSeparator(char c) { return c == ',' || c == '.' || c == ':' || c == ';'; }

// Calls on_word for every run of letters that a non-letter ends (two non-letters in a row end an
// empty run) and answers the run left at the end of the text.
template <typename OnWord>
std::string_view EachEndedWord(std::string_view text, OnWord on_word) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsLetter(text[i])) continue;
    on_word(text.substr(start, i - start));
    start = i + 1;
  }
  return text.substr(start);
}

void RunAfterInputTable(PlayContext& ctx) {
  if (!ctx.state.EndGame) ProcessActionTables(ctx, kTableAfterInput, false);
}

struct PhraseWord {
  Id flag;
  std::string_view label;
};
// The order of the flags is the order of their trace lines.
constexpr std::array<PhraseWord, 7> kPhraseWords = {{
    {kFlagVerb, "    Verb : "},
    {kFlagNoun1, "    Noun1 : "},
    {kFlagAdjective1, "    Adjective1 : "},
    {kFlagAdverb, "    Adverb : "},
    {kFlagPreposition, "    Preposition : "},
    {kFlagNoun2, "    Noun2 : "},
    {kFlagAdjective2, "    Adjective2 : "},
}};

// Values in the order of kPhraseWords.
std::array<Id, 7> ClassifyWords(const WordIndex& words, std::string_view phrase) {
  Id verb = 0, noun1 = 0, adjective1 = 0, adverb = 0, preposition = 0, noun2 = 0, adjective2 = 0;
  const auto classify = [&](std::string_view text) {
    const WordIndex::Word* word = text.empty() ? nullptr : words.Find(text);
    if (word == nullptr) return;
    switch (word->type) {
      case kVerb:
        verb = word->value;
        break;
      // Zero marks a free slot: the first noun goes to noun1 and later ones to noun2, so of three
      // nouns the middle one is lost. Adjectives fill their two slots the same way; for the other
      // types the last word wins.
      case kNoun:
        (noun1 == 0 ? noun1 : noun2) = word->value;
        break;
      case kAdverb:
        adverb = word->value;
        break;
      case kAdjective:
        (adjective1 == 0 ? adjective1 : adjective2) = word->value;
        break;
      case kPreposition:
        preposition = word->value;
        break;
      default:
        break;
    }
  };
  // The inner call runs first, so the word at the end of the phrase is classified last, in its
  // proper order.
  classify(EachEndedWord(phrase, classify));
  // ParsePhrase pairs these with kPhraseWords by index, so both orders must change together.
  return {verb, noun1, adjective1, adverb, preposition, noun2, adjective2};
}

}  // namespace

// "get lamp,n" becomes "GET LAMP THEN N ". A character that is no letter, separator or blank
// vanishes without ending the word, so "room2b" becomes "ROOMB".
std::string NormaliseLine(const WordIndex& words, std::string_view line) {
  std::string result;
  std::string current;
  const auto end_word = [&] {
    if (words.IsConjunction(current)) {
      result += "THEN ";
    } else if (!current.empty()) {
      result += current;
      result += ' ';
    }
    current.clear();
  };
  for (const char c : line) {
    if (IsLetter(c)) {
      current += AsciiUpper(c);
    } else if (IsSeparator(c)) {
      result += current;
      result += " THEN ";
      current.clear();
    } else if (c == ' ') {
      end_word();
    }
  }
  end_word();  // the blank the walk puts after the line
  return result;
}

// Words are written one step late, when the next one arrives, so that the last can still be
// dropped. "NORTH NORTH " comes out as "NORTH ", and "NORTH THEN " also as "NORTH ", since a
// closing THEN has no phrase after it.
std::string CollapseWords(std::string_view normalised) {
  std::string out;
  std::string_view previous;
  std::string_view current;
  // EachEndedWord takes a copy of this lambda; the captures must stay references, so that the call
  // for the tail and the code after it see the same two words.
  const auto on_word = [&](std::string_view word) {
    previous = current;
    current = word;
    if (previous == kThen && current == kThen) return;
    if (!previous.empty()) {
      out += previous;
      out += ' ';
    }
  };
  const std::string_view tail = EachEndedWord(normalised, on_word);
  if (!tail.empty()) on_word(tail);
  if (current != kThen && current != previous) out += current;
  return out;
}

void ProcessSentence(PlayContext& ctx, std::string_view line) {
  ctx.trace("User entered : \"", line, "\"");
  const std::string text = CollapseWords(NormaliseLine(ctx.words, line));
  std::string phrase;
  // Holds the result of the latest phrase only: in "n, e, get lamp" a move by the first phrase
  // does not keep the second from being played.
  int last_result = 0;
  bool game_ended = false;
  const std::string_view pending = EachEndedWord(text, [&](std::string_view word) {
    // The walk over the words cannot be broken off, so after END the remaining ones are passed
    // over here.
    if (game_ended) return;
    if (word == kThen) {
      last_result = ProcessPhrase(ctx, phrase);
      phrase.clear();
      RunAfterInputTable(ctx);
      // The player has answered END's question, asked by this phrase or by table 2 after it; no
      // later phrase may undo it.
      game_ended = ctx.state.EndGame;
    } else if (!word.empty() && ctx.words.WordExists(word)) {
      phrase += word;
      phrase += ' ';
    }
  });
  // Table 2 has already run for the phrase that led here, so nothing is left to do.
  if (game_ended || last_result == kPhraseEndsLine) return;
  if (!pending.empty() && ctx.words.WordExists(pending)) phrase += pending;
  ProcessPhrase(ctx, phrase);
  RunAfterInputTable(ctx);
}

int ProcessPhrase(PlayContext& ctx, std::string_view phrase) {
  ParsePhrase(ctx, phrase);
  if (ctx.observer != nullptr) ctx.observer->PhraseParsed(ctx, phrase);
  const Id noun = ctx.Noun1();
  // The verb plays no part: any phrase whose first noun is a movement noun tries the connections
  // before table 3.
  if (noun >= 1 && noun <= kMovementNouns) {
    const int moved = DoConnect(ctx, kFlagLocation, noun);
    if (moved == kConnectMoved) {
      DescribeLocation(ctx);
      return kPhraseEndsLine;
    }
    // Table 3 is skipped here too, but the 0 lets the final phrase of the line still be played.
    if (moved == kConnectNoLocation) return 0;
  }
  const int r = ProcessActionTables(ctx, kTableNormal, true);
  return r == kTableNewText ? kPhraseEndsLine : 0;
}

void ParsePhrase(PlayContext& ctx, std::string_view phrase) {
  // A blank line or one of unknown words ends up here. The flags are cleared so that the table run
  // that follows does not see the previous phrase's words.
  if (phrase.empty()) {
    for (const PhraseWord& w : kPhraseWords) ctx.SetFlag(w.flag, 0);
    return;
  }
  // A phrase closed by THEN already ends in a blank, a final one may not; the trace shows both
  // alike.
  const bool needs_blank = phrase.back() != ' ';
  ctx.trace("  Phrase is: \"", phrase, needs_blank ? " " : "", "\"");
  const std::array<Id, 7> values = ClassifyWords(ctx.words, phrase);
  for (std::size_t i = 0; i < kPhraseWords.size(); ++i)
    ctx.SetFlag(kPhraseWords[i].flag, values[i]);
  for (std::size_t i = 0; i < kPhraseWords.size(); ++i) {
    if (values[i] != 0) ctx.trace(kPhraseWords[i].label, values[i]);
  }
}

}  // namespace fw
