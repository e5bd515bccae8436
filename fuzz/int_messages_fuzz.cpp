// Project.Int: any bytes load without a crash into messages in ascending order with no number
// twice; saving and loading again gives the same messages, with no duplicate and no failure.
#include "database/int_messages.h"
#include "fuzz_check.h"

namespace {

bool Same(const fw::IntMessage& a, const fw::IntMessage& b) {
  return a.number == b.number && a.text == b.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fw::MGameIntMessage loaded;
  const fw::IntMessageLoad load = loaded.Parse(fw::fuzz::AsText(data, size));
  FW_FUZZ_CHECK(load.status || !load.status.error().text.empty());
  FW_FUZZ_CHECK(fw::fuzz::StrictlyAscending(loaded.All(), [](const auto& m) { return m.number; }));
  for (std::size_t i = 0; i < loaded.Count(); ++i) {
    const fw::IntMessage* message = loaded.MessageAt(i);
    FW_FUZZ_CHECK(message != nullptr);
    FW_FUZZ_CHECK(loaded.IndexOf(message->number) == i || i >= fw::kNotFound);
    FW_FUZZ_CHECK(loaded.GetMessageText(message->number) == message->text);
    FW_FUZZ_CHECK(message->text.find_first_of("\r\n") == std::string::npos);
  }
  FW_FUZZ_CHECK(loaded.MessageAt(loaded.Count()) == nullptr);

  const std::string saved = loaded.Serialize();
  fw::MGameIntMessage again;
  const fw::IntMessageLoad reload = again.Parse(saved);
  FW_FUZZ_CHECK(reload.status && reload.duplicates == 0);
  FW_FUZZ_CHECK(fw::fuzz::SameRecords(loaded.All(), again.All(), Same));
  FW_FUZZ_CHECK(again.Serialize() == saved);
  return 0;
}
