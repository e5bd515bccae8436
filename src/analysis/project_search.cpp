#include "analysis/project_search.h"

#include <string.h>  // memmem

#include <algorithm>
#include <array>

#include "analysis/room_labels.h"
#include "core/cp1252.h"
#include "core/str.h"
#include "database/entry_source.h"
#include "database/location_index.h"
#include "database/word_texts.h"

namespace fw {
namespace {

// Between the searched texts; the project files cannot hold it in a text, so no query that
// matches across two rows can be typed.
constexpr char kSeparator = kEndOfText;

// What each byte is searched as: its capital, line breaks and tabs as blanks, the separator as
// nothing (0).
std::array<char, 256> FoldTable() {
  std::array<char, 256> table{};
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    table[static_cast<std::size_t>(b)] = c == '\r' || c == '\n' || c == '\t' ? ' '
                                         : c == kSeparator                   ? '\0'
                                                                             : Cp1252Capital(c);
  }
  return table;
}

// A query or a text as it is searched, added to `out`.
void AppendFolded(std::string& out, std::string_view text) {
  static const std::array<char, 256> kFold = FoldTable();
  const std::size_t start = out.size();
  out.resize(start + text.size());
  std::size_t n = start;
  for (char c : text) {
    const char folded = kFold[static_cast<unsigned char>(c)];
    if (folded != '\0') out[n++] = folded;
  }
  out.resize(n);
}

std::string Folded(std::string_view text) {
  std::string out;
  AppendFolded(out, text);
  return out;
}

// An entry's verb or noun as the index shows it: "*", "#", the word, or the value in brackets
// where no word has it.
std::string EntryWord(const WordTexts& words, Id value, WordType type) {
  if (value == kAnyWord) return "*";
  if (value == kAnyWordHash) return "#";
  const std::string_view name = words.TextOf(value, type);
  return name.empty() ? Str("(", value, ")") : std::string(name);
}

// The locations play uses: the last of each number.
std::vector<const MGameLocation*> PlayedLocations(const Locations& locations) {
  LocationIndex index;
  index.Build(locations);
  const auto& all = locations.All();
  std::vector<const MGameLocation*> played;
  for (std::size_t pos = 0; pos < all.size(); ++pos) {
    if (index.Find(all[pos].number) == pos) played.push_back(&all[pos]);
  }
  return played;
}

// Where an object starts: a location, or inside the object with that number.
struct SpecialPlace {
  Id number;
  std::string_view name;
};
constexpr SpecialPlace kSpecialPlaces[] = {
    {0, "nowhere"}, {65510, "worn"}, {65511, "carried"}, {65512, "not created"}};

std::string PlaceName(Id place) {
  for (const SpecialPlace& s : kSpecialPlaces) {
    if (s.number == place) return std::string(s.name);
  }
  return Str("at ", place);
}

}  // namespace

RecordRef IndexRecord(const IndexRow& row) {
  switch (row.group) {
    case IndexGroup::kWord: {
      RecordRef ref = Ref(RecordKind::kWord, row.number, row.place);
      return ref;
    }
    case IndexGroup::kLocation:
      return Ref(RecordKind::kLocation, row.number);
    case IndexGroup::kObject:
      return Ref(RecordKind::kObject, row.number);
    case IndexGroup::kMessage:
      return Ref(RecordKind::kMessage, row.number);
    case IndexGroup::kIntMessage:
      return Ref(RecordKind::kIntMessage, row.number);
    case IndexGroup::kTable:
      return Ref(RecordKind::kTable, row.number);
    case IndexGroup::kEntry: {
      RecordRef ref = Ref(RecordKind::kTable, row.number);
      ref.entry = row.place + 1;
      return ref;
    }
    case IndexGroup::kConnection: {
      RecordRef ref = Ref(RecordKind::kLocation, row.number);
      ref.exit = row.exit;
      return ref;
    }
  }
  return {};
}

