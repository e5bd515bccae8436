#include "analysis/room_labels.h"

#include <algorithm>
#include <unordered_map>

#include "core/cp1252.h"
#include "core/str.h"

namespace fw {
namespace {

constexpr std::size_t kLabelWords = 5;
constexpr std::size_t kLabelChars = 28;
constexpr std::size_t kSentenceWords = 12;
// Texts that share this many words are told apart no further.
constexpr std::size_t kPartingWords = 64;
// The words a parting label keeps of the text's start.
constexpr std::size_t kPartingHead = 2;
// Openings longer than this are a game's house style no more; they would eat the label.
constexpr std::size_t kLongestOpening = 6;
// A single shared word is mostly an article ("A well.", "A cellar."), which tells the reader
// where the description starts; it stays.
constexpr std::size_t kShortestOpening = 2;
constexpr char kEllipsis = '\x85';  // Windows-1252

struct Word {
  std::size_t start;
  std::size_t end;
};

bool IsBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

// The first `most` words of a text. A test per byte: every room, message and entry of the
// index passes through here.
std::vector<Word> LeadingWords(std::string_view text, std::size_t most) {
  std::vector<Word> words;
  std::size_t pos = 0;
  while (words.size() < most) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (pos == text.size()) break;
    const std::size_t start = pos;
    while (pos < text.size() && !IsBlank(text[pos])) ++pos;
    words.push_back({start, pos});
  }
  return words;
}

// The first `count` words in capitals, one blank apart: the key an opening is counted by.
std::string OpeningKey(std::string_view text, const std::vector<Word>& words, std::size_t count) {
  std::string key;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) key += ' ';
    for (char c : text.substr(words[i].start, words[i].end - words[i].start)) {
      key += Cp1252Capital(c);
    }
  }
  return key;
}

// The number of words of the longest opening more than half the texts share; 0 when none is
// long enough to leave out.
std::size_t SharedOpeningLength(const std::vector<std::string_view>& texts,
                                const std::vector<std::vector<Word>>& words) {
  std::size_t best = 0;
  for (std::size_t length = 1; length <= kLongestOpening; ++length) {
    std::unordered_map<std::string, std::size_t> counts;
    std::size_t top = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (words[i].size() < length) continue;
      top = std::max(top, ++counts[OpeningKey(texts[i], words[i], length)]);
    }
    if (top < 2 || top * 2 <= texts.size()) break;
    best = length;
  }
  return best >= kShortestOpening ? best : 0;
}

std::string MostCommonOpening(const std::vector<std::string_view>& texts,
                              const std::vector<std::vector<Word>>& words, std::size_t length) {
  std::unordered_map<std::string, std::size_t> counts;
  std::string best;
  std::size_t top = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (words[i].size() < length) continue;
    std::string key = OpeningKey(texts[i], words[i], length);
    const std::size_t count = ++counts[key];
    if (count > top) {
      top = count;
      best = std::move(key);
    }
  }
  return best;
}

// How many words two texts share from their starts.
std::size_t SharedWords(std::string_view a, const std::vector<Word>& wa, std::string_view b,
                        const std::vector<Word>& wb) {
  std::size_t n = 0;
  while (n < wa.size() && n < wb.size() &&
         a.substr(wa[n].start, wa[n].end - wa[n].start) ==
             b.substr(wb[n].start, wb[n].end - wb[n].start)) {
    ++n;
  }
  return n;
}

// A label that shows where a text parts from the nearest other text of the same label: its
// first words, an ellipsis, and the words from the first that differs.
std::string PartingLabel(std::string_view text, const std::vector<Word>& words, std::size_t at) {
  std::string head;
  for (std::size_t i = 0; i < std::min(at, kPartingHead); ++i) {
    head += Str(i == 0 ? "" : " ", text.substr(words[i].start, words[i].end - words[i].start));
  }
  return Str(head, kEllipsis, " ", FirstWords(text.substr(words[at].start)));
}

