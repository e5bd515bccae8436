/*
 * Turns the lines of a section into records of a project. The methods that read a section pass a
 * handler to ForEachRecordLine; it gets the split tokens and either stores a record or reports an
 * error with its line number, and reading goes on. Messages and locations may spread over several
 * lines, so their handlers offer a line to Continue before trying it as a new record. The flag
 * after_error remembers that the last heading failed, which keeps the lines below it from raising
 * errors of their own. Records read before an error stay in the project.
 */
#include "textform/section_reader.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/cp1252.h"
#include "core/str.h"
#include "textform/entry_text.h"
#include "textform/text_quote.h"

namespace fw {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

struct SettingField {
  std::string_view name;
  Id GameSettings::*field;
};
// Settings keeps its given flags by position in this array and reports those still unset at the
// end, so a setting added here also becomes mandatory.
constexpr std::array<SettingField, 3> kSettingFields = {{
    {"StartLocation", &GameSettings::StartLocation},
    {"MaxObjects", &GameSettings::MaxObjects},
    {"MaxWeight", &GameSettings::MaxWeight},
}};

bool IsLineBreakByte(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::expected<std::pair<Id, std::string>, Error> NumberedText(std::vector<LineToken>& tokens,
                                                              std::string_view what) {
  // The number must be bare and the text quoted: 7 "Hall" passes, while 7 Hall and "7" "Hall"
  // fail.
  if (tokens.size() != 2 || tokens[0].quoted || !tokens[1].quoted) {
    return Fail(Str(what, " is written as its number and its text in quotes."));
  }
  const auto number = NumberToken(tokens[0]);
  if (!number) return std::unexpected(number.error());
  // The text is moved out, so the caller must not rely on tokens[1].text afterwards.
  return std::pair<Id, std::string>(static_cast<Id>(*number), std::move(tokens[1].text));
}

namespace {

std::expected<WordType, Error> ReadWordType(const LineToken& token) {
  // kNoType is a type that a word may have, but below it also means an unknown type. Its own
  // spelling therefore has to be accepted before StringToWordType is asked.
  if (!token.quoted && EqualsIgnoringAsciiCase(token.text, WTypeToString(kNoType))) {
    return kNoType;
  }
  const WordType type = token.quoted ? kNoType : StringToWordType(token.text);
  if (type == kNoType) {
    return Fail(Str("Unknown word type ", token.text,
                    " (Verb, Noun, Adverb, Adjective, Preposition, Conjunction, Other, ERROR)."));
  }
  return type;
}

std::expected<MGameVocab, Error> ReadWord(std::vector<LineToken>& tokens) {
  if (tokens.size() != 3) return Fail("A word is written as its text, its value and its type.");
  std::string text = std::move(tokens[0].text);
  // A bare token is converted from UTF-8 here, a quoted one is used as it came. The length limit
  // below then counts Windows-1252 bytes, so an é in a bare word takes one and not two.
  if (!tokens[0].quoted) {
    auto bytes = BytesOfUtf8(text);
    if (!bytes) return std::unexpected(bytes.error());
    text = std::move(*bytes);
  }
  if (text.size() > kMaxWordLength) {
    return Fail(Str("A word has at most ", kMaxWordLength, " characters."));
  }
  if (std::any_of(text.begin(), text.end(),
                  [](char c) { return c == ' ' || IsLineBreakByte(c); })) {
    return Fail("A word cannot hold a blank or a line break.");
  }
  const auto value = NumberToken(tokens[1]);
  if (!value) return std::unexpected(value.error());
  const auto type = ReadWordType(tokens[2]);
  if (!type) return std::unexpected(type.error());
  return MGameVocab{std::move(text), *type, static_cast<Id>(*value)};
}

// Slot:location pairs after "exits".
Status ReadExits(const std::vector<LineToken>& tokens, std::array<Id, kExitCount>& exits) {
  // The exits alone cannot show a repeat, since 2:0 is allowed and leaves the same 0 as a slot
  // that was not given.
  std::array<bool, kExitCount> given{};
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    const std::string& pair = tokens[i].text;
    const std::size_t colon = pair.find(':');
    if (tokens[i].quoted || colon == std::string::npos) {
      return Fail("An exit is written as slot:location, e.g. 1:7.");
    }
    const auto slot = ReadNumber(std::string_view(pair).substr(0, colon), kExitCount);
    // A failed slot is passed on as the result, so the one check below reports a fault in either
    // half.
    const auto to = slot ? ReadNumber(std::string_view(pair).substr(colon + 1)) : slot;
    if (!to) return Fail(Str("Exit ", pair, ": ", to.error().text));
    // ReadNumber accepts 0, so it has to be refused before *slot - 1 serves as an index: unsigned,
    // it would wrap to 4294967295.
    if (*slot == 0) return Fail(Str("Exit ", pair, ": the slots are 1 to ", kExitCount, "."));
    if (given[*slot - 1]) return Fail(Str("Exit slot ", *slot, " is given twice."));
    given[*slot - 1] = true;
    // Slots count from 1 and the array from 0, so 1:7 sets exits[0] to 7. Pairs stored before a
    // faulty one stay stored.
    exits[*slot - 1] = static_cast<Id>(*to);
  }
  return {};
}

}  // namespace

// The calls in this file ignore the answer: the error is recorded and the text is kept.
bool SectionReader::Storable(std::size_t line, std::string_view text, std::string_view what) {
  if (IsStorableText(text)) return true;
  Error(line, Str(what, " cannot hold the byte 26 (\\x1A), which ends texts in the file."));
  return false;
}

// True means that the line is used up, even when it raised an error, so the caller must not try it
// as a record. With no target text, a line after a failed heading is dropped silently; otherwise
// it is reported as continuing nothing.
bool SectionReader::Continue(std::size_t line, const std::vector<LineToken>& tokens,
                             TextTarget target, bool after_error) {
  if (tokens.size() != 1 || !tokens[0].quoted) return false;
  if (target.text != nullptr && target.multiline) {
    if (!target.ends_with_26.empty()) Storable(line, tokens[0].text, target.ends_with_26);
    *target.text += kLineBreak;
    *target.text += tokens[0].text;
  } else if (target.text != nullptr) {
    Error(line, "This text cannot hold a line break.");
  } else if (!after_error) {
    Error(line, "A text on a line of its own continues the text above it, and there is none.");
  }
  return true;
}

void SectionReader::Settings(const SectionLines& section) {
  std::array<bool, kSettingFields.size()> given{};
  ForEachRecordLine(section, [&](std::size_t line, std::string_view, auto& tokens) {
    const auto field = std::find_if(kSettingFields.begin(), kSettingFields.end(), [&](auto& f) {
      return !tokens.empty() && !tokens[0].quoted && tokens[0].text == f.name;
    });
    if (field == kSettingFields.end() || tokens.size() != 2) {
      Error(line, "A setting is written as StartLocation, MaxObjects or MaxWeight and a number.");
      return;
    }
    const std::size_t index = static_cast<std::size_t>(field - kSettingFields.begin());
    // Marked before the number is read, so a setting with a bad number gives that one error and is
    // not also reported as lacking.
    if (std::exchange(given[index], true)) {
      Error(line, Str(field->name, " is given twice."));
      return;
    }
    const auto value = NumberToken(tokens[1]);
    if (!value) return Error(line, value.error().text);
    project_.settings.*(field->field) = static_cast<Id>(*value);
  });
  for (std::size_t i = 0; i < given.size(); ++i) {
    // A lacking setting has no line to point at, so the error goes to the heading of the section.
    if (!given[i]) Error(section.heading, Str("The settings lack ", kSettingFields[i].name, "."));
  }
}

void SectionReader::Vocabulary(const SectionLines& section) {
  ForEachRecordLine(section, [&](std::size_t line, std::string_view, auto& tokens) {
    auto word = ReadWord(tokens);
    if (!word) return Error(line, word.error().text);
    // Words are kept in the order of the text, repeats included. WordNames depends on that order
    // when it takes the last word of a type and value.
    project_.vocabulary.Append(std::move(*word));
  });
}

void SectionReader::Messages(const SectionLines& section) {
  // Records go straight into the collection: a text with errors writes nothing anyway.
  GameMessages& messages = project_.messages;
  bool after_error = false;
  ForEachRecordLine(section, [&](std::size_t line, std::string_view, auto& tokens) {
    // Looked up again for each line, so no pointer is held across an Append. After a failed
    // heading it is null; otherwise the lines below that heading would be added to the message
    // before it.
    std::string* last =
        messages.Count() == 0 || after_error ? nullptr : &messages.At(messages.Count() - 1).text;
    if (Continue(line, tokens, {last, true, "A message"}, after_error)) return;
    auto header = NumberedText(tokens, "A message");
    after_error = !header;
    if (!header) return Error(line, header.error().text);
    Storable(line, header->second, "A message");
    messages.Append({header->first, std::move(header->second)});
  });
}

void SectionReader::IntMessages(const SectionLines& section) {
  // One place for each number from 0 to 65535, holding the line that gave it. 0 can mean "not
  // given yet" because lines count from 1.
  std::vector<std::size_t> line_of(65536, 0);
  std::vector<IntMessage> read;
  bool after_error = false;
  ForEachRecordLine(section, [&](std::size_t line, std::string_view, auto& tokens) {
    // The target is not multiline, so a quoted line below a good record is reported as a line
    // break the text cannot hold, and nothing is appended.
    const bool follows = !read.empty() && !after_error;
    if (Continue(line, tokens, {follows ? &read.back().text : nullptr, false, {}}, after_error))
      return;
    auto header = NumberedText(tokens, "An internal message");
    after_error = !header;
    if (!header) return Error(line, header.error().text);
    const auto& [number, text] = *header;
    if (std::any_of(text.begin(), text.end(), IsLineBreakByte)) {
      return Error(line, "An internal message cannot hold a line break (\\r or \\n).");
    }
    if (line_of[number] != 0) {
      return Error(line, Str("Internal message ", number, " is given twice (first on line ",
                             line_of[number], ")."));
    }
    line_of[number] = line;
    // number and text refer into *header, so the checks on the text have to come before this move
    // takes it.
    read.push_back({number, std::move(header->second)});
  });
  // Added in number order: each addition then lands at the end.
  std::stable_sort(read.begin(), read.end(),
                   [](const IntMessage& a, const IntMessage& b) { return a.number < b.number; });
  for (IntMessage& m : read) project_.int_messages.AddMessage(m.number, std::move(m.text));
}

void SectionReader::Locations(const SectionLines& section) {
  auto& locations = project_.locations;
  MGameLocation* last = nullptr;
  bool exits_read = false;
  bool after_error = false;
  ForEachRecordLine(section, [&](std::size_t line, std::string_view, auto& tokens) {
    // A text can be continued until its exits line. After that there is no target, and a quoted
    // line is an error.
    const TextTarget target{last && !exits_read ? &last->text : nullptr, true, "A location text"};
    if (Continue(line, tokens, target, after_error)) return;
    if (!tokens.empty() && !tokens[0].quoted && tokens[0].text == "exits") {
      if (!last) return after_error ? void() : Error(line, "Exits follow their location.");
      if (std::exchange(exits_read, true)) return Error(line, "A location has one line of exits.");
      if (const Status s = ReadExits(tokens, last->Exits); !s) Error(line, s.error().text);
      return;
    }
    // Both are reset before the heading is read, so a failure leaves no location for the following
    // lines to change.
    exits_read = false;
    last = nullptr;
    auto header = NumberedText(tokens, "A location");
    after_error = !header;
    if (!header) return Error(line, header.error().text);
    Storable(line, header->second, "A location text");
    locations.Append({header->first, std::move(header->second), {}});
    // The pointer holds until the next Append, and last is reset before that one comes.
    last = &locations.At(locations.Count() - 1);
  });
}

void SectionReader::Tables(const SectionLines& section, const WordNames& words) {
  // Entries go straight into the last table added, while its heading read well.
  bool in_table = false;
  bool after_error = false;
  ForEachRecordLine(section, [&](std::size_t line, std::string_view text, auto& tokens) {
    if (text.find(':') == std::string_view::npos) {
      in_table = false;
      // Failure is assumed until the number has been read, so the early returns below need no
      // cleanup.
      after_error = true;
      if (tokens.size() != 2 || tokens[0].quoted || tokens[0].text != "table") {
        return Error(line, "A table begins with \"table\" and its number; an entry has a colon.");
      }
      const auto number = NumberToken(tokens[1]);
      if (!number) return Error(line, number.error().text);
      after_error = false;
      in_table = true;
      ActionTables& tables = project_.tables;
      tables.AddTable(MGameTable{{}, static_cast<Id>(*number)});
      // With none set yet, the first table whose number is not 0 becomes the current one: tables 3
      // and 5 give 3.
      if (tables.CurrentTable == 0) tables.CurrentTable = tables.Tables.back().TableNumber;
      return;
    }
    // The entry is read before in_table is tested, so its own mistakes are reported even below a
    // failed heading, where a well-formed entry is dropped silently.
    auto entry = ReadEntryLine(text, words);
    if (!entry) return Error(line, entry.error().text);
    if (!in_table) return after_error ? void() : Error(line, "An entry follows its table.");
    if (!AppendEntry(project_.tables.Tables.back(), std::move(*entry))) {
      Error(line, Str("A table holds at most ", kMaxRecords, " entries."));
    }
  });
}

}  // namespace fw
