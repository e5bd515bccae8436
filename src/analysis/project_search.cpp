/*
 * Keeps a searchable index of a project, with one section of rows for each group: words,
 * locations, objects, messages, tables, entries and connections. A row has a line to show and a
 * text to search, which may hold more than the line. The constructor makes the sections whole;
 * Updated copies the index, shares the sections an edit left alone and remakes or splices the
 * others. Rows are numbered through all groups, and Locate turns such a number into a section and
 * a row in it. Filter and Refine answer with these numbers.
 */
#include "analysis/project_search.h"

#include <string.h>  // memmem

#include <algorithm>
#include <optional>
#include <utility>

#include "analysis/room_labels.h"
#include "core/cp1252.h"
#include "core/str.h"
#include "database/entry_source.h"
#include "database/location_index.h"
#include "database/word_texts.h"

namespace fw {
namespace {

// An entry's verb or noun as the index shows it: "*", "#", the word, or the value in brackets
// where no word has it.
std::string EntryWord(const WordTexts& words, Id value, WordType type) {
  // The two wildcard values are tested before the vocabulary is asked, so a word with such a value
  // is not shown in their place.
  if (value == kAnyWord) return "*";
  if (value == kAnyWordHash) return "#";
  const std::string_view name = words.TextOf(value, type);
  return name.empty() ? Str("(", value, ")") : std::string(name);
}

// Which places of the locations list play uses: the last location of each number.
std::vector<bool> PlayedFlags(const Locations& locations) {
  LocationIndex index;
  index.Build(locations);
  const auto& all = locations.All();
  std::vector<bool> played(all.size());
  for (std::size_t pos = 0; pos < all.size(); ++pos) {
    // With two locations numbered 7 at places 2 and 5, Find gives 5, so place 2 is marked false
    // and place 5 true.
    played[pos] = index.Find(all[pos].number) == pos;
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

// A value outside the table becomes "at" and the number, whether it is a location or a holding
// object: 65511 gives "carried", 12 gives "at 12".
std::string PlaceName(Id place) {
  for (const SpecialPlace& s : kSpecialPlaces) {
    if (s.number == place) return std::string(s.name);
  }
  return Str("at ", place);
}

// Room for a group's rows made once: growing a maximal project's buffers step by step would copy
// them several times over. Each row's own words are allowed for beside the texts' bytes.
constexpr std::size_t kRowWords = 48;   // "connection 65000 NORTHEAST to 64000", a word's type
constexpr std::size_t kItemWords = 24;  // a condact and its arguments in the condact language

// An estimate for Reserve: 100 records with texts of 200 bytes give 100 * 48 + 20000 = 24800.
template <typename Record, typename Bytes>
std::size_t TextBytes(const std::vector<Record>& records, Bytes bytes) {
  std::size_t total = records.size() * kRowWords;
  for (const Record& r : records) total += bytes(r);
  return total;
}

// A group made from every record of a collection, `rows_of` adding each one's rows.
IndexSection Whole(std::size_t count, std::size_t rows, std::size_t bytes,
                   const IndexSection::RowsOf& rows_of) {
  // `count` is the number of records visited and `rows` the number of rows expected. They differ
  // where a record gives no row or several, as a table does for its entries.
  IndexSection section;
  section.Reserve(rows, bytes);
  for (std::size_t pos = 0; pos < count; ++pos) rows_of(section, pos);
  return section;
}

void AddWord(IndexSection& out, const Project& p, std::size_t pos) {
  const MGameVocab& w = p.vocabulary.All()[pos];
  const std::string line = Str("word ", w.text, ": ", WTypeToString(w.type), " ", w.value);
  const auto place = static_cast<std::uint32_t>(pos);
  // Words can share a type and value, so the row also carries its place in the vocabulary, which
  // IndexRecord hands on.
  out.Add({IndexGroup::kWord, 0, w.value, place}, place, line, line);
}

// Rooms are shown by the words that tell them apart, as the map labels them; the labels read
// every room's text, so the group is made as a whole.
IndexSection LocationsSection(const Project& p, const std::vector<bool>& played) {
  const auto& all = p.locations.All();
  std::vector<const MGameLocation*> rooms;
  std::vector<std::uint32_t> places;
  for (std::size_t pos = 0; pos < all.size(); ++pos) {
    // A location that play does not use gets no row. From here on `rooms`, `places` and `labels`
    // run in step, so `places[i]` leads back to the place in the full list.
    if (!played[pos]) continue;
    rooms.push_back(&all[pos]);
    places.push_back(static_cast<std::uint32_t>(pos));
  }
  const std::vector<std::string> labels = RoomLabelsOf(rooms);
  IndexSection section;
  section.Reserve(rooms.size(),
                  TextBytes(all, [](const MGameLocation& l) { return l.text.size(); }));
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    const MGameLocation& l = *rooms[i];
    // The line shows the short label, but the search reads the whole text.
    section.Add({IndexGroup::kLocation, 0, l.number, 0}, places[i],
                Str("location ", l.number, ": ", labels[i]),
                Str("location ", l.number, ": ", l.text));
  }
  return section;
}

void AddObject(IndexSection& out, const Project& p, const WordTexts& names, std::size_t pos) {
  const GameObject& o = p.objects.All()[pos];
  const std::string line = Str("object ", o.Number, ": ", o.ShortName, ", ", PlaceName(o.StartLoc));
  // The noun, the Present text and the description are searched though the line does not show
  // them, so a row can match on words that are not in its line.
  out.Add({IndexGroup::kObject, 0, o.Number, 0}, static_cast<std::uint32_t>(pos), line,
          Str(line, " ", names.TextOf(o.Noun, kNoun), " ", o.Present, " ", o.Description));
}

// Shows the first words and searches the full text; AddIntMessage does the same.
void AddMessage(IndexSection& out, const Project& p, std::size_t pos) {
  const MGameMessage& m = p.messages.All()[pos];
  out.Add({IndexGroup::kMessage, 0, m.number, 0}, static_cast<std::uint32_t>(pos),
          Str("message ", m.number, ": ", FirstWords(m.text)),
          Str("message ", m.number, ": ", m.text));
}

void AddIntMessage(IndexSection& out, const Project& p, std::size_t pos) {
  const IntMessage& m = p.int_messages.All()[pos];
  out.Add({IndexGroup::kIntMessage, 0, m.number, 0}, static_cast<std::uint32_t>(pos),
          Str("internal message ", m.number, ": ", FirstWords(m.text)),
          Str("internal message ", m.number, ": ", m.text));
}

// The line tells the number of entries, so an edit inside a table must remake this row as well as
// the rows of its entries.
void AddTable(IndexSection& out, const Project& p, std::size_t pos) {
  const MGameTable& table = p.tables.GetTableAt(pos);
  const std::string line = Str("table ", table.TableNumber, ": ", table.EntryCount(),
                               table.EntryCount() == 1 ? " entry" : " entries");
  out.Add({IndexGroup::kTable, 0, table.TableNumber, 0}, static_cast<std::uint32_t>(pos), line,
          line);
}

void AddEntries(IndexSection& out, const Project& p, const WordTexts& names, std::size_t pos) {
  const MGameTable& table = p.tables.GetTableAt(pos);
  for (std::size_t e = 0; e < table.Table.size(); ++e) {
    const MGameTableEntry& entry = table.Table[e];
    const std::string line = Str("table ", table.TableNumber, ", entry ", e + 1, ": ",
                                 EntryWord(names, entry.Verb, kVerb), " ",
                                 EntryWord(names, entry.Noun, kNoun), ": ", EntrySourceText(entry));
    // The row keeps the entry's place from 0 while the line counts from 1: place 0 reads "entry
    // 1". IndexRecord adds the 1 again.
    out.Add({IndexGroup::kEntry, 0, table.TableNumber, static_cast<std::uint32_t>(e)},
            static_cast<std::uint32_t>(pos), line, line);
  }
}

void AddConnections(IndexSection& out, const Project& p, const WordTexts& names,
                    const std::vector<bool>& played, std::size_t pos) {
  if (!played[pos]) return;
  const MGameLocation& l = p.locations.At(pos);
  // Slots count from 1 and Exits from 0: slot 3 reads Exits[2] and is named by the noun of value
  // 3, or "exit 3" where no noun has that value. A target of 0 means no exit.
  for (std::size_t slot = 1; slot <= kExitCount; ++slot) {
    const Id to = l.Exits[slot - 1];
    if (to == 0) continue;
    const std::string_view word = names.TextOf(static_cast<Id>(slot), kNoun);
    const std::string line = Str("connection ", l.number, " ",
                                 word.empty() ? Str("exit ", slot) : std::string(word), " to ", to);
    out.Add({IndexGroup::kConnection, static_cast<std::uint8_t>(slot), l.number, 0},
            static_cast<std::uint32_t>(pos), line, line);
  }
}

std::size_t EntryCount(const Project& p) {
  std::size_t count = 0;
  for (const MGameTable& t : p.tables.Tables) count += t.Table.size();
  return count;
}

std::size_t EntryBytes(const Project& p) {
  std::size_t bytes = 0;
  for (const MGameTable& t : p.tables.Tables) {
    // An entry with five items is reckoned at 48 + 5 * 24 = 168 bytes.
    for (const MGameTableEntry& e : t.Table) bytes += kRowWords + e.TableEntry.size() * kItemWords;
  }
  return bytes;
}

// Counts the exits of locations that play does not use too, so it can be more than the rows
// AddConnections makes.
std::size_t ExitCount(const Project& p) {
  std::size_t count = 0;
  for (const MGameLocation& l : p.locations.All()) {
    count += static_cast<std::size_t>(
        std::count_if(l.Exits.begin(), l.Exits.end(), [](Id to) { return to != 0; }));
  }
  return count;
}

// Keeps the place and the two lengths and leaves the records behind: one record at place 4
// replaced by three gives {4, 1, 3}. The place counts in the list as it was before the edit, which
// PlayedKept relies on.
template <typename Record>
std::vector<IndexSection::Run> RunsOf(const Splices<Record>& splices) {
  std::vector<IndexSection::Run> runs;
  runs.reserve(splices.size());
  for (const Splice<Record>& s : splices) runs.push_back({s.pos, s.before.size(), s.after.size()});
  return runs;
}

// The tables an edit changed, as runs of the tables list; none when both whole tables and the
// entries of others changed, whose places the runs could not tell apart.
std::optional<std::vector<IndexSection::Run>> TableRuns(const ChangeSet& c) {
  if (c.entries.empty()) return RunsOf(c.tables);
  if (!c.tables.empty()) return std::nullopt;
  std::vector<IndexSection::Run> runs;
  // A changed entry leaves its table where it was, so the run replaces one table by one.
  for (const EntryChange& e : c.entries) runs.push_back({e.table_pos, 1, 1});
  // Several entries of one table give the same run again, and unique drops only neighbours, so the
  // sort must come first: places 7, 2, 7 become 2, 7.
  std::ranges::sort(runs, {}, &IndexSection::Run::pos);
  const auto same = std::ranges::unique(runs, {}, &IndexSection::Run::pos);
  runs.erase(same.begin(), same.end());
  return runs;
}

// The kinds of word a change of the vocabulary touched, which other groups show.
struct WordsTouched {
  bool nouns = false;     // objects and entries show nouns
  bool verbs = false;     // entries show verbs
  bool movement = false;  // connections show the nouns of values 1 to 14
};

WordsTouched Touched(const Splices<MGameVocab>& splices) {
  WordsTouched touched;
  const auto note = [&touched](const MGameVocab& w) {
    touched.nouns |= w.type == kNoun;
    touched.verbs |= w.type == kVerb;
    touched.movement |= w.type == kNoun && w.value >= 1 && w.value <= kExitCount;
  };
  // Both sides count: a word taken away changes the rows that showed it just as a new one does.
  for (const Splice<MGameVocab>& s : splices) {
    for (const MGameVocab& w : s.before) note(w);
    for (const MGameVocab& w : s.after) note(w);
  }
  return touched;
}

// Whether every location outside the runs is used by play after the edit as it was before.
bool PlayedKept(const std::vector<bool>& before, const std::vector<bool>& after,
                const std::vector<IndexSection::Run>& runs) {
  // `pos` walks the old list and `shift` is how far the same location has moved in the new one.
  // After a run {2, 1, 3} the walk goes on at old place 3 with a shift of 2, so it is compared
  // with new place 5. The runs must be in ascending order.
  std::size_t pos = 0;
  std::ptrdiff_t shift = 0;
  const auto same_up_to = [&](std::size_t end) {
    for (; pos < end; ++pos) {
      if (before[pos] !=
          after[static_cast<std::size_t>(static_cast<std::ptrdiff_t>(pos) + shift)]) {
        return false;
      }
    }
    return true;
  };
  for (const IndexSection::Run& run : runs) {
    if (!same_up_to(run.pos)) return false;
    pos = run.pos + run.before;
    shift += static_cast<std::ptrdiff_t>(run.after) - static_cast<std::ptrdiff_t>(run.before);
  }
  // The locations after the last run, or all of them when there are no runs.
  return same_up_to(before.size());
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
      // Entries count from 1 in a record reference and from 0 in the row.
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

// `played_` is filled before the body runs, since the location and connection groups read it.
ProjectSearch::ProjectSearch(const Project& p) : played_(PlayedFlags(p.locations)) {
  // The word texts are found once for the groups that name them.
  const WordTexts words(p.vocabulary);
  const std::size_t exits = ExitCount(p);
  const std::size_t entries = EntryCount(p);
  const auto& objects = p.objects.All();
  Set(IndexGroup::kWord,
      Whole(p.vocabulary.Count(), p.vocabulary.Count(), p.vocabulary.Count() * kRowWords,
            [&](IndexSection& s, std::size_t pos) { AddWord(s, p, pos); }));
  Set(IndexGroup::kLocation, LocationsSection(p, played_));
  Set(IndexGroup::kObject,
      Whole(objects.size(), objects.size(),
            TextBytes(objects,
                      [](const GameObject& o) {
                        // The short name is counted twice because it stands in both the shown line
                        // and the searched text.
                        return 2 * o.ShortName.size() + o.Present.size() + o.Description.size();
                      }),
            [&](IndexSection& s, std::size_t pos) { AddObject(s, p, words, pos); }));
  const auto& messages = p.messages.All();
  Set(IndexGroup::kMessage,
      Whole(messages.size(), messages.size(),
            TextBytes(messages, [](const MGameMessage& m) { return m.text.size(); }),
            [&](IndexSection& s, std::size_t pos) { AddMessage(s, p, pos); }));
  const auto& int_messages = p.int_messages.All();
  Set(IndexGroup::kIntMessage,
      Whole(int_messages.size(), int_messages.size(),
            TextBytes(int_messages, [](const IntMessage& m) { return m.text.size(); }),
            [&](IndexSection& s, std::size_t pos) { AddIntMessage(s, p, pos); }));
  const std::size_t tables = p.tables.GetTableCount();
  Set(IndexGroup::kTable, Whole(tables, tables, tables * kRowWords,
                                [&](IndexSection& s, std::size_t pos) { AddTable(s, p, pos); }));
  Set(IndexGroup::kEntry,
      Whole(tables, entries, EntryBytes(p),
            [&](IndexSection& s, std::size_t pos) { AddEntries(s, p, words, pos); }));
  Set(IndexGroup::kConnection,
      Whole(p.locations.Count(), exits, exits * kRowWords,
            [&](IndexSection& s, std::size_t pos) { AddConnections(s, p, words, played_, pos); }));
}

void ProjectSearch::Set(IndexGroup group, IndexSection section) {
  const auto g = static_cast<std::size_t>(group);
  sections_[g] = std::make_shared<const IndexSection>(std::move(section));
  // The starts are running sums, so a new size moves the groups after it. Groups of 10, 20 and 5
  // rows start at 0, 10 and 30; if the second grows to 22 rows, the third starts at 32. A section
  // not yet made counts as 0 while the constructor is still filling them.
  for (std::size_t i = g; i < kIndexGroupCount; ++i) {
    start_[i + 1] = start_[i] + (sections_[i] ? sections_[i]->Count() : 0);
  }
}

void ProjectSearch::Splice(IndexGroup group, const std::vector<IndexSection::Run>& runs,
                           const IndexSection::RowsOf& rows_of) {
  // Without runs the section stays shared with the index this one was copied from.
  if (runs.empty()) return;
  Set(group, sections_[static_cast<std::size_t>(group)]->Spliced(runs, rows_of));
}

// `p` must already hold the changes in `c`, and this index must be of the project just before
// them. The old index is left as it was, so it can still be read.
ProjectSearch ProjectSearch::Updated(const Project& p, const ChangeSet& c) const {
  ProjectSearch next = *this;
  std::optional<WordTexts> texts;
  const auto words = [&]() -> const WordTexts& {
    // The word texts are gathered at the first row that needs them, so an edit that touches only
    // messages does not pay for them.
    if (!texts) texts.emplace(p.vocabulary);
    return *texts;
  };
  // Only the copy gets the new flags; this index's own `played_` stays as the state before the
  // edit, for PlayedKept to compare with below.
  if (!c.locations.empty()) next.played_ = PlayedFlags(p.locations);
  const std::vector<bool>& played = next.played_;
  const WordsTouched touched = Touched(c.words);
  next.Splice(IndexGroup::kWord, RunsOf(c.words),
              [&](IndexSection& s, std::size_t pos) { AddWord(s, p, pos); });
  // Made whole even for one changed room, because the labels tell rooms apart and a change in one
  // text can alter another's label.
  if (!c.locations.empty()) next.Set(IndexGroup::kLocation, LocationsSection(p, played));
  const IndexSection::RowsOf object_rows = [&](IndexSection& s, std::size_t pos) {
    AddObject(s, p, words(), pos);
  };
  // Objects are searched by their noun's word, and the change set does not say which objects use a
  // changed noun, so all their rows are made again.
  if (touched.nouns) {
    const std::size_t n = p.objects.All().size();
    next.Set(IndexGroup::kObject, Whole(n, n, n * kRowWords * 4, object_rows));
  } else {
    next.Splice(IndexGroup::kObject, RunsOf(c.objects), object_rows);
  }
  next.Splice(IndexGroup::kMessage, RunsOf(c.messages),
              [&](IndexSection& s, std::size_t pos) { AddMessage(s, p, pos); });
  next.Splice(IndexGroup::kIntMessage, RunsOf(c.int_messages),
              [&](IndexSection& s, std::size_t pos) { AddIntMessage(s, p, pos); });
  const std::optional<std::vector<IndexSection::Run>> table_runs = TableRuns(c);
  const IndexSection::RowsOf table_rows = [&](IndexSection& s, std::size_t pos) {
    AddTable(s, p, pos);
  };
  const IndexSection::RowsOf entry_rows = [&](IndexSection& s, std::size_t pos) {
    AddEntries(s, p, words(), pos);
  };
  const std::size_t tables = p.tables.GetTableCount();
  if (table_runs) {
    next.Splice(IndexGroup::kTable, *table_runs, table_rows);
  } else {
    next.Set(IndexGroup::kTable, Whole(tables, tables, tables * kRowWords, table_rows));
  }
  // Without runs the changed tables are not known, and a changed noun or verb can stand in an
  // entry of an unchanged table; both cases need the whole group.
  if (!table_runs || touched.nouns || touched.verbs) {
    next.Set(IndexGroup::kEntry, Whole(tables, EntryCount(p), EntryBytes(p), entry_rows));
  } else {
    next.Splice(IndexGroup::kEntry, *table_runs, entry_rows);
  }
  const IndexSection::RowsOf connection_rows = [&](IndexSection& s, std::size_t pos) {
    AddConnections(s, p, words(), played, pos);
  };
  const std::vector<IndexSection::Run> location_runs = RunsOf(c.locations);
  // An edit can reach connections outside its runs in two ways: a movement word changes, or
  // another location of the same number comes into play. If the last of two locations numbered 7
  // is deleted, the earlier one becomes the played one and needs rows, though no run covers it.
  if (touched.movement || !PlayedKept(played_, played, location_runs)) {
    const std::size_t exits = ExitCount(p);
    next.Set(IndexGroup::kConnection,
             Whole(p.locations.Count(), exits, exits * kRowWords, connection_rows));
  } else {
    next.Splice(IndexGroup::kConnection, location_runs, connection_rows);
  }
  return next;
}

// `i` must be below the count of all rows, or the loop would run past the last group. Empty groups
// are stepped over: with starts 0, 10, 10, 30, row 10 is row 0 of the third group.
std::pair<const IndexSection*, std::size_t> ProjectSearch::Locate(std::size_t i) const {
  std::size_t g = 0;
  while (start_[g + 1] <= i) ++g;
  return {sections_[g].get(), i - start_[g]};
}

const IndexRow& ProjectSearch::Row(std::size_t i) const {
  const auto [section, row] = Locate(i);
  return section->Row(row);
}

std::string_view ProjectSearch::Line(std::size_t i) const {
  const auto [section, row] = Locate(i);
  return section->Line(row);
}

std::string_view ProjectSearch::Searched(std::size_t i) const {
  const auto [section, row] = Locate(i);
  return section->Searched(row);
}

std::vector<std::uint32_t> ProjectSearch::Filter(std::string_view query) const {
  const std::string needle = Folded(query);
  std::vector<std::uint32_t> found;
  // An empty query keeps the whole index, so the numbers are simply counted up.
  if (needle.empty()) {
    found.resize(Count());
    for (std::size_t i = 0; i < found.size(); ++i) found[i] = static_cast<std::uint32_t>(i);
    return found;
  }
  for (std::size_t g = 0; g < kIndexGroupCount; ++g) {
    // The group's start is passed along so that the numbers found are those of the whole index.
    sections_[g]->Find(needle, static_cast<std::uint32_t>(start_[g]), found);
  }
  return found;
}

// Searches only the rows in `within` and keeps their order. The numbers must come from this same
// index, since an update can move rows; the result equals a full Filter only if `within` already
// holds all rows that match.
std::vector<std::uint32_t> ProjectSearch::Refine(std::string_view query,
                                                 const std::vector<std::uint32_t>& within) const {
  const std::string needle = Folded(query);
  std::vector<std::uint32_t> found;
  for (std::uint32_t i : within) {
    const auto [section, row] = Locate(i);
    const std::string_view text = section->Searched(row);
    if (memmem(text.data(), text.size(), needle.data(), needle.size()) != nullptr) {
      found.push_back(i);
    }
  }
  return found;
}

}  // namespace fw