// Labels that came out the same for texts that differ are told apart where the texts part;
// the same texts keep the same label, and the room's number tells them apart. In text order the
// nearest other text is a neighbour, so each group costs a sort.
void TellApart(const std::vector<std::string_view>& rests, std::vector<std::string>& labels) {
  std::unordered_map<std::string, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < labels.size(); ++i) groups[labels[i]].push_back(i);
  for (auto& [label, members] : groups) {
    if (members.size() < 2) continue;
    std::stable_sort(members.begin(), members.end(),
                     [&](std::size_t a, std::size_t b) { return rests[a] < rests[b]; });
    std::vector<std::vector<Word>> words;
    for (std::size_t m : members) words.push_back(LeadingWords(rests[m], kPartingWords));
    // Runs of the same text, each compared with the runs on either side.
    std::size_t run = 0;
    while (run < members.size()) {
      std::size_t end = run + 1;
      while (end < members.size() && rests[members[end]] == rests[members[run]]) ++end;
      std::size_t at = 0;
      if (run > 0) {
        at = SharedWords(rests[members[run]], words[run], rests[members[run - 1]], words[run - 1]);
      }
      if (end < members.size()) {
        at = std::max(
            at, SharedWords(rests[members[run]], words[run], rests[members[end]], words[end]));
      }
      const bool differs = (run > 0 || end < members.size()) && at < words[run].size();
      for (std::size_t k = run; k < end && differs; ++k) {
        labels[members[k]] = PartingLabel(rests[members[k]], words[k], at);
      }
      run = end;
    }
  }
}

}  // namespace

std::string FirstWords(std::string_view text) {
  std::string label;
  const std::vector<Word> words = LeadingWords(text, kLabelWords + 1);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = text.substr(words[i].start, words[i].end - words[i].start);
    if (i == kLabelWords || label.size() + word.size() > kLabelChars) return label + kEllipsis;
    label += Str(i == 0 ? "" : " ", word);
  }
  return label;
}

std::string FirstSentence(std::string_view text) {
  const std::vector<Word> words = LeadingWords(text, kSentenceWords + 1);
  std::string sentence;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i == kSentenceWords) return sentence + kEllipsis;
    const std::string_view word = text.substr(words[i].start, words[i].end - words[i].start);
    sentence += Str(i == 0 ? "" : " ", word);
    if (word.back() == '.' || word.back() == '!' || word.back() == '?') break;
  }
  return sentence;
}

std::vector<std::size_t> RoomLabelStarts(const std::vector<std::string_view>& texts) {
  std::vector<std::vector<Word>> words;
  words.reserve(texts.size());
  for (std::string_view text : texts) words.push_back(LeadingWords(text, kLongestOpening + 1));
  const std::size_t length = SharedOpeningLength(texts, words);
  const std::string opening = length > 0 ? MostCommonOpening(texts, words, length) : "";
  std::vector<std::size_t> starts;
  starts.reserve(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Every part of the opening of two words or more is shared by most rooms too, so a room
    // that starts with only part of it ("You are on a beach") loses that part.
    std::size_t shared = 0;
    for (std::size_t k =
             std::min(length, words[i].size() - std::min<std::size_t>(1, words[i].size()));
         k >= kShortestOpening; --k) {
      const std::string key = OpeningKey(texts[i], words[i], k);
      if (opening.compare(0, key.size(), key) == 0 &&
          (key.size() == opening.size() || opening[key.size()] == ' ')) {
        shared = k;
        break;
      }
    }
    starts.push_back(shared > 0 ? words[i][shared].start : 0);
  }
  return starts;
}

std::vector<std::string> RoomLabels(const std::vector<std::string_view>& texts) {
  const std::vector<std::size_t> starts = RoomLabelStarts(texts);
  std::vector<std::string_view> rests;
  std::vector<std::string> labels;
  rests.reserve(texts.size());
  labels.reserve(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    rests.push_back(texts[i].substr(starts[i]));
    labels.push_back(FirstWords(rests.back()));
  }
  TellApart(rests, labels);
  return labels;
}

std::vector<std::string> RoomLabelsOf(const std::vector<const MGameLocation*>& rooms) {
  std::vector<std::string_view> texts;
  texts.reserve(rooms.size());
  for (const MGameLocation* room : rooms) texts.push_back(room->text);
  return RoomLabels(texts);
}

}  // namespace fw
