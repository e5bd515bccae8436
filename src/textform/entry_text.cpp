/*
 * Turns a table entry into one line of text and back, in the form verb, noun, colon, condacts.
 * Writing uses a condact's name where that keeps all its data and a raw numeric form otherwise, so
 * the reader can restore either. Reading converts the line to the stored bytes, splits it at the
 * colon, then takes items one after another, each telling how many tokens it used. The first
 * failure ends the reading and is returned as text.
 */
#include "textform/entry_text.h"

#include <array>
#include <vector>

#include "core/cp1252.h"
#include "core/str.h"
#include "database/condacts.h"
#include "database/entry_tokens.h"
#include "textform/text_quote.h"

namespace fw {
namespace {

// Begins a raw item, followed at once by the code and then by two data numbers, as in "=200 5 0".
constexpr char kRawMark = '=';

// The two wildcard values have no vocabulary name and are written as signs, which ReadVerbOrNoun
// turns back into the same values.
void AppendWord(std::string& out, Id value, WordType type, const WordNames& words) {
  if (value == kAnyWord) {
    out += '*';
  } else if (value == kAnyWordHash) {
    out += '#';
  } else {
    out += words.NameOf(value, type);
  }
}

// Whether the catalogue's form of the item keeps all of it.
bool FitsLanguage(const MGameCondAct& item, const CondActInfo* condact) {
  // A code not in the catalogue has no name to write. Otherwise data beyond the condact's count
  // must be zero: with a count of 1 and Data2 of 7, the named form would lose the 7.
  if (condact == nullptr) return false;
  return (condact->data_count >= 1 || item.Data1 == 0) &&
         (condact->data_count >= 2 || item.Data2 == 0);
}

void AppendItem(std::string& out, const MGameCondAct& item) {
  const CondActInfo* condact = CondActByCode(item.Code);
  out += ' ';
  if (!FitsLanguage(item, condact)) {
    // Both data numbers are written even when zero, because the reader expects exactly two after a
    // raw code.
    out += Str(kRawMark, item.Code, ' ', item.Data1, ' ', item.Data2);
    return;
  }
  out += condact->name;
  if (condact->data_count >= 1) out += Str(' ', item.Data1);
  if (condact->data_count >= 2) out += Str(' ', item.Data2);
}

std::expected<Id, Error> ReadVerbOrNoun(std::string_view token, WordType type,
                                        const WordNames& words) {
  if (token == "*") return kAnyWord;
  if (token == "#") return kAnyWordHash;
  return words.ValueOf(token, type);
}

// Reads `count` numbers after tokens[at] into data.
Status ReadData(const std::vector<MGameInputWord>& tokens, std::size_t at, int count,
                std::string_view what, std::array<Id, 2>& data) {
  // The last number needed is tokens[at + count], so that index must exist. With 3 tokens, at 1
  // and a count of 2, index 3 is past the end and the item is refused. A count of 0 passes, as at
  // is itself a valid index.
  if (at + static_cast<std::size_t>(count) >= tokens.size()) {
    return Fail(Str(what, " needs ", count, count == 1 ? " data item." : " data items."));
  }
  for (int i = 0; i < count; ++i) {
    const auto value = ReadNumber(tokens[at + 1 + static_cast<std::size_t>(i)].Token);
    if (!value) return Fail(Str(what, ": ", value.error().text));
    data[static_cast<std::size_t>(i)] = static_cast<Id>(*value);
  }
  return {};
}

// One item from tokens[at]; answers how many tokens it took.
std::expected<std::size_t, Error> ReadItem(const std::vector<MGameInputWord>& tokens,
                                           std::size_t at, MGameTableEntry& entry) {
  const std::string& token = tokens[at].Token;
  // Starts as zeros, so data that a condact does not take is stored as 0, which is what
  // FitsLanguage requires to write the name again.
  std::array<Id, 2> data{};
  if (!token.empty() && token.front() == kRawMark) {
    // The code follows the mark without a space and is read with 255 as its limit. It is not
    // looked up, so codes outside the catalogue can be read back.
    const auto code = ReadNumber(std::string_view(token).substr(1), 255);
    if (!code) return Fail(Str(token, ": ", code.error().text));
    if (const Status s = ReadData(tokens, at, 2, token, data); !s)
      return std::unexpected(s.error());
    AddCondAct(entry, {static_cast<std::int32_t>(*code), data[0], data[1]});
    // The marked code and its two data numbers.
    return 3;
  }
  // A name that leads to no catalogue entry ends here as null and is reported with the token as
  // typed.
  const CondActInfo* condact = CondActByCode(FindCondAct(token));
  if (condact == nullptr) return Fail(Str("Unknown condact ", token, "."));
  const Status read = ReadData(tokens, at, condact->data_count, token, data);
  if (!read) return std::unexpected(read.error());
  AddCondAct(entry, {condact->code, data[0], data[1]});
  return 1 + static_cast<std::size_t>(condact->data_count);
}

// Reads the entry from the line's bytes; failures name tokens by their bytes.
std::expected<MGameTableEntry, Error> ReadEntryBytes(std::string_view line,
                                                     const WordNames& words) {
  // Only the first colon divides the line; a later one stays in the condact part.
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) {
    return Fail("An entry is written as verb, noun, a colon and its condacts.");
  }
  const std::vector<MGameInputWord> head = SplitTokens(line.substr(0, colon));
  if (head.size() != 2) return Fail("An entry begins with its verb and its noun.");
  MGameTableEntry entry;
  const auto verb = ReadVerbOrNoun(head[0].Token, kVerb, words);
  if (!verb) return std::unexpected(verb.error());
  const auto noun = ReadVerbOrNoun(head[1].Token, kNoun, words);
  if (!noun) return std::unexpected(noun.error());
  entry.Verb = *verb;
  entry.Noun = *noun;
  // Nothing after the colon gives no tokens, and so a valid entry without condacts.
  const std::vector<MGameInputWord> tokens = SplitTokens(line.substr(colon + 1));
  for (std::size_t at = 0; at < tokens.size();) {
    // Checked before each item is read, so an entry may reach kMaxRecords but not pass it.
    if (entry.TableEntry.size() >= kMaxRecords) {
      return Fail(Str("An entry holds at most ", kMaxRecords, " condacts."));
    }
    const auto taken = ReadItem(tokens, at, entry);
    if (!taken) return std::unexpected(taken.error());
    // Moves past the item's data too; a condact with one data number advances by 2, so its number
    // is not taken for a name.
    at += *taken;
  }
  return entry;
}

}  // namespace

std::expected<MGameTableEntry, Error> ReadEntryLine(std::string_view utf8, const WordNames& words) {
  // Tokens are cut by characters, so the line is cut as the bytes the words are stored in.
  const auto bytes = BytesOfUtf8(utf8);
  if (!bytes) return std::unexpected(bytes.error());
  auto entry = ReadEntryBytes(*bytes, words);
  // The error may quote tokens in the stored bytes, so its text is converted back to UTF-8 for the
  // caller.
  if (!entry) return Fail(Cp1252ToUtf8(entry.error().text));
  return entry;
}

// Appends to what out already holds and adds no line break. Each item brings its own leading
// space, so an entry without condacts ends at the colon.
void AppendEntryLine(std::string& out, const MGameTableEntry& entry, const WordNames& words) {
  AppendWord(out, entry.Verb, kVerb, words);
  out += ' ';
  AppendWord(out, entry.Noun, kNoun, words);
  out += ':';
  for (const MGameCondAct& item : entry.TableEntry) AppendItem(out, item);
}

}  // namespace fw
