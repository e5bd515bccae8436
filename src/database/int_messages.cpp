/*
 * Keeps numbered messages in a vector sorted by number, and supplies the default texts and the
 * line-based file form. Lookups, additions and changes rest on one binary search, so every change
 * must leave the numbers ascending and without repeats. Parse is the exception while it runs: it
 * appends in file order and sorts once at the end, so nothing may search the vector in between.
 */
#include "database/int_messages.h"

#include <algorithm>
#include <array>

#include "core/str.h"
#include "core/whole_number.h"
#include "database/record_order.h"
#include "database/text_lines.h"

namespace fw {
namespace {

// A text's number is its place counted from 1, so inserting one in the middle would renumber all
// those after it.
constexpr std::array<std::string_view, kDefaultIntMessageCount> kDefaults = {
    "It's dark.",
    "You can also see:",
    "What next?",
    "I didn't understand.",
    "You can't go that way",
    "You can't do that",
    "You are carrying",
    "and are wearing",
    "nothing",
    "Do you really want to quit?",
    "Game Over",
    "Do you want to play again?",
    "OK",
    "Press a key...",
    "You have taken ",
    " turn",
    "s",
    ".",
    "You have scored ",
    "%",
    "Y",
    "N",
    "more...",
    "I don't see the _ here",
    "I don't know what one of those is.",
    "You pick up the _",
    "You drop the _",
    "You put on the _",
    "You take off the _",
    "You can't pick up the _.  Your hands are full",
    "You can't pick up the _.  It's too heavy",
    "You can't pick up the _",
    "You can't drop the _",
    "You can't wear the _",
    "You can't take off the _.  Your hands are full",
    "You put the _ in the &",
    "You can't put the _ in the & - the & isn't a container!",
    "You take the _ out of the &",
    "You can't take the _ out of the &.  You can't carry any more.",
    "You can't drop the _.  You're wearing it",
    "You don't have the _",
    "You don't have one of those",
    "You can't take the _ out of the & - the & isn't a container!",
    "There isn't one of those here",
    "You already have the _",
    "You are already wearing the _",
    "You're not wearing the _",
    "You're not wearing one of those",
    "You can't take the _ off",
    "The _ isn't in the &",
    "There isn't one of those in the &",
    "The _ weighs too much to take it out of the &",
    "You can't, you're wearing the _",
};

const auto kByNumber = [](const IntMessage& m) { return m.number; };

// The first message whose number is not below `number`: where it is, or where it would go.
std::vector<IntMessage>::const_iterator FirstNotBelow(const std::vector<IntMessage>& items,
                                                      Id number) {
  // With numbers 1, 3 and 7, asking for 3 finds its own place, 4 finds the place of 7, and 8 gives
  // the end. Callers must therefore test for the end and compare the number before they take it as
  // a match.
  return std::lower_bound(items.begin(), items.end(), number,
                          [](const IntMessage& m, Id n) { return m.number < n; });
}

}  // namespace

std::string_view DefaultIntMessage(int number) {
  // Number 0 wraps to a huge index, so at() throws std::out_of_range for it just as for 54.
  return kDefaults.at(static_cast<std::size_t>(number - 1));
}

void AddDefaultIntMessages(MGameIntMessage& messages) {
  for (int n = 1; n <= kDefaultIntMessageCount; ++n) {
    // AddMessage refuses a number already in use, so existing texts survive and only the gaps are
    // filled.
    messages.AddMessage(static_cast<Id>(n), std::string(DefaultIntMessage(n)));
  }
}

std::string DefaultIntMessagesFile() {
  std::string out;
  for (int n = 1; n <= kDefaultIntMessageCount; ++n) {
    out += Str(n, ' ', DefaultIntMessage(n), "\r\n");
  }
  return out;
}

std::string MessageNotFoundText(Id number) {
  return Str("Error.  Message ", number, " not found.");
}

std::size_t MGameIntMessage::IndexOf(Id number) const {
  const auto it = FirstNotBelow(items_, number);
  if (it == items_.end() || it->number != number) return kNotFound;
  return static_cast<std::size_t>(it - items_.begin());
}

bool MGameIntMessage::AddMessage(Id number, std::string text) {
  const auto it = FirstNotBelow(items_, number);
  if (it != items_.end() && it->number == number) return false;
  // Inserting at the place the search found keeps the order without a sort.
  items_.insert(it, IntMessage{number, std::move(text)});
  return true;
}

std::string MGameIntMessage::GetMessageText(Id number) const {
  const std::size_t pos = IndexOf(number);
  if (pos == kNotFound) return MessageNotFoundText(number);
  return items_[pos].text;
}

int MGameIntMessage::ChangeMessage(Id number, std::string text) {
  const std::size_t pos = IndexOf(number);
  if (pos != kNotFound) {
    items_[pos].text = std::move(text);
    return 0;
  }
  // This cannot be refused, since the search above found no message with the number.
  AddMessage(number, std::move(text));
  return -1;
}

const IntMessage* MGameIntMessage::MessageAt(std::size_t pos) const {
  return pos < items_.size() ? &items_[pos] : nullptr;
}

Id MGameIntMessage::NextFreeNumber() const { return LowestFreeNumber(items_, kByNumber); }

IntMessageLoad MGameIntMessage::Parse(std::string_view bytes) {
  // Collected unsorted and sorted once: the same result as sorting after every addition.
  IntMessageLoad result;
  // One mark for each 16-bit number finds repeats without searching items_, which is unsorted
  // during the load.
  std::vector<bool> seen(65536, false);
  // Messages already held stay and count as seen, so a load adds to them; call Clear first to
  // replace them.
  for (const IntMessage& m : items_) seen[m.number] = true;
  std::size_t line_number = 0;
  // Line by line, never all the lines at once: a file of millions of repeated lines keeps only
  // what it keeps.
  ForEachFileLine(bytes, [&](std::string_view line) {
    ++line_number;
    const std::size_t blank = line.find(' ');
    const std::string_view field = line.substr(0, blank);
    const auto number = ParseWholeNumber(field);
    if (!number) {
      result.status = Fail(Str("Project.Int, line ", line_number, ": ", number.error().text));
      // Ends the load at this line, but the messages read before it are kept.
      return false;
    }
    // Repeats are judged on the low 16 bits: 65537 becomes 1 and is skipped if message 1 exists.
    const Id id = Low16(*number);
    if (seen[id]) {
      ++result.duplicates;
      return true;
    }
    seen[id] = true;
    // Only the first blank separates, so "16  turn" keeps the leading blank of " turn". A line
    // without a blank gives an empty text.
    const std::string_view text = blank == std::string_view::npos ? "" : line.substr(blank + 1);
    items_.push_back({id, std::string(text)});
    return true;
  });
  // Also runs after a bad line, because the messages kept must be in order for later searches.
  StableSortBy(items_, kByNumber);
  return result;
}

// Writes the lines in ascending order, since items_ is sorted, with the single blank at which
// Parse splits them.
std::string MGameIntMessage::Serialize() const {
  std::string out;
  for (const IntMessage& m : items_) {
    out += std::to_string(m.number);
    out += ' ';
    out += m.text;
    out += kLineEnd;
  }
  return out;
}

}  // namespace fw
