/*
 * Plays a game on a private project copy and, after an edit, plays it again from the opening to
 * find what changed. TakeNewRows copies the presenter's session into rows_ and fills typed_,
 * answers_ and unknown_, which share one index per typed line; changed_ goes by row. Apply alters
 * only the copy, so Replay has to follow before the session reflects an edit. Replay reopens the
 * game with typed_ as its script and passes the old rows to NoteReplay, which writes the notes.
 */
#include "interpreter/live_game.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/cp1252.h"
#include "core/str.h"
#include "database/change_apply.h"
#include "interpreter/input_rule.h"
#include "interpreter/sentence_parser.h"
#include "interpreter/session_compare.h"
#include "interpreter/stream_screen.h"
#include "interpreter/word_index.h"

namespace fw {
namespace {

// The order of the notes of one turn.
constexpr std::array kKindOrder = {LiveNote::Kind::kNoLongerParses, LiveNote::Kind::kRowsDiffer,
                                   LiveNote::Kind::kUnanswered, LiveNote::Kind::kEndsEarlier};

// The enum's own order is not the display order, so the rank is the position in kKindOrder; a kind
// left out of that array would sort last.
std::size_t KindRank(LiveNote::Kind kind) {
  return static_cast<std::size_t>(std::find(kKindOrder.begin(), kKindOrder.end(), kind) -
                                  kKindOrder.begin());
}

std::string Plural(std::size_t n, std::string_view one, std::string_view many) {
  return Str(n, " ", n == 1 ? one : many);
}

// "LAMP", "LAMP and BOX", "LAMP, BOX and BALL".
std::string Listed(const std::vector<std::string>& words) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += i + 1 == words.size() ? " and " : ", ";
    out += words[i];
  }
  return out;
}

// A box's question is its last line ("Game Over", then "Do you want to play again?").
std::string LastLine(std::string_view text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
  const std::size_t brk = text.find_last_of("\r\n");
  return std::string(brk == std::string_view::npos ? text : text.substr(brk + 1));
}

// The typed lines of a session, without their "> ".
std::vector<std::string> TypedLines(const std::vector<std::string>& rows) {
  std::vector<std::string> typed;
  for (const std::string& row : rows) {
    if (row.starts_with(kInputPrefix)) typed.push_back(row.substr(kInputPrefix.size()));
  }
  return typed;
}

}  // namespace

LiveGame::LiveGame()
    : presenter_(
          project_, measure_, [] { return kStreamRows; }, no_view_, questions_) {
  // The flag set in Open drops one record and is cleared again, so the next game that closes is
  // kept in finished_.
  presenter_.RecordGames([this](RecordedGame game) {
    if (skip_record_) {
      skip_record_ = false;
      return;
    }
    finished_ = std::move(game.lines);
  });
}

bool LiveGame::Questions::AskYesNo(std::string_view title, std::string_view text) {
  if (asked == nullptr) {
    // Kept in UTF-8 because NoteReplay quotes it in a note.
    unanswered.push_back(Cp1252ToUtf8(LastLine(text)));
    return false;
  }
  live.TakeNewRows();
  return asked->AskYesNo(title, text);
}

void LiveGame::Questions::ShowKeyBox(std::string_view title, std::string_view text) {
  if (asked == nullptr) return;
  live.TakeNewRows();
  asked->ShowKeyBox(title, text);
}

void LiveGame::Load(const Project& project) {
  project_.TakeListsOf(project);
  settings_before_ = project_.settings;
}

void LiveGame::Load(Project&& project) {
  project_.TakeListsOf(std::move(project));
  settings_before_ = project_.settings;
}

Project LiveGame::CopyOf(const Project& project) {
  Project copy(".", Access::kReadOnly);
  copy.TakeListsOf(project);
  return copy;
}

void LiveGame::Apply(const ChangeSet& changes) {
  // The game's own changes of the settings (ABILITY) are undone first, as a replay begins.
  project_.settings = settings_before_;
  ApplyChanges(project_, changes);
  // The edited settings become the new starting point; otherwise Open would put the old ones back
  // and lose the edit.
  settings_before_ = project_.settings;
}

std::size_t LiveGame::RecordCount() const {
  return project_.vocabulary.Count() + project_.locations.Count() + project_.messages.Count() +
         project_.int_messages.Count() + project_.objects.ObjectCount() +
         project_.tables.GetTableCount();
}

void LiveGame::NewGame(std::uint32_t seed) {
  settings_ = {.seed = seed, .width = PlayPresenter::kRecordWidth};
  started_ = true;
  // Everything is emptied before Open, since TakeNewRows starts at rows_.size() and leftover rows
  // would hide the first rows of the new session.
  rows_.clear();
  changed_.clear();
  notes_.clear();
  typed_.clear();
  answers_.clear();
  unknown_.clear();
  Open({});
  TakeNewRows();
}

