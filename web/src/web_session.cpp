#include "web_session.h"

#include "core/cp1252.h"
#include "interpreter/input_rule.h"
#include "interpreter/random_source.h"
#include "interpreter/transcript.h"
#include "page_load.h"
#include "portable_random.h"

namespace fw::web {
namespace {

// A page opened without a seed takes one from the clock, so that its saved transcript replays.
std::uint32_t SeedFor(std::optional<std::uint32_t> seed) { return seed ? *seed : ClockSeed(); }

}  // namespace

WebSession::WebSession(std::filesystem::path dir, PageHost& host, std::optional<std::uint32_t> seed)
    : dir_(std::move(dir)),
      host_(host),
      seed_(SeedFor(seed)),
      random_(std::make_unique<PortableSeededRandom>(seed_)) {}

const std::string& WebSession::Transcript() {
  transcript_file_ = TranscriptText(ReplaySettings{seed_, kTranscriptWidth}, transcript_.Lines());
  return transcript_file_;
}

WebSession::~WebSession() = default;

Status WebSession::Load() {
  play_.reset();
  project_ = std::make_unique<Project>(dir_, Access::kReadOnly);
  Status loaded = LoadForPage(*project_);
  if (!loaded) return loaded;
  play_ = std::make_unique<PlayPresenter>(
      *project_, *measure_, [this] { return capacity_; }, *this, *this);
  play_->UseRandom(*random_);
  return loaded;
}

// The new measure is in place before the old one goes. The scrollback is wrapped anew only when
// its rows would change: a phone's keyboard changes the rows that fit, not the width.
void WebSession::SetMetrics(const PageMeasure::Advances& advances, double width, int rows) {
  capacity_ = rows;
  if (advances == advances_ && width == width_) return;
  advances_ = advances;
  width_ = width;
  auto measure = std::make_unique<PageMeasure>(advances, width);
  if (play_) play_->SetMeasure(*measure);
  scrollback_.SetMeasure(*measure);
  measure_ = std::move(measure);
}

// The new source is in place before the old one goes.
void WebSession::Reseed(std::optional<std::uint32_t> seed) {
  seed_ = SeedFor(seed);
  auto random = std::make_unique<PortableSeededRandom>(seed_);
  if (play_) play_->UseRandom(*random);
  random_ = std::move(random);
}

Rgb WebSession::Background() const {
  return play_ ? play_->Screen().Background() : RowScreen::kWhite;
}

Rgb WebSession::Foreground() const {
  return play_ ? play_->Screen().Foreground() : RowScreen::kBlack;
}

void WebSession::Open() {
  if (!play_) return;
  transcript_.Restart();
  scrollback_.Clear();
  inputs_.clear();
  play_->Open();
}

bool WebSession::Replay(std::uint32_t seed, const std::vector<std::string>& lines) {
  if (!play_) return false;
  Reseed(seed);
  replay_.assign(lines.begin(), lines.end());
  Open();
  while (!replay_.empty() && play_->InPlay()) {
    const std::string line = std::move(replay_.front());
    replay_.pop_front();
    if (Turn(line) == TurnEnd::kClose) break;
  }
  replay_.clear();
  return play_->InPlay();
}

TurnEnd WebSession::Turn(std::string_view typed) {
  // The field holds capitals; a line handed over as typed gets them here.
  const std::expected<std::string, Error> field = FieldText(typed);
  if (!play_ || !play_->InPlay() || !field || field->empty()) return TurnEnd::kIgnored;
  transcript_.Typed(typed);
  inputs_.emplace_back(typed);
  const TurnEnd end = play_->Turn(*field);
  // The game is over: its last row is final.
  if (end == TurnEnd::kClose) transcript_.Lines();
  return end;
}

void WebSession::TextPrinted(std::string_view text, bool ends_line) {
  transcript_.Printed(text, ends_line);
  scrollback_.Printed(text, ends_line);
}

void WebSession::Cleared() {
  diff_.Cleared();
  transcript_.Cleared();
}

std::optional<std::string> WebSession::NextReplayed() {
  if (replay_.empty()) return std::nullopt;
  std::string line = std::move(replay_.front());
  replay_.pop_front();
  return line;
}

bool WebSession::AskYesNo(std::string_view title, std::string_view text) {
  transcript_.Box(text);
  const std::optional<std::string> replayed = NextReplayed();
  const bool yes = replayed ? replayed->starts_with('y') || replayed->starts_with('Y')
                            : host_.AskYesNo(Cp1252ToUtf8(title), Cp1252ToUtf8(text));
  transcript_.Answered(yes ? "y" : "n");
  inputs_.emplace_back(yes ? "y" : "n");
  return yes;
}

void WebSession::ShowKeyBox(std::string_view title, std::string_view text) {
  transcript_.Box(text);
  if (!NextReplayed()) host_.ShowKeyBox(Cp1252ToUtf8(title), Cp1252ToUtf8(text));
  transcript_.Answered("");
  inputs_.emplace_back();
}

std::expected<std::string, Error> FieldCapitals(std::string_view typed) {
  const std::expected<std::string, Error> field = FieldText(typed);
  if (!field) return std::unexpected(field.error());
  return Cp1252ToUtf8(*field);
}

}  // namespace fw::web
