#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids.h"
#include "interpreter/game_state.h"
#include "interpreter/play_observer.h"

namespace fw {

// One entry whose verb and noun fit the phrase.
struct MatchedEntry {
  Id table = 0;
  std::size_t place = 0;             // from 0
  std::string heading;               // "table 3, entry 37, KINDLE LAMP"
  bool tried = true;                 // false when an entry before it ended the table's run
  std::string ended_by;              // then that entry: "table 3, entry 36"
  bool ran = false;                  // all its conditions held and its actions began
  std::vector<std::string> actions;  // those that ran, in order: "TURNON 1", "GET 3 (failed)"
  std::string failed;  // the condition that stopped it and what it saw: "ON 1 was false, bulb 1
                       // is off"; empty when none did
};

// Why the last phrase of a game did what it did: the entries that fit it in the order the runner
// tried them, with the first condition that failed in each, the one that ran and what it did,
// and those of the same table that the run never came to.
struct TurnWhy {
  bool played = false;  // a phrase has been played since the game started
  std::string phrase;   // its words, as parsed: "KINDLE LAMP"
  Id verb = 0;
  Id noun = 0;
  bool moved = false;  // the phrase moved the player, and no entry was tried
  Id from = 0;
  Id direction = 0;
  std::vector<MatchedEntry> matched;
};

// The model as lines an author reads at one glance: the phrase, one line per entry tried, and
// what came of it. Windows-1252.
//   phrase KINDLE LAMP (verb 12, noun 20)
//   table 3, entry 37, KINDLE LAMP: ON 1 was false, bulb 1 is off
//   table 3, entry 38, KINDLE LAMP: ran: TURNON 1, MESSAGE 4, DONE
//   table 3, entry 39, KINDLE LAMP: not tried: table 3, entry 38 ended the run
//   ran: table 3, entry 38
std::vector<std::string> WhyLines(const TurnWhy& why);
// One entry's line, as WhyLines writes it.
std::string MatchedLine(const MatchedEntry& entry);
// The same as the state view's section "Why": the phrase, each entry by its heading with what
// came of it, and the result.
StateSection WhySection(const TurnWhy& why);

// Builds the model of the last phrase as the game plays: each phrase replaces the one before, a
// new game clears it. Only entries run for the phrase's words count; tables run without
// matching (table 2 after the phrase, DESC's table 1) are left out.
class WhyRecorder final : public PlayObserver {
 public:
  const TurnWhy& Last() const { return why_; }

  void GameStarted(const PlayContext& ctx) override;
  void PhraseParsed(const PlayContext& ctx, std::string_view phrase) override;
  void EntryStarted(const PlayContext& ctx, const MGameTable& table, std::size_t place,
                    bool matching) override;
  void ItemRan(const PlayContext& ctx, std::size_t item, const MGameCondAct& condact,
               bool failed) override;
  void EntryEnded(const PlayContext& ctx) override;
  void ExitTaken(Id from, Id direction) override;

 private:
  struct Frame {
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t matched = kNone;  // in why_.matched; kNone for an entry run without matching
    const MGameTable* table = nullptr;
    std::size_t place = 0;
    bool action_began = false;
    bool condition_failed = false;
  };

  // The entries after `frame`'s that fit the phrase, which the run it ended never came to.
  void AddNotTried(const PlayContext& ctx, const Frame& frame);

  TurnWhy why_;
  std::vector<Frame> running_;
};

}  // namespace fw