TurnEnd LiveGame::Turn(std::string_view line) {
  if (!presenter_.InPlay()) return TurnEnd::kIgnored;
  // Set before the presenter runs, because a box in the middle of the turn already calls
  // TakeNewRows.
  next_is_typed_ = true;
  const TurnEnd end = presenter_.Turn(line);
  TakeNewRows();
  // A line that produced no typed row leaves the flag set; it must not mark a later box answer as
  // the player's line.
  next_is_typed_ = false;
  return end;
}

// Every game starts from the project's own settings, whatever the last one made of them.
void LiveGame::Open(const std::vector<std::string>& lines) {
  project_.settings = settings_before_;
  // The game in play hands its record over as the new one opens; only a closing one counts.
  skip_record_ = presenter_.InPlay();
  // Cleared before the opening, as a game that closes while its lines are replayed fills it again.
  finished_.reset();
  presenter_.OpenReplaying(settings_, lines);
}

const std::vector<std::string>* LiveGame::Session() {
  if (presenter_.InPlay()) return presenter_.Session();
  return finished_ ? &*finished_ : nullptr;
}

// Once the game is over, the index is rebuilt from the copy's vocabulary at each call, so it
// follows edits; callers fetch it once per pass.
const WordIndex& LiveGame::Words() {
  if (const PlayContext* game = presenter_.State()) return game->words;
  words_.Build(project_.vocabulary);
  return words_;
}

void LiveGame::TakeNewRows() {
  const std::vector<std::string>* session = Session();
  if (session == nullptr) return;
  const WordIndex* words = nullptr;
  // Relies on the session only growing between calls: rows already taken are not read again.
  for (std::size_t row = rows_.size(); row < session->size(); ++row) {
    const std::string& text = rows_.emplace_back((*session)[row]);
    changed_.push_back(false);
    if (!text.starts_with(kInputPrefix)) continue;
    // Only the first typed row after Turn finds the flag set. If "> QUIT" leads to "> y", QUIT is
    // stored as a line and y as an answer, whose words are not checked.
    const bool answer = !std::exchange(next_is_typed_, false);
    typed_.push_back(text.substr(kInputPrefix.size()));
    answers_.push_back(answer);
    if (words == nullptr) words = &Words();
    unknown_.push_back(answer ? std::vector<std::string>() : UnknownWords(*words, typed_.back()));
  }
}

// Splits the normalised line at spaces and lists each unknown word once, in order. With TAKE and
// DROP in the vocabulary, "TAKE FOO THEN DROP FOO" gives just FOO. A line that FieldText refuses
// gives nothing.
std::vector<std::string> LiveGame::UnknownWords(const WordIndex& words, std::string_view typed) {
  std::vector<std::string> unknown;
  const std::expected<std::string, Error> field = FieldText(typed);
  if (!field) return unknown;
  const std::string normalised = NormaliseLine(words, *field);
  std::size_t start = 0;
  while (start < normalised.size()) {
    // With no space left, find returns npos and min turns it into the line's length, so the last
    // word is taken and the loop ends.
    const std::size_t end = std::min(normalised.find(' ', start), normalised.size());
    const std::string word = normalised.substr(start, end - start);
    start = end + 1;
    if (word.empty() || word == "THEN" || words.WordExists(word)) continue;
    if (std::find(unknown.begin(), unknown.end(), word) == unknown.end()) unknown.push_back(word);
  }
  return unknown;
}

void LiveGame::Replay() {
  if (!started_) return;
  const std::vector<std::string> before = std::move(rows_);
  const std::vector<std::vector<std::string>> unknown_before = std::move(unknown_);
  const bool was_in_play = presenter_.InPlay();
  // With no one to ask, boxes past the script cannot wait for the player. It also keeps
  // TakeNewRows from running and adding to typed_ while that list is being replayed.
  PlayerQuestions* const asked = std::exchange(questions_.asked, nullptr);
  questions_.unanswered.clear();
  Open(typed_);
  questions_.asked = asked;
  const std::vector<std::string>* session = Session();
  rows_ = session ? *session : std::vector<std::string>();
  std::vector<std::string> played = TypedLines(rows_);
  const std::size_t typed_before = typed_.size();
  // Lines a game that now ends earlier did not play are kept for the next replay (an undo).
  if (played.size() >= typed_.size()) {
    // Box answers made up during the replay join the script: 5 lines typed and one new question
    // give 6 lines, the sixth flagged as an answer.
    typed_ = std::move(played);
    answers_.resize(typed_.size(), true);
  }
  const WordIndex& words = Words();
  unknown_.clear();
  for (std::size_t i = 0; i < typed_.size(); ++i) {
    unknown_.push_back(answers_[i] ? std::vector<std::string>() : UnknownWords(words, typed_[i]));
  }
  NoteReplay(before, unknown_before, typed_before, was_in_play);
}