// Room for every row made once: growing a maximal project's buffers step by step would copy them
// several times over. The texts' bytes are counted; each row's own words are allowed for.
void ProjectSearch::Reserve(const Project& p) {
  constexpr std::size_t kRowWords = 48;   // "connection 65000 NORTHEAST to 64000", a word's type
  constexpr std::size_t kItemWords = 24;  // a condact and its arguments in the condact language
  std::size_t rows = p.vocabulary.Count() + p.objects.All().size() + p.messages.All().size() +
                     p.int_messages.All().size() + p.tables.GetTableCount();
  std::size_t bytes = 0;
  for (const MGameLocation& l : p.locations.All()) {
    rows += 1 + static_cast<std::size_t>(
                    std::count_if(l.Exits.begin(), l.Exits.end(), [](Id to) { return to != 0; }));
    bytes += l.text.size();
  }
  for (const GameObject& o : p.objects.All()) {
    bytes += 2 * o.ShortName.size() + o.Present.size() + o.Description.size();
  }
  for (const MGameMessage& m : p.messages.All()) bytes += m.text.size();
  for (const IntMessage& m : p.int_messages.All()) bytes += m.text.size();
  for (std::size_t t = 0; t < p.tables.GetTableCount(); ++t) {
    for (const MGameTableEntry& e : p.tables.GetTableAt(t).Table) {
      ++rows;
      bytes += e.TableEntry.size() * kItemWords;
    }
  }
  bytes += rows * kRowWords;
  rows_.reserve(rows);
  line_at_.reserve(rows + 1);
  searched_at_.reserve(rows + 1);
  lines_.reserve(bytes);
  searched_.reserve(bytes + rows);
}

ProjectSearch::ProjectSearch(const Project& project) {
  Reserve(project);
  // The word texts and the rooms play uses, found once for the collections that name them.
  const WordTexts words(project.vocabulary);
  const std::vector<const MGameLocation*> played = PlayedLocations(project.locations);
  AddWords(project);
  AddLocations(played);
  AddObjects(project, words);
  AddMessages(project);
  AddTables(project, words);
  AddConnections(played, words);
}

void ProjectSearch::Add(IndexRow row, std::string_view line, std::string_view searched) {
  rows_.push_back(row);
  lines_ += line;
  line_at_.push_back(static_cast<std::uint32_t>(lines_.size()));
  AppendFolded(searched_, searched);
  searched_ += kSeparator;
  searched_at_.push_back(static_cast<std::uint32_t>(searched_.size()));
}

void ProjectSearch::AddWords(const Project& p) {
  const std::vector<MGameVocab>& words = p.vocabulary.All();
  for (std::size_t i = 0; i < words.size(); ++i) {
    const MGameVocab& w = words[i];
    const std::string line = Str("word ", w.text, ": ", WTypeToString(w.type), " ", w.value);
    Add({IndexGroup::kWord, 0, w.value, static_cast<std::uint32_t>(i)}, line, line);
  }
}

// Rooms are shown by the words that tell them apart, as the map labels them.
void ProjectSearch::AddLocations(const std::vector<const MGameLocation*>& played) {
  const std::vector<std::string> labels = RoomLabelsOf(played);
  for (std::size_t i = 0; i < played.size(); ++i) {
    const MGameLocation& l = *played[i];
    Add({IndexGroup::kLocation, 0, l.number, 0}, Str("location ", l.number, ": ", labels[i]),
        Str("location ", l.number, ": ", l.text));
  }
}

void ProjectSearch::AddObjects(const Project& p, const WordTexts& names) {
  for (const GameObject& o : p.objects.All()) {
    const std::string line =
        Str("object ", o.Number, ": ", o.ShortName, ", ", PlaceName(o.StartLoc));
    Add({IndexGroup::kObject, 0, o.Number, 0}, line,
        Str(line, " ", names.TextOf(o.Noun, kNoun), " ", o.Present, " ", o.Description));
  }
}

