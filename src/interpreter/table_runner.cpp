#include "interpreter/table_runner.h"

#include "interpreter/dispatcher.h"
#include "interpreter/play_observer.h"
#include "interpreter/text_output.h"

namespace fw {
namespace {

bool Fits(Id word, Id phrase_word) { return IsWildcard(word) || word == phrase_word; }

// Internal messages 4, 5 and 6: nothing understood, no way in that direction, nothing to do.
Id FallbackMessage(Id verb, Id noun) {
  if (verb == 0 && noun == 0) return 4;
  if (verb == 0 && noun >= 1 && noun <= kMovementNouns) return 5;
  return 6;
}

// Keeps the depth right however the run ends.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

}  // namespace

int ProcessActionTables(PlayContext& ctx, Id table, bool matching) {
  ctx.trace("In ProcessActionTables.  Processing Table ", table);
  if (ctx.table_depth >= kMaxTableDepth) {
    ctx.trace("Table ", table, " not run: tables nested more than ", kMaxTableDepth, " deep");
    ctx.state.Done = true;
    return 0;
  }
  DepthGuard guard(ctx.table_depth);
  PlayState& state = ctx.state;
  bool ran = false;
  const MGameTable* t = ctx.project.tables.TableByNumber(table);
  state.EndGame = false;
  state.NewText = false;
  if (t != nullptr) {
    for (std::size_t place = 0; place < t->Table.size(); ++place) {
      const MGameTableEntry& entry = t->Table[place];
      // Read afresh: an earlier entry may have changed the verb or the noun.
      if (matching && !(Fits(entry.Verb, ctx.Verb()) && Fits(entry.Noun, ctx.Noun1()))) continue;
      ran = true;
      if (ctx.observer != nullptr) ctx.observer->EntryStarted(ctx, *t, place, matching);
      // The entry leaves its outcome in the switches.
      ExecuteEntry(ctx, entry, matching);
      if (ctx.observer != nullptr) ctx.observer->EntryEnded(ctx);
      if (state.NewText || state.EndGame || state.Done) break;
    }
  }
  if (!ran && matching) DoIntMess(ctx, FallbackMessage(ctx.Verb(), ctx.Noun1()));
  return state.NewText ? kTableNewText : 0;
}

int ExecuteEntry(PlayContext& ctx, const MGameTableEntry& entry, bool matching) {
  PlayState& state = ctx.state;
  for (std::size_t i = 0; i < entry.TableEntry.size(); ++i) {
    const MGameCondAct& item = entry.TableEntry[i];
    state.Done = false;
    state.NewText = false;
    // Set for each item: a nested run without matching (DESC runs table 1) changes it.
    ctx.matching = matching;
    const bool failed = ctx.dispatcher.Execute(ctx, item);
    if (ctx.observer != nullptr) ctx.observer->ItemRan(ctx, i, item, failed);
    // Once the game has ended, nothing later in the entry may run: a TABLE or DESC after an END
    // inside a called table would clear EndGame and undo the player's answer.
    if (failed || state.Done || state.EndGame) break;
  }
  if (state.EndGame) return kEntryEndGame;
  if (state.NewText) return kEntryNewText;
  return 0;
}

}  // namespace fw
