/*
 * Builds the record of what one phrase did from the play events, and writes it as text lines or as
 * a section of the state view. WhyRecorder keeps a stack with one frame for each entry started and
 * not yet ended, so an entry run from inside another's action gets its own items and result.
 * GameStarted and PhraseParsed begin a fresh record; EntryStarted, ItemRan and EntryEnded fill it,
 * in that order for one entry. WhyLines and WhySection only read it, through the same helpers, so
 * both word an entry and the result alike.
 */
#include "interpreter/turn_why.h"

#include "core/str.h"
#include "database/condacts.h"
#include "database/entry_source.h"
#include "interpreter/condition_seen.h"
#include "interpreter/entry_heading.h"
#include "interpreter/play_context.h"

namespace fw {
namespace {

// Cuts spaces at the end only. The result still points into the caller's text, so PhraseParsed
// copies it before keeping it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
  return out;
}

// As the runner matches: a wildcard fits any word.
bool Fits(Id word, Id phrase_word) { return IsWildcard(word) || word == phrase_word; }

// Places count from 0 in the model and from 1 in text: place 36 reads "entry 37".
std::string EntryName(Id table, std::size_t place) {
  return Str("table ", table, ", entry ", place + 1);
}

// A move comes first; otherwise the first entry that ran gives the result, even when later ones
// ran too.
std::string Outcome(const TurnWhy& why) {
  if (why.moved) return Str("the player went by exit ", why.direction, " of location ", why.from);
  for (const MatchedEntry& entry : why.matched) {
    if (entry.ran) return "ran: " + EntryName(entry.table, entry.place);
  }
  return why.matched.empty() ? "no entry fits the phrase" : "no entry ran";
}

// Fills in only which entry it is. The defaults stay, tried and not run, until EntryEnded or
// AddNotTried sets them.
MatchedEntry Matched(const PlayContext& ctx, const MGameTable& table, std::size_t place) {
  MatchedEntry entry;
  entry.table = table.TableNumber;
  entry.place = place;
  entry.heading =
      EntryHeading(table.TableNumber, place, table.Table[place], ctx.project.vocabulary);
  return entry;
}

// What came of an entry, after its heading.
std::string WhatCame(const MatchedEntry& entry) {
  // This test has to come first: an entry never tried also has ran false and no failed condition,
  // and would read "did not run".
  if (!entry.tried) return "not tried: " + entry.ended_by + " ended the run";
  if (!entry.ran) return entry.failed.empty() ? std::string("did not run") : entry.failed;
  std::string text =
      "ran: " + (entry.actions.empty() ? std::string("nothing to do") : Joined(entry.actions));
  // A condition can fail after actions have begun. The entry still ran, so both are told, as in
  // "ran: TURNON 1; then ON 2 was false".
  if (!entry.failed.empty()) text += "; then " + entry.failed;
  return text;
}

std::string PhraseText(const TurnWhy& why) {
  return Str(why.phrase.empty() ? "(none)" : why.phrase, " (verb ", why.verb, ", noun ", why.noun,
             ")");
}

}  // namespace

std::string MatchedLine(const MatchedEntry& entry) {
  return entry.heading + ": " + WhatCame(entry);
}

std::vector<std::string> WhyLines(const TurnWhy& why) {
  if (!why.played) return {"no phrase played yet"};
  std::vector<std::string> lines;
  // Two more than the entries: the phrase line before them and the result line after.
  lines.reserve(why.matched.size() + 2);
  lines.push_back("phrase " + PhraseText(why));
  for (const MatchedEntry& entry : why.matched) lines.push_back(MatchedLine(entry));
  lines.push_back(Outcome(why));
  return lines;
}

StateSection WhySection(const TurnWhy& why) {
  StateSection section{"Why", {}};
  if (!why.played) {
    section.entries.push_back({"Phrase", "none played yet"});
    return section;
  }
  section.entries.reserve(why.matched.size() + 2);
  section.entries.push_back({"Phrase", PhraseText(why)});
  for (const MatchedEntry& entry : why.matched) {
    section.entries.push_back({entry.heading, WhatCame(entry)});
  }
  section.entries.push_back({"Result", Outcome(why)});
  return section;
}