std::string LiveGame::TurnLabel(const std::vector<std::size_t>& starts, std::size_t turn) const {
  if (turn == 0) return "The opening";
  return Str("Turn ", turn, " (", rows_[starts[turn]], ")");
}

void LiveGame::NoteReplay(const std::vector<std::string>& before,
                          const std::vector<std::vector<std::string>>& unknown_before,
                          std::size_t typed_before, bool was_in_play) {
  const SessionDifference difference = CompareSessions(before, rows_);
  changed_ = difference.changed;
  notes_.clear();
  const std::vector<std::size_t> starts = TurnStarts(rows_);
  // The opening has a start of its own, so 3 starts mean 2 typed lines played.
  const std::size_t played = starts.size() - 1;
  const auto note = [&](LiveNote::Kind kind, std::size_t turn, std::size_t row, std::string text) {
    notes_.push_back({kind, turn, row, Str(TurnLabel(starts, turn), text)});
  };
  // unknown_ also covers kept lines the game did not reach; the bound leaves those out, as they
  // have no row to point at.
  for (std::size_t turn = 1; turn <= std::min(played, unknown_.size()); ++turn) {
    std::vector<std::string> lost;
    for (const std::string& word : unknown_[turn - 1]) {
      // A word already unknown before the edit is not reported again; a line without an earlier
      // entry counts as known.
      const bool known_before =
          turn - 1 >= unknown_before.size() ||
          std::find(unknown_before[turn - 1].begin(), unknown_before[turn - 1].end(), word) ==
              unknown_before[turn - 1].end();
      if (known_before) lost.push_back(word);
    }
    if (lost.empty()) continue;
    note(LiveNote::Kind::kNoLongerParses, turn, starts[turn],
         Str(": ", Listed(lost),
             lost.size() == 1 ? " is no longer a word of the game."
                              : " are no longer words of the game."));
  }
  const std::size_t turns_before = TurnStarts(before).size();
  for (const TurnDifference& turn : difference.turns) {
    // Turns the earlier session never reached have nothing to differ from; the notes below deal
    // with them.
    if (turn.turn >= turns_before) break;
    // Two rows removed and three added read as "3 rows", not five.
    note(LiveNote::Kind::kRowsDiffer, turn.turn, turn.first_changed,
         Str(": ", Plural(std::max(turn.added, turn.removed), "row", "rows"),
             " came out differently."));
  }
  // The game before ended earlier than the lines typed; now it plays on.
  const std::size_t played_before = turns_before - 1;
  // If the game used to end at turn 3 of 5 typed lines and now plays them all, this gives "Turns 4
  // to 5 are played again". The cap at typed_before leaves out answers the replay made up.
  const std::size_t again = std::min(played, typed_before);
  if (played_before < typed_before && again > played_before) {
    notes_.push_back(
        {LiveNote::Kind::kRowsDiffer, played_before + 1, starts[played_before + 1],
         Str(again == played_before + 1 ? Str("Turn ", again, " is")
                                        : Str("Turns ", played_before + 1, " to ", again, " are"),
             " played again: the game no longer ends at turn ", played_before, ".")});
  }
  for (std::size_t i = 0; i < questions_.unanswered.size(); ++i) {
    // The script is used up before a question goes unanswered, so answers are looked for after it:
    // with 5 lines typed, the first is turn 6, and its note is labelled with turn 5 but points at
    // the row of the answer.
    const std::size_t answer = typed_before + 1 + i;
    if (answer > played) break;
    note(LiveNote::Kind::kUnanswered, answer - 1, starts[answer],
         Str(": the game now asks \"", questions_.unanswered[i],
             "\", which no typed line answers; it was answered No."));
  }
  // A game that had already ended and again plays every typed line gets no note.
  if (!presenter_.InPlay() && (played < typed_.size() || was_in_play)) {
    const std::size_t left = typed_.size() - played;
    const std::string where = played == 0
                                  ? std::string("at the opening")
                                  : Str("at turn ", played, " (", rows_[starts[played]], ")");
    notes_.push_back({LiveNote::Kind::kEndsEarlier, played, starts[played],
                      left == 0
                          ? Str("The game now ends ", where, ".")
                          : Str("The game now ends ", where, "; ",
                                Plural(left, "typed line after it is", "typed lines after it are"),
                                " not played.")});
  }
  // Stable, so notes of the same turn and kind keep the order they were added in.
  std::stable_sort(notes_.begin(), notes_.end(), [](const LiveNote& a, const LiveNote& b) {
    return a.turn != b.turn ? a.turn < b.turn : KindRank(a.kind) < KindRank(b.kind);
  });
}

}  // namespace fw
