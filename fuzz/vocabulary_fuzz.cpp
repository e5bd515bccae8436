// The vocabulary file: any bytes load without a crash into words of at most 10 characters that
// hold no blank; saving and loading again gives the same words.
#include "database/vocabulary.h"
#include "fuzz_check.h"

namespace {

bool Same(const fw::MGameVocab& a, const fw::MGameVocab& b) {
  return a.text == b.text && a.type == b.type && a.value == b.value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fw::Vocabulary loaded;
  const fw::Status status = loaded.Parse(fw::fuzz::AsText(data, size));
  FW_FUZZ_CHECK(status || !status.error().text.empty());
  for (std::size_t i = 0; i < loaded.Count(); ++i) {
    const fw::MGameVocab& word = loaded.At(i);
    FW_FUZZ_CHECK(word.text.size() <= fw::kMaxWordLength);
    FW_FUZZ_CHECK(word.text.find_first_of(" \r\n") == std::string::npos);
    FW_FUZZ_CHECK(word.type <= fw::kOther);
    FW_FUZZ_CHECK(loaded.IndexOfWord(word.text) >= i);
  }

  const std::string saved = loaded.Serialize();
  fw::Vocabulary again;
  FW_FUZZ_CHECK(again.Parse(saved));
  FW_FUZZ_CHECK(fw::fuzz::SameRecords(loaded.All(), again.All(), Same));
  FW_FUZZ_CHECK(again.Serialize() == saved);
  return 0;
}
