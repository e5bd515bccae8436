#include "web_session.h"

#include <vector>

#include "core/cp1252.h"
#include "interpreter/screen_rows.h"
#include "page_load.h"
#include "portable_random.h"

namespace fw::web {
namespace {

// The width the transcript is wrapped at: the terminal player's default, so that its check
// replays a saved transcript without options.
constexpr int kTranscriptWidth = 80;

std::unique_ptr<RandomSource> MakeRandom(std::optional<std::uint32_t> seed) {
  if (seed) return std::make_unique<PortableSeededRandom>(*seed);
  return std::make_unique<ClockRandom>();
}

}  // namespace

void TranscriptText::Line(std::string_view text) {
  text_ += Cp1252ToUtf8(text);
  text_ += '\n';
}

void TranscriptText::Input(std::string_view line) {
  text_ += "> ";
  text_ += line;
  text_ += '\n';
}

WebSession::WebSession(std::filesystem::path dir, PageHost& host, std::optional<std::uint32_t> seed)
    : dir_(std::move(dir)),
      host_(host),
      random_(MakeRandom(seed)),
      screen_(
          [this](std::string_view line) {
            std::vector<std::string> rows;
            wrap_.ForEachRow(line, [&rows](std::string_view row) { rows.emplace_back(row); });
            wrapped_rows_ += rows.size();
            return rows;
          },
          [this] { return capacity_; }) {
  transcript_screen_.emplace(kTranscriptWidth, transcript_);
}

WebSession::~WebSession() = default;

Status WebSession::Load() {
  project_ = std::make_unique<Project>(dir_, Access::kReadOnly);
  return LoadForPage(*project_);
}

// The last row goes out as it would at the next input, and only once.
const std::string& WebSession::Transcript() {
  transcript_screen_->ShowLastRow();
  return transcript_.Text();
}

void WebSession::SetMetrics(const AdvanceWrap::Advances& advances, float width, int rows) {
  wrap_ = AdvanceWrap(advances, width);
  capacity_ = rows;
}

void WebSession::Open() {
  transcript_.Clear();
  transcript_screen_.emplace(kTranscriptWidth, transcript_);
  game_ = std::make_unique<Game>(*project_, *this, *this, *random_);
  game_->Open();
}

TurnEnd WebSession::Turn(std::string_view typed) {
  // The field holds capitals; a line handed over as typed gets them here.
  auto field = Utf8ToCp1252(typed);
  if (!game_ || !field || field->empty()) return TurnEnd::kIgnored;
  for (char& c : *field) c = Cp1252Capital(c);
  transcript_screen_->ShowLastRow();
  transcript_.Input(typed);
  const TurnEnd end = game_->Edit1KeyUp(kEnterKey, *field);
  if (end == TurnEnd::kClose) {
    transcript_screen_->ShowLastRow();
    game_.reset();
  }
  return end;
}

// Each row the screen appends gets the next serial; rows scrolled off the top take theirs away,
// and an open row that a text continues goes and comes back as a new row.
void WebSession::AddText(std::string_view text, bool ends_line) {
  transcript_screen_->AddText(text, ends_line);
  const bool marker = text == ScreenRows::kNewlineMarker;
  const bool continues = !marker && !screen_.LineComplete() && !serials_.empty();
  wrapped_rows_ = 0;
  screen_.AddText(text, ends_line);
  if (continues) serials_.pop_back();
  const std::size_t added = marker ? 1 : wrapped_rows_;
  for (std::size_t i = 0; i < added; ++i) serials_.push_back(next_serial_++);
  while (serials_.size() > screen_.Rows().size()) serials_.pop_front();
}

void WebSession::Cls() {
  transcript_screen_->Cls();
  screen_.Cls();
  serials_.clear();
}

void WebSession::SetLineComplete(bool complete) {
  transcript_screen_->SetLineComplete(complete);
  screen_.SetLineComplete(complete);
}

void WebSession::TranscriptBox(std::string_view text) {
  transcript_screen_->ShowLastRow();
  ForEachLine(text, [this](std::string_view line) { transcript_.Line(line); });
}

bool WebSession::AskYesNo(std::string_view title, std::string_view text) {
  TranscriptBox(text);
  const bool yes = host_.AskYesNo(Cp1252ToUtf8(title), Cp1252ToUtf8(text));
  transcript_.Input(yes ? "y" : "n");
  return yes;
}

void WebSession::ShowKeyBox(std::string_view title, std::string_view text) {
  TranscriptBox(text);
  host_.ShowKeyBox(Cp1252ToUtf8(title), Cp1252ToUtf8(text));
  transcript_.Input("");
}

std::expected<std::string, Error> FieldCapitals(std::string_view typed) {
  auto bytes = Utf8ToCp1252(typed);
  if (!bytes) return std::unexpected(bytes.error());
  for (char& c : *bytes) c = Cp1252Capital(c);
  return Cp1252ToUtf8(*bytes);
}

}  // namespace fw::web
