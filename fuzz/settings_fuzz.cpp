// PROJECT.MSC: three little-endian words; a short file keeps the words before the cut and fails.
#include "database/game_settings.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fw::fuzz::AsText(data, size);
  fw::GameSettings loaded;
  const fw::Status status = fw::ParseSettings(bytes, loaded);
  FW_FUZZ_CHECK(status.has_value() == (bytes.size() >= 6));
  const std::string saved = fw::SerializeSettings(loaded);
  FW_FUZZ_CHECK(saved.size() == 6);
  // The whole words read are the file's; the rest stay 0.
  const std::size_t read = std::min<std::size_t>(bytes.size() / 2, 3) * 2;
  FW_FUZZ_CHECK(saved.substr(0, read) == bytes.substr(0, read));
  FW_FUZZ_CHECK(saved.find_first_not_of('\0', read) == std::string::npos);

  fw::GameSettings again;
  FW_FUZZ_CHECK(fw::ParseSettings(saved, again));
  FW_FUZZ_CHECK(again.StartLocation == loaded.StartLocation &&
                again.MaxObjects == loaded.MaxObjects && again.MaxWeight == loaded.MaxWeight);
  return 0;
}
