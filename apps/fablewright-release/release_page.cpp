#include "release_page.h"

#include <array>
#include <utility>
#include <vector>

#include "core/file_io.h"
#include "core/markup_text.h"
#include "database/kept_files.h"
#include "database/project.h"
#include "page_load.h"
#include "sha256.h"
#include "web_assets.h"

namespace fw::release {
namespace {

namespace fs = std::filesystem;

std::string Base64(std::string_view bytes) {
  static constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    const auto c = static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[a >> 2];
    out += kDigits[(a & 3) << 4 | b >> 4];
    out += kDigits[(b & 15) << 2 | c >> 6];
    out += kDigits[c & 63];
  }
  if (i + 1 == bytes.size()) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    out += kDigits[a >> 2];
    out += kDigits[(a & 3) << 4];
    out += "==";
  } else if (i + 2 == bytes.size()) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    out += kDigits[a >> 2];
    out += kDigits[(a & 3) << 4 | b >> 4];
    out += kDigits[(b & 15) << 2];
    out += '=';
  }
  return out;
}

std::string HashSource(std::string_view text) {
  const std::array<std::uint8_t, 32> digest = Sha256(text);
  return "'sha256-" + Base64({reinterpret_cast<const char*>(digest.data()), digest.size()}) + "'";
}

// Nothing may leave the page or come into it: no network, no frames, no forms. Only the page's
// own script and style run, named by their hashes, and the script may compile the WebAssembly it
// carries. Nothing a game's text could smuggle in has the hash.
std::string Policy(std::string_view script, std::string_view style) {
  return "default-src 'none'; script-src " + HashSource(script) +
         " 'wasm-unsafe-eval'; style-src " + HashSource(style) +
         "; base-uri 'none'; form-action 'none'";
}

// The game's data as the page stores what the player did under it: its files' SHA-256, in hex.
std::string Digest(std::string_view files) {
  static constexpr std::string_view kHex = "0123456789abcdef";
  std::string out;
  for (const std::uint8_t byte : Sha256(files)) {
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
  }
  return out;
}

// The game's files, each name with its bytes in base64, as the page's script reads them. The
// names are the fixed project file names and base64 has no character JSON or HTML would read.
std::expected<std::string, Error> GameFiles(const fs::path& dir) {
  std::string json = "{";
  for (ProjectFile file : web::kPageFiles) {
    const auto bytes = ReadWholeFile(dir / FileName(file));
    if (!bytes) return std::unexpected(bytes.error());
    if (!bytes->has_value()) continue;  // a missing file is an empty collection there too
    if (json.size() > 1) json += ',';
    json += '"';
    json += FileName(file);
    json += "\":\"";
    json += Base64(**bytes);
    json += '"';
  }
  json += '}';
  return json;
}

// Fills the template's @FW_NAME@ places in one pass, so nothing filled in is read again.
std::string Fill(std::string_view page,
                 const std::vector<std::pair<std::string_view, std::string>>& values) {
  std::string out;
  out.reserve(page.size() + 1024 * 1024);
  std::size_t pos = 0;
  while (true) {
    const std::size_t at = page.find("@FW_", pos);
    if (at == std::string_view::npos) break;
    const std::size_t end = page.find('@', at + 1);
    if (end == std::string_view::npos) break;
    const std::string_view name = page.substr(at, end + 1 - at);
    out.append(page.substr(pos, at - pos));
    bool known = false;
    for (const auto& [key, value] : values) {
      if (key != name) continue;
      out += value;
      known = true;
    }
    if (!known) out.append(name);
    pos = end + 1;
  }
  out.append(page.substr(pos));
  return out;
}

}  // namespace

std::expected<std::string, Error> MakeReleasePage(const fs::path& dir,
                                                  const ReleaseOptions& options) {
  if (!HasWebPlayer()) {
    return Fail("this Fablewright was built without its web player, which needs Emscripten");
  }
  Project project(dir, Access::kReadOnly);
  if (const Status loaded = web::LoadForPage(project); !loaded) {
    return std::unexpected(loaded.error());
  }
  auto files = GameFiles(dir);
  if (!files) return std::unexpected(files.error());
  const WebAssets assets = BuiltWebAssets();
  std::string script(assets.module_script);
  script += '\n';
  script += assets.script;
  return Fill(assets.page, {{"@FW_CSP@", Policy(script, assets.style)},
                            {"@FW_TITLE@", MarkupText(options.title)},
                            {"@FW_AUTHOR@", MarkupText(options.author)},
                            {"@FW_BLURB@", MarkupText(options.blurb)},
                            {"@FW_DIGEST@", Digest(*files)},
                            {"@FW_STYLE@", std::string(assets.style)},
                            {"@FW_WASM@", Base64(assets.module)},
                            {"@FW_GAME@", std::move(*files)},
                            {"@FW_SCRIPT@", std::move(script)}});
}

Status RefusedPageTarget(const fs::path& dir, const fs::path& out) {
  if (const auto kept = KeptFileAt(out, dir)) {
    return Fail("the page would overwrite the project's " + *kept);
  }
  return {};
}

Status WriteReleasePage(const fs::path& dir, const fs::path& out, const ReleaseOptions& options) {
  if (const Status refused = RefusedPageTarget(dir, out); !refused) return refused;
  auto page = MakeReleasePage(dir, options);
  if (!page) return std::unexpected(page.error());
  return WriteOutputFile(out, *page);
}

}  // namespace fw::release
