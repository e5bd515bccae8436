// Any text: reading it never crashes; a text it takes exports to a text that reads back into the
// same project, and that second text is stable.
#include <string>

#include "fuzz_check.h"
#include "textform/project_text.h"

namespace {

// The files' bytes, which hold all that a project keeps.
std::string Saved(const fw::Project& p) {
  return fw::SerializeSettings(p.settings) + p.messages.Serialize() + p.int_messages.Serialize() +
         p.vocabulary.Serialize() + p.locations.Serialize() + p.objects.Serialize() +
         p.tables.Serialize();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fw::Project read(".", fw::Access::kReadOnly);
  const auto files = fw::ReadProjectText(fw::fuzz::AsText(data, size), read);
  if (!files) {
    for (const fw::TextError& e : files.error()) FW_FUZZ_CHECK(e.line >= 1 && !e.message.empty());
    return 0;
  }
  const std::string text = fw::WriteProjectText(read, *files);
  fw::Project again(".", fw::Access::kReadOnly);
  const auto files_again = fw::ReadProjectText(text, again);
  FW_FUZZ_CHECK(files_again.has_value());
  FW_FUZZ_CHECK(*files_again == *files);
  FW_FUZZ_CHECK(Saved(again) == Saved(read));
  FW_FUZZ_CHECK(fw::WriteProjectText(again, *files) == text);
  return 0;
}
