// The objects section: a line with the number and the short name, then one line per field.
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/cp1252.h"
#include "core/str.h"
#include "textform/section_reader.h"
#include "textform/text_quote.h"

namespace fw {
namespace {

// One field line of an object; exactly one of the member pointers is set.
struct ObjectField {
  std::string_view name;
  std::string GameObject::*text = nullptr;
  Id GameObject::*number = nullptr;
  bool GameObject::*flag = nullptr;
  WordType word = kNoType;  // with `number`: a word of this type may stand for the value
};

// The position of a row is also its index into PendingObject::lines, and the constants below name
// two of these positions, so a row that is moved or inserted must be matched there. The noun and
// adjective rows set `word` as well, which lets a vocabulary word stand in place of the number.
constexpr std::array<ObjectField, 10> kFields = {{
    {"present", &GameObject::Present},
    {"start", nullptr, &GameObject::StartLoc},
    {"noun", nullptr, &GameObject::Noun, nullptr, kNoun},
    {"adjective", nullptr, &GameObject::Adjective, nullptr, kAdjective},
    {"weight", nullptr, &GameObject::Weight},
    {"value", nullptr, &GameObject::Value},
    {"container", nullptr, nullptr, &GameObject::Container},
    {"wearable", nullptr, nullptr, &GameObject::Wearable},
    {"invisible", nullptr, nullptr, &GameObject::Invisible},
    {"description", &GameObject::Description},
}};

constexpr std::size_t kPresentField = 0;
constexpr std::size_t kDescriptionField = 9;
// One past the last field, so 10 for the ten rows above: the extra slot at the end of
// PendingObject::lines.
constexpr std::size_t kHeaderLine = kFields.size();
static_assert(kFields[kPresentField].name == "present");
static_assert(kFields[kDescriptionField].name == "description");

struct TextLimit {
  std::string_view what;
  std::string GameObject::*text;
  std::size_t max;
  bool may_hold_26;     // the description has a length, the names end with the byte 26
  std::size_t written;  // the field it is written in, or kHeaderLine
};
constexpr std::array<TextLimit, 3> kLimits = {{
    {"A short name", &GameObject::ShortName, kMaxShortName, false, kHeaderLine},
    {"A present text", &GameObject::Present, kMaxPresent, false, kPresentField},
    {"A description", &GameObject::Description, kMaxDescription, true, kDescriptionField},
}};

// Matches exactly: "Yes" in another case or a quoted "yes" is refused.
std::expected<bool, Error> ReadYesNo(const LineToken& token) {
  if (!token.quoted && token.text == "yes") return true;
  if (!token.quoted && token.text == "no") return false;
  return Fail("A property is yes or no.");
}

// The object being read, with the lines its fields came from.
struct PendingObject {
  GameObject object;
  // The line of each field, and last of the header.
  std::array<std::size_t, kFields.size() + 1> lines{};
  // Points at a string inside `object`, so a PendingObject must not be moved or copied while its
  // target is in use.
  TextTarget target;
};

// A word field is looked up by its Windows-1252 bytes, so the UTF-8 of the text is converted
// first, and the text of a lookup error is converted back for the report. Fields without a word
// type take plain numbers only.
std::expected<Id, Error> FieldNumber(const ObjectField& field, const LineToken& value,
                                     const WordNames& words) {
  if (value.quoted) return Fail("A value is written without quotes.");
  if (field.word != kNoType) {
    const auto bytes = BytesOfUtf8(value.text);
    if (!bytes) return std::unexpected(bytes.error());
    auto value_of = words.ValueOf(*bytes, field.word);
    if (!value_of) return Fail(Cp1252ToUtf8(value_of.error().text));
    return value_of;
  }
  const auto number = ReadNumber(value.text);
  if (!number) return std::unexpected(number.error());
  return static_cast<Id>(*number);
}

// The member pointer that is set decides how the value is read. A failure leaves the object
// unchanged; a text is moved out of `value`, so the token is spent afterwards.
Status SetField(GameObject& o, const ObjectField& field, LineToken& value, const WordNames& words) {
  if (field.text != nullptr) {
    if (!value.quoted) return Fail(Str("The ", field.name, " is a text in quotes."));
    o.*(field.text) = std::move(value.text);
  } else if (field.flag != nullptr) {
    const auto yes = ReadYesNo(value);
    if (!yes) return std::unexpected(yes.error());
    o.*(field.flag) = *yes;
  } else {
    const auto number = FieldNumber(field, value, words);
    if (!number) return std::unexpected(number.error());
    o.*(field.number) = *number;
  }
  return {};
}

}  // namespace

void SectionReader::Objects(const SectionLines& section, const WordNames& words) {
  std::optional<PendingObject> pending;
  std::vector<std::pair<GameObject, std::size_t>> read;  // each object and its line
  // Ends the pending object, if there is one. Lengths are checked here and not when a field is
  // read, because later lines may still add to a text. The loop goes on after a failure, so one
  // object can report several texts, each at the line of its own field; an object with any failure
  // is dropped and never reaches AddObjects.
  const auto flush = [&] {
    if (!pending) return;
    GameObject& o = pending->object;
    bool fits = true;
    for (const TextLimit& limit : kLimits) {
      const std::string& text = o.*(limit.text);
      const std::size_t at = pending->lines[limit.written];
      if (text.size() > limit.max) {
        Error(at, Str(limit.what, " has at most ", limit.max, " characters; this one has ",
                      text.size(), "."));
        fits = false;
      } else if (!limit.may_hold_26 && !Storable(at, text, limit.what)) {
        fits = false;
      }
    }
    if (fits) read.push_back({std::move(o), pending->lines[kHeaderLine]});
    pending.reset();
  };
  // Set while the last header could not be read. No object is pending then, and its field lines
  // are passed over silently, so a bad header followed by "weight 5" gives one error rather than
  // two. The next good header clears it.
  bool after_error = false;
  ForEachRecordLine(section, [&](std::size_t line, std::string_view, auto& tokens) {
    if (Continue(line, tokens, pending ? pending->target : TextTarget{}, after_error)) return;
    const auto field = std::find_if(kFields.begin(), kFields.end(), [&](const ObjectField& f) {
      return !tokens.empty() && !tokens[0].quoted && tokens[0].text == f.name;
    });
    if (field != kFields.end()) {
      if (!pending) return after_error ? void() : Error(line, "A field follows its object.");
      // Cleared before the checks, so that a text line following a number, a flag or a faulty
      // field is not added to the text before it. Only a text field that was read sets it again.
      pending->target = {};
      if (tokens.size() != 2) return Error(line, Str("The ", field->name, " takes one value."));
      const std::size_t index = static_cast<std::size_t>(field - kFields.begin());
      // Zero means not given yet, which works because lines count from 1. The line is stored
      // before the value is read, so a repeat is reported even if the first value was bad.
      if (pending->lines[index] != 0) {
        return Error(line, Str("The ", field->name, " is given twice."));
      }
      pending->lines[index] = line;
      const Status set = SetField(pending->object, *field, tokens[1], words);
      if (!set) return Error(line, set.error().text);
      if (field->text != nullptr) pending->target = {&(pending->object.*(field->text)), true, {}};
      return;
    }
    // A line that is neither a continuation nor a field must be a header. The object before it is
    // finished first, even when this header turns out to be bad.
    flush();
    auto header = NumberedText(tokens, "An object");
    after_error = !header;
    if (!header) return Error(line, header.error().text);
    pending.emplace();
    pending->object.Number = header->first;
    pending->object.ShortName = std::move(header->second);
    pending->lines[kHeaderLine] = line;
    pending->target = {&pending->object.ShortName, true, {}};
  });
  // The last object has no header after it to finish it.
  flush();
  AddObjects(read);
}

// The sort is stable, so of two objects with the same number the one later in the text is refused
// and the earlier one is added. Comparing with the neighbour before is enough once they are
// sorted; that neighbour may have been moved from, but its number is a plain integer that a move
// leaves in place.
void SectionReader::AddObjects(std::vector<std::pair<GameObject, std::size_t>>& read) {
  // Sorted first, so that each addition lands at the end, whatever the order of the text.
  std::stable_sort(read.begin(), read.end(),
                   [](const auto& a, const auto& b) { return a.first.Number < b.first.Number; });
  for (std::size_t i = 0; i < read.size(); ++i) {
    auto& [object, line] = read[i];
    if (i > 0 && read[i - 1].first.Number == object.Number) {
      Error(line, Str("Object ", object.Number, " is given twice (first on line ",
                      read[i - 1].second, ")."));
    } else if (project_.objects.AddObject(std::move(object)) == -1) {
      Error(line, Str("A game holds at most ", kMaxRecords, " objects."));
    }
  }
}

}  // namespace fw
