// Project.Obj: any bytes load without a crash into at most 65500 objects in ascending order with
// no number twice and every text within its limit; saving and loading again gives the same
// objects, and saving those gives the same bytes.
#include "database/objects.h"
#include "fuzz_check.h"

namespace {

bool Same(const fw::GameObject& a, const fw::GameObject& b) {
  return a.Number == b.Number && a.ShortName == b.ShortName && a.StartLoc == b.StartLoc &&
         a.Present == b.Present && a.Noun == b.Noun && a.Adjective == b.Adjective &&
         a.Weight == b.Weight && a.Value == b.Value && a.Container == b.Container &&
         a.Wearable == b.Wearable && a.Invisible == b.Invisible && a.Description == b.Description &&
         a.Location == b.Location;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fw::MGameObject loaded;
  const fw::Status status = loaded.Parse(fw::fuzz::AsText(data, size));
  FW_FUZZ_CHECK(status || !status.error().text.empty());
  FW_FUZZ_CHECK(loaded.ObjectCount() <= fw::kMaxRecords);
  FW_FUZZ_CHECK(fw::fuzz::StrictlyAscending(loaded.All(), [](const auto& o) { return o.Number; }));
  for (const fw::GameObject& o : loaded.All()) {
    FW_FUZZ_CHECK(o.ShortName.size() <= fw::kMaxShortName);
    FW_FUZZ_CHECK(o.Present.size() <= fw::kMaxPresent);
    FW_FUZZ_CHECK(o.Description.size() <= fw::kMaxDescription);
    FW_FUZZ_CHECK(o.Location == o.StartLoc);
    FW_FUZZ_CHECK(loaded.ObjectByNumber(o.Number) == &o);
  }

  const std::string saved = loaded.Serialize();
  fw::MGameObject again;
  FW_FUZZ_CHECK(again.Parse(saved));
  FW_FUZZ_CHECK(fw::fuzz::SameRecords(loaded.All(), again.All(), Same));
  FW_FUZZ_CHECK(again.Serialize() == saved);
  return 0;
}