void ProjectSearch::AddMessages(const Project& p) {
  for (const MGameMessage& m : p.messages.All()) {
    Add({IndexGroup::kMessage, 0, m.number, 0}, Str("message ", m.number, ": ", FirstWords(m.text)),
        Str("message ", m.number, ": ", m.text));
  }
  for (const IntMessage& m : p.int_messages.All()) {
    Add({IndexGroup::kIntMessage, 0, m.number, 0},
        Str("internal message ", m.number, ": ", FirstWords(m.text)),
        Str("internal message ", m.number, ": ", m.text));
  }
}

void ProjectSearch::AddTables(const Project& p, const WordTexts& names) {
  const std::size_t count = p.tables.GetTableCount();
  for (std::size_t t = 0; t < count; ++t) {
    const MGameTable& table = p.tables.GetTableAt(t);
    const std::string line = Str("table ", table.TableNumber, ": ", table.EntryCount(),
                                 table.EntryCount() == 1 ? " entry" : " entries");
    Add({IndexGroup::kTable, 0, table.TableNumber, 0}, line, line);
  }
  for (std::size_t t = 0; t < count; ++t) {
    const MGameTable& table = p.tables.GetTableAt(t);
    for (std::size_t e = 0; e < table.Table.size(); ++e) {
      const MGameTableEntry& entry = table.Table[e];
      const std::string line = Str(
          "table ", table.TableNumber, ", entry ", e + 1, ": ", EntryWord(names, entry.Verb, kVerb),
          " ", EntryWord(names, entry.Noun, kNoun), ": ", EntrySourceText(entry));
      Add({IndexGroup::kEntry, 0, table.TableNumber, static_cast<std::uint32_t>(e)}, line, line);
    }
  }
}

void ProjectSearch::AddConnections(const std::vector<const MGameLocation*>& played,
                                   const WordTexts& names) {
  for (const MGameLocation* l : played) {
    for (std::size_t slot = 1; slot <= kExitCount; ++slot) {
      const Id to = l->Exits[slot - 1];
      if (to == 0) continue;
      const std::string_view word = names.TextOf(static_cast<Id>(slot), kNoun);
      const std::string line =
          Str("connection ", l->number, " ", word.empty() ? Str("exit ", slot) : std::string(word),
              " to ", to);
      Add({IndexGroup::kConnection, static_cast<std::uint8_t>(slot), l->number, 0}, line, line);
    }
  }
}

std::vector<std::uint32_t> ProjectSearch::Filter(std::string_view query) const {
  const std::string needle = Folded(query);
  std::vector<std::uint32_t> found;
  if (needle.empty()) {
    found.resize(rows_.size());
    for (std::size_t i = 0; i < found.size(); ++i) found[i] = static_cast<std::uint32_t>(i);
    return found;
  }
  const char* const begin = searched_.data();
  const char* const end = begin + searched_.size();
  const char* at = begin;
  std::size_t row = 0;
  while (at < end) {
    const void* hit = memmem(at, static_cast<std::size_t>(end - at), needle.data(), needle.size());
    if (hit == nullptr) break;
    const auto offset = static_cast<std::uint32_t>(static_cast<const char*>(hit) - begin);
    // Hits come in order, so the row is found by walking on, never by searching back.
    while (searched_at_[row + 1] <= offset) ++row;
    found.push_back(static_cast<std::uint32_t>(row));
    at = begin + searched_at_[row + 1];
  }
  return found;
}

std::vector<std::uint32_t> ProjectSearch::Refine(std::string_view query,
                                                 const std::vector<std::uint32_t>& within) const {
  const std::string needle = Folded(query);
  std::vector<std::uint32_t> found;
  for (std::uint32_t row : within) {
    const std::string_view text = Searched(row);
    if (memmem(text.data(), text.size(), needle.data(), needle.size()) != nullptr) {
      found.push_back(row);
    }
  }
  return found;
}

}  // namespace fw
