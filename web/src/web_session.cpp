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

// The new measure is in place before the old one goes.
void WebSession::SetMetrics(const PageMeasure::Advances& advances, double width, int rows) {
  auto measure = std::make_unique<PageMeasure>(advances, width);
  if (play_) play_->SetMeasure(*measure);
  measure_ = std::move(measure);
  capacity_ = rows;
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
  play_->Open();
}

TurnEnd WebSession::Turn(std::string_view typed) {
  // The field holds capitals; a line handed over as typed gets them here.
  const std::expected<std::string, Error> field = FieldText(typed);
  if (!play_ || !play_->InPlay() || !field || field->empty()) return TurnEnd::kIgnored;
  transcript_.Typed(typed);
  const TurnEnd end = play_->Turn(*field);
  // The game is over: its last row is final.
  if (end == TurnEnd::kClose) transcript_.Lines();
  return end;
}

void WebSession::TextPrinted(std::string_view text, bool ends_line) {
  transcript_.Printed(text, ends_line);
}

void WebSession::Cleared() {
  diff_.Cleared();
  transcript_.Cleared();
}

bool WebSession::AskYesNo(std::string_view title, std::string_view text) {
  transcript_.Box(text);
  const bool yes = host_.AskYesNo(Cp1252ToUtf8(title), Cp1252ToUtf8(text));
  transcript_.Answered(yes ? "y" : "n");
  return yes;
}

void WebSession::ShowKeyBox(std::string_view title, std::string_view text) {
  transcript_.Box(text);
  host_.ShowKeyBox(Cp1252ToUtf8(title), Cp1252ToUtf8(text));
  transcript_.Answered("");
}

std::expected<std::string, Error> FieldCapitals(std::string_view typed) {
  const std::expected<std::string, Error> field = FieldText(typed);
  if (!field) return std::unexpected(field.error());
  return Cp1252ToUtf8(*field);
}

}  // namespace fw::web
