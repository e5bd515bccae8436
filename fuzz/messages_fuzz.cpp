// Project.Msg: any bytes load without a crash; what loads is exactly the complete records at the
// start of the file (all of it when the load succeeds); saving and loading again gives the same
// messages.
#include "database/messages.h"
#include "fuzz_check.h"

namespace {

bool Same(const fw::MGameMessage& a, const fw::MGameMessage& b) {
  return a.number == b.number && a.text == b.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fw::fuzz::AsText(data, size);
  fw::GameMessages loaded;
  const fw::Status status = loaded.Parse(bytes);
  const std::string saved = loaded.Serialize();
  FW_FUZZ_CHECK(bytes.substr(0, saved.size()) == saved);
  FW_FUZZ_CHECK(status.has_value() == (saved.size() == bytes.size()));
  FW_FUZZ_CHECK(status || !status.error().text.empty());

  fw::GameMessages again;
  FW_FUZZ_CHECK(again.Parse(saved));
  FW_FUZZ_CHECK(fw::fuzz::SameRecords(loaded.All(), again.All(), Same));
  return 0;
}
