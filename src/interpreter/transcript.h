#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/expected.h"

namespace fw {

// What a replay needs besides the typed lines to give the same output again.
struct ReplaySettings {
  std::uint32_t seed = 1;  // of the generator behind the game's chances
  int width = 80;          // characters a row holds; 0 never wraps
  bool operator==(const ReplaySettings&) const = default;
};

// A recorded session. It opens with a header of lines beginning with "#: ", the first of them
// "#: fablewright transcript", then one "#: NAME VALUE" line per setting:
//
//     #: fablewright transcript
//     #: seed 1
//     #: width 80
//
// After it, the lines beginning with "> " are what the player typed and every other line is
// output. A transcript without the header (an older one) replays with the default settings.
// Lines are UTF-8. A line's own carriage return at its end is written as a second one, since
// the reader drops one before each line feed.
//
// An output line that would be read as a typed or header line needs the escape: the header then
// holds "#: escape \", and in the session a line beginning with "\" is output, the rest taken as
// it stands. A file without that header line has no escapes, so a "\" there is output text.
//
// `lines` hold the session in one form whatever the file's: typed lines after "> ", output lines
// as OutputLine gives them (escaped where they begin with "> ", "#: " or "\").
struct Transcript {
  ReplaySettings settings;
  bool has_header = false;
  std::vector<std::string> lines;   // the session, without the header
  std::vector<std::string> inputs;  // the typed lines, without their "> "
};

inline constexpr std::string_view kInputPrefix = "> ";
inline constexpr std::string_view kHeaderPrefix = "#: ";
inline constexpr std::string_view kHeaderFirstLine = "#: fablewright transcript";
inline constexpr std::string_view kEscapeHeaderLine = "#: escape \\";
inline constexpr char kEscape = '\\';
// A game never takes more input lines than a collection has records; a file beyond these bounds
// is not a transcript of this program.
inline constexpr std::size_t kMaxTranscriptTurns = 65500;
inline constexpr std::size_t kMaxTranscriptBytes = std::size_t{64} << 20;

// Whether an output line (UTF-8) is held with the escape before it.
bool OutputNeedsEscape(std::string_view utf8);
// An output line (UTF-8) as a transcript's lines hold it.
std::string OutputLine(std::string_view utf8);

// What comes before the session: the settings, and where the session's lines begin.
struct TranscriptHead {
  ReplaySettings settings;
  bool has_header = false;
  bool escaped = false;  // the header holds the escape line
  std::size_t body = 0;  // the offset of the first line after the header
};

// Reads the header; fails on a text that is not UTF-8, a header line it does not know, or a file
// larger than the bound.
std::expected<TranscriptHead, Error> ParseTranscriptHead(std::string_view text);

// The session's lines one at a time, in the form of Transcript::lines, without copying the text
// they come from (only a line that gains an escape is built).
class TranscriptBody {
 public:
  TranscriptBody(std::string_view text, const TranscriptHead& head)
      : rest_(text.substr(head.body)), escaped_(head.escaped) {}
  // The next line, valid until the next call; false at the end.
  bool Next(std::string_view& line);

 private:
  std::string_view rest_;
  bool escaped_;
  std::string held_;
};

// Lines end at a line feed (a CR before it is dropped); a last line without one still counts.
// Fails as ParseTranscriptHead does, or on more typed lines than the bound.
std::expected<Transcript, Error> ParseTranscript(std::string_view text);

// The header's lines, each ended by a line feed; with the escape line when asked.
std::string TranscriptHeader(const ReplaySettings& settings, bool escaped = false);

// The whole file: the header, then every line ended by a line feed. The escape is declared when a
// line needs it, so a session that needs none keeps the plain form, or always when asked (as a
// recording does, which cannot know beforehand).
std::string TranscriptText(const ReplaySettings& settings, const std::vector<std::string>& lines,
                           bool always_escaped = false);

// Appends one line of `lines` as the file holds it, with its line feed; `escaped` as the header
// says.
void AppendTranscriptLine(std::string& text, std::string_view line, bool escaped);

}  // namespace fw
