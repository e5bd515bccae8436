// The page's way into the game: C functions the page's script calls, and the page's boxes and
// sound that the game calls back. A box waits for the player's click while the turn is paused
// (the module is built with Asyncify), so the game runs its turn to the end as in the play window.
#include <emscripten.h>

#include <memory>
#include <optional>
#include <string>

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

}  // namespace

extern "C" {

// Reads the project in `dir`; nullptr when it loaded, else the error. seed < 0 plays the
// time of day's chances, as the play window does.
EMSCRIPTEN_KEEPALIVE const char* fw_load(const char* dir, int seed) {
  std::optional<std::uint32_t> fixed;
  if (seed >= 0) fixed = static_cast<std::uint32_t>(seed);
  session = std::make_unique<fw::web::WebSession>(dir, page, fixed);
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

// Enter in the input field: the TurnEnd's number, which the script names as the game does.
static_assert(static_cast<int>(fw::TurnEnd::kIgnored) == 0 &&
              static_cast<int>(fw::TurnEnd::kPlayed) == 1 &&
              static_cast<int>(fw::TurnEnd::kRestarted) == 2 &&
              static_cast<int>(fw::TurnEnd::kClose) == 3);
EMSCRIPTEN_KEEPALIVE int fw_turn(const char* typed) {
  if (!session) return 0;
  return static_cast<int>(session->Turn(typed));
}

EMSCRIPTEN_KEEPALIVE int fw_row_count() {
  return session ? static_cast<int>(session->Rows().size()) : 0;
}

EMSCRIPTEN_KEEPALIVE const char* fw_row(int row) {
  return Answer(fw::Cp1252ToUtf8(session->Rows()[static_cast<std::size_t>(row)]));
}

// At a redraw: takes how to bring the page's rows up to the screen's, which fw_row_update then
// gives part by part.
EMSCRIPTEN_KEEPALIVE void fw_take_rows() {
  update = session ? session->TakeRowUpdate() : fw::RowDiff::Update{};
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
