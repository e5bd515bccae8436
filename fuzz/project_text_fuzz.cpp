// The project text: any project files (the input cut at "\n@@\n" into PROJECT.MSC, vocabulary,
// messages, internal messages, locations, objects and tables; files past the last part are
// missing) give a text that imports without error into the same collections, so that every file
// saves to the same bytes, and exporting the import gives the same text.
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "textform/project_io.h"

namespace {

std::string Saved(const fw::Project& p, fw::ProjectFile file) {
  switch (file) {
    case fw::ProjectFile::kSettings:
      return fw::SerializeSettings(p.settings);
    case fw::ProjectFile::kMessages:
      return p.messages.Serialize();
    case fw::ProjectFile::kIntMessages:
      return p.int_messages.Serialize();
    case fw::ProjectFile::kVocabulary:
      return p.vocabulary.Serialize();
    case fw::ProjectFile::kLocations:
      return p.locations.Serialize();
    case fw::ProjectFile::kObjects:
      return p.objects.Serialize();
    case fw::ProjectFile::kTables:
      return p.tables.Serialize();
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes = fw::fuzz::AsText(data, size);
  fw::Project loaded(".", fw::Access::kReadOnly);
  fw::FileSet files{};
  std::vector<std::string> reports;
  for (const fw::Section& s : fw::kSections) {
    if (bytes.data() == nullptr) break;
    const std::size_t cut = bytes.find("\n@@\n");
    // What loads before a failure is kept, and that is what the text must carry.
    (void)fw::ParseProjectFile(loaded, s.file, bytes.substr(0, cut), reports);
    files[static_cast<std::size_t>(s.file)] = true;
    bytes = cut == std::string_view::npos ? std::string_view() : bytes.substr(cut + 4);
  }
  const std::string text = fw::WriteProjectText(loaded, files);

  fw::Project imported(".", fw::Access::kReadOnly);
  const auto read = fw::ReadProjectText(text, imported);
  if (!read) {
    for (const fw::TextError& e : read.error()) {
      std::fprintf(stderr, "line %zu: %s\n", e.line, e.message.c_str());
    }
  }
  FW_FUZZ_CHECK(read.has_value());
  FW_FUZZ_CHECK(*read == files);
  for (const fw::Section& s : fw::kSections) {
    FW_FUZZ_CHECK(Saved(imported, s.file) == Saved(loaded, s.file));
  }
  FW_FUZZ_CHECK(imported.tables.CurrentTable == loaded.tables.CurrentTable);
  FW_FUZZ_CHECK(fw::WriteProjectText(imported, *read) == text);
  return 0;
}
