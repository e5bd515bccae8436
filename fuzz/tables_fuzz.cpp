// Project.Tab: any bytes load without a crash; within the 65500 limits what loads is exactly the
// complete tables at the start of the file (all of it when the load succeeds), the first table
// read is the current one, and saving and loading again gives the same tables.
#include "database/action_tables.h"
#include "fuzz_check.h"

namespace {

bool SameItem(const fw::MGameCondAct& a, const fw::MGameCondAct& b) {
  return a.Code == b.Code && a.Data1 == b.Data1 && a.Data2 == b.Data2;
}

bool SameEntry(const fw::MGameTableEntry& a, const fw::MGameTableEntry& b) {
  return a.Verb == b.Verb && a.Noun == b.Noun &&
         fw::fuzz::SameRecords(a.TableEntry, b.TableEntry, SameItem);
}

bool SameTable(const fw::MGameTable& a, const fw::MGameTable& b) {
  return a.TableNumber == b.TableNumber && fw::fuzz::SameRecords(a.Table, b.Table, SameEntry);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fw::fuzz::AsText(data, size);
  fw::ActionTables loaded;
  const fw::Status status = loaded.Parse(bytes);
  FW_FUZZ_CHECK(status || !status.error().text.empty());
  fw::Id first_numbered = 0;
  for (const fw::MGameTable& t : loaded.Tables) {
    if (first_numbered == 0) first_numbered = t.TableNumber;
    FW_FUZZ_CHECK(t.Table.size() <= fw::kMaxRecords);
    for (const fw::MGameTableEntry& e : t.Table)
      FW_FUZZ_CHECK(e.TableEntry.size() <= fw::kMaxRecords);
  }
  FW_FUZZ_CHECK(loaded.CurrentTable == first_numbered);

  const std::string saved = loaded.Serialize();
  // No file this small reaches the limits, so nothing was dropped.
  if (bytes.size() < 5 * std::size_t{fw::kMaxRecords}) {
    FW_FUZZ_CHECK(bytes.substr(0, saved.size()) == saved);
    FW_FUZZ_CHECK(status.has_value() == (saved.size() == bytes.size()));
  }

  fw::ActionTables again;
  FW_FUZZ_CHECK(again.Parse(saved));
  FW_FUZZ_CHECK(fw::fuzz::SameRecords(loaded.Tables, again.Tables, SameTable));
  FW_FUZZ_CHECK(again.CurrentTable == loaded.CurrentTable);
  return 0;
}