void WhyRecorder::GameStarted(const PlayContext&) {
  why_ = TurnWhy();
  running_.clear();
}

void WhyRecorder::PhraseParsed(const PlayContext& ctx, std::string_view phrase) {
  why_ = TurnWhy();
  why_.played = true;
  why_.phrase = std::string(Trimmed(phrase));
  why_.verb = ctx.Verb();
  why_.noun = ctx.Noun1();
}

void WhyRecorder::EntryStarted(const PlayContext& ctx, const MGameTable& table, std::size_t place,
                               bool matching) {
  Frame frame;
  // An entry run without matching still gets a frame, with matched left at kNone, because
  // EntryEnded pops one frame for every entry.
  if (matching && why_.played) {
    // An index and not a pointer: entries run inside this one append to the same vector, which may
    // move its elements.
    frame.matched = why_.matched.size();
    // The table is pointed to, not copied, so it must stay in place until EntryEnded has used it.
    frame.table = &table;
    frame.place = place;
    why_.matched.push_back(Matched(ctx, table, place));
  }
  running_.push_back(frame);
}

void WhyRecorder::ItemRan(const PlayContext& ctx, std::size_t, const MGameCondAct& condact,
                          bool failed) {
  // Items belong to the innermost entry. When that one is run without matching they are dropped,
  // not credited to the entry around it.
  if (running_.empty() || running_.back().matched == Frame::kNone) return;
  Frame& frame = running_.back();
  MatchedEntry& entry = why_.matched[frame.matched];
  const CondActInfo* row = CondActByCode(condact.Code);
  if (row != nullptr && row->IsAction()) {
    frame.action_began = true;
    entry.actions.push_back(ItemSourceText(condact) + (failed ? " (failed)" : ""));
  } else if (failed && entry.failed.empty()) {
    // Only a condition that fails before the first action keeps the entry from counting as run.
    // Later failures do not replace the text of the first.
    frame.condition_failed = !frame.action_began;
    entry.failed = ItemSourceText(condact) + " was false";
    const std::string saw = ConditionSaw(ctx, condact);
    if (!saw.empty()) entry.failed += ", " + saw;
  }
}

void WhyRecorder::EntryEnded(const PlayContext& ctx) {
  if (running_.empty()) return;
  const Frame frame = running_.back();
  running_.pop_back();
  if (frame.matched == Frame::kNone) return;
  // An entry with conditions only, all of which held, counts as run too and reads "ran: nothing to
  // do".
  why_.matched[frame.matched].ran = frame.action_began || !frame.condition_failed;
  // The switches the runner reads next to decide whether the table goes on.
  if (ctx.state.NewText || ctx.state.EndGame || ctx.state.Done) AddNotTried(ctx, frame);
}

void WhyRecorder::AddNotTried(const PlayContext& ctx, const Frame& frame) {
  const std::vector<MGameTableEntry>& entries = frame.table->Table;
  const std::string ended_by = EntryName(frame.table->TableNumber, frame.place);
  // Starts just past the entry that ended the run: if that was place 37, the search begins at
  // place 38.
  for (std::size_t place = frame.place + 1; place < entries.size(); ++place) {
    if (!Fits(entries[place].Verb, ctx.Verb()) || !Fits(entries[place].Noun, ctx.Noun1())) continue;
    MatchedEntry entry = Matched(ctx, *frame.table, place);
    entry.tried = false;
    entry.ended_by = ended_by;
    why_.matched.push_back(std::move(entry));
  }
}

void WhyRecorder::ExitTaken(Id from, Id direction) {
  // Only the phrase's own move: an action moving the player runs inside an entry.
  if (!why_.played || !running_.empty()) return;
  why_.moved = true;
  why_.from = from;
  why_.direction = direction;
}

}  // namespace fw
