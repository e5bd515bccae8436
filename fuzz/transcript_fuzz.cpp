// The transcript reader over any bytes: it never crashes, and what it reads, written again as the
// player records it, reads back to the same transcript: the same settings, lines and typed lines.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "interpreter/transcript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read = fw::ParseTranscript(fw::fuzz::AsText(data, size));
  if (!read) return 0;
  FW_FUZZ_CHECK(read->inputs.size() <= fw::kMaxTranscriptTurns);
  const auto again = fw::ParseTranscript(fw::TranscriptText(read->settings, read->lines));
  FW_FUZZ_CHECK(again.has_value());
  FW_FUZZ_CHECK(again->has_header);
  FW_FUZZ_CHECK(again->settings == read->settings);
  FW_FUZZ_CHECK(again->lines == read->lines);
  FW_FUZZ_CHECK(again->inputs == read->inputs);
  return 0;
}
