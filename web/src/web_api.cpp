// The page's way into the game: C functions the page's script calls, and the page's boxes and
// sound that the game calls back. A box waits for the player's click while the turn is paused
// (the module is built with Asyncify), so the game runs its turn to the end as in the play window.
#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "web_session.h"

EM_ASYNC_JS(int, fw_js_ask, (const char* title, const char* text),
            { return await Module.fwPage.ask(UTF8ToString(title), UTF8ToString(text)); });

EM_ASYNC_JS(void, fw_js_key, (const char* title, const char* text),
            { await Module.fwPage.key(UTF8ToString(title), UTF8ToString(text)); });

EM_JS(void, fw_js_beep, (), { Module.fwPage.beep(); });

namespace {

class Page final : public fw::web::PageHost {
 public:
  bool AskYesNo(const std::string& title, const std::string& text) override {
    return fw_js_ask(title.c_str(), text.c_str()) != 0;
  }
  void ShowKeyBox(const std::string& title, const std::string& text) override {
    fw_js_key(title.c_str(), text.c_str());
  }
  void Beep() override { fw_js_beep(); }
};

Page page;
std::unique_ptr<fw::web::WebSession> session;
fw::web::PageMeasure::Advances advances{};
std::string answer;          // the text the last call hands back; the script copies it at once
fw::RowDiff::Update update;  // the last redraw's, as fw_take_rows took it

const char* Answer(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

// A seed from the page: 0 to 4294967295, as --seed takes it; anything else (-1) takes one from
// the clock.
std::optional<std::uint32_t> SeedOf(double seed) {
  if (!(seed >= 0 && seed <= 4294967295.0)) return std::nullopt;
  return static_cast<std::uint32_t>(seed);
}

// Splits the page's lines, given joined by LF: `count` of them, so that an empty last one stays.
std::vector<std::string> LinesOf(std::string_view joined, int count) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (int i = 0; i < count; ++i) {
    const std::size_t end = joined.find('\n', start);
    lines.emplace_back(start < joined.size() ? joined.substr(start, end - start) : "");
    start = end == std::string_view::npos ? joined.size() : end + 1;
  }
  return lines;
}

}  // namespace

extern "C" {

// Reads the project in `dir`; nullptr when it loaded, else the error. A seed outside 0 to
// 4294967295 plays the time of day's chances, as the play window does.
EMSCRIPTEN_KEEPALIVE const char* fw_load(const char* dir, double seed) {
  session = std::make_unique<fw::web::WebSession>(dir, page, SeedOf(seed));
  const fw::Status loaded = session->Load();
  if (loaded) return nullptr;
  session.reset();
  return Answer(fw::Cp1252ToUtf8(loaded.error().text));
}

EMSCRIPTEN_KEEPALIVE void fw_advance(int byte, double width) {
  if (byte >= 0 && byte < 256) advances[static_cast<std::size_t>(byte)] = width;
}

EMSCRIPTEN_KEEPALIVE void fw_metrics(double width, int rows) {
  if (session) session->SetMetrics(advances, width, rows);
}

EMSCRIPTEN_KEEPALIVE void fw_open() {
  if (session) session->Open();
}

// The chances of the next opening on, as fw_load takes a seed.
EMSCRIPTEN_KEEPALIVE void fw_reseed(double seed) {
  if (session) session->Reseed(SeedOf(seed));
}

EMSCRIPTEN_KEEPALIVE double fw_seed() { return session ? session->Seed() : 0; }

// A new game from `seed` played with `count` lines joined by LF; 1 while the game goes on.
EMSCRIPTEN_KEEPALIVE int fw_replay(double seed, const char* lines, int count) {
  const std::optional<std::uint32_t> fixed = SeedOf(seed);
  if (!session || !fixed) return 0;
  return session->Replay(*fixed, LinesOf(lines, count)) ? 1 : 0;
}

// What the player typed and answered since the opening, joined by LF; fw_input_count lines.
EMSCRIPTEN_KEEPALIVE const char* fw_inputs() {
  std::string joined;
  if (session) {
    for (const std::string& line : session->Inputs()) {
      if (&line != session->Inputs().data()) joined += '\n';
      joined += line;
    }
  }
  return Answer(std::move(joined));
}

EMSCRIPTEN_KEEPALIVE int fw_input_count() {
  return session ? static_cast<int>(session->Inputs().size()) : 0;
}

// Enter in the input field: the TurnEnd's number, which the script names as the game does.
static_assert(static_cast<int>(fw::TurnEnd::kIgnored) == 0 &&
              static_cast<int>(fw::TurnEnd::kPlayed) == 1 &&
              static_cast<int>(fw::TurnEnd::kRestarted) == 2 &&
              static_cast<int>(fw::TurnEnd::kClose) == 3);
EMSCRIPTEN_KEEPALIVE int fw_turn(const char* typed) {
  if (!session) return 0;
  return static_cast<int>(session->Turn(typed));
}

// The page shows the scrollback's rows: every row the game printed since its start, up to
// Scrollback::kMaxRows.
EMSCRIPTEN_KEEPALIVE int fw_row_count() {
  return session ? static_cast<int>(session->ScrollbackRows().size()) : 0;
}

// `count` rows from `from` on, joined by LF (no row holds one), in one call: a width change
// brings every row anew.
EMSCRIPTEN_KEEPALIVE const char* fw_rows(int from, int count) {
  std::string joined;
  if (session) {
    const fw::RowRing& rows = session->ScrollbackRows();
    for (int i = from; i < from + count && i >= 0 && static_cast<std::size_t>(i) < rows.size();
         ++i) {
      if (i != from) joined += '\n';
      joined += rows[static_cast<std::size_t>(i)];
    }
  }
  return Answer(fw::Cp1252ToUtf8(joined));
}

// At a redraw: takes how to bring the page's rows up to the scrollback's, which fw_row_update
// then gives part by part.
EMSCRIPTEN_KEEPALIVE void fw_take_rows() {
  update = session ? session->TakeScrollbackUpdate() : fw::RowDiff::Update{};
}

// 0 the shown rows to remove from the top, 1 those to remove from the bottom after them, 2 the
// screen's last rows to append.
EMSCRIPTEN_KEEPALIVE int fw_row_update(int part) {
  const std::size_t parts[] = {update.drop_top, update.drop_bottom, update.append};
  return part >= 0 && part < 3 ? static_cast<int>(parts[part]) : 0;
}

// 0 the background, 1 the text: 0xRRGGBB.
EMSCRIPTEN_KEEPALIVE int fw_colour(int which) {
  if (!session) return 0;
  const fw::Rgb c = which == 0 ? session->Background() : session->Foreground();
  return c.red << 16 | c.green << 8 | c.blue;
}

EMSCRIPTEN_KEEPALIVE const char* fw_transcript() {
  return session ? session->Transcript().c_str() : "";
}

// The input field's text after a keystroke or paste, or nullptr and the reason in fw_refusal.
EMSCRIPTEN_KEEPALIVE const char* fw_capitals(const char* typed) {
  auto capitals = fw::web::FieldCapitals(typed);
  if (!capitals) {
    Answer(capitals.error().text);
    return nullptr;
  }
  return Answer(std::move(*capitals));
}

EMSCRIPTEN_KEEPALIVE const char* fw_refusal() { return answer.c_str(); }

}  // extern "C"
