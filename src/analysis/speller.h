#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/error.h"

class Hunspell;

namespace fw {

// The spelling language when none is set.
inline constexpr std::string_view kDefaultSpellingLanguage = "en_US";

// Where dictionaries are looked for: the folders of DICPATH (colon-separated), then the system's.
std::vector<std::filesystem::path> DictionaryFolders();

// A Hunspell dictionary (LANGUAGE.aff and LANGUAGE.dic), opened at its first use, so a program
// that never spells never waits for it. Words go in and come out as Windows-1252 bytes; answers
// are kept, so a text checked again after an edit costs a look-up per word. One speller may be
// used from several threads: a call waits for the one before.
class Speller {
 public:
  explicit Speller(std::string language = std::string(kDefaultSpellingLanguage),
                   std::vector<std::filesystem::path> folders = DictionaryFolders());
  ~Speller();
  Speller(const Speller&) = delete;
  Speller& operator=(const Speller&) = delete;

  const std::string& Language() const { return language_; }
  // Opens the dictionary if it is not open yet; the failure names the language and the folders.
  Status Open();
  // Unknown when the dictionary cannot be opened.
  bool Knows(std::string_view word);
  // The dictionary's first `most` suggestions, in the word's letter case; none for a word too
  // long to be one (its suggestions would take long and help little).
  std::vector<std::string> Suggest(std::string_view word, std::size_t most);
  // Whether Suggest has answered for the word before, so that it answers at once.
  bool HasSuggested(std::string_view word);

 private:
  Status OpenLocked();

  std::string language_;
  std::vector<std::filesystem::path> folders_;
  std::mutex mutex_;
  bool tried_ = false;
  Status opened_;
  std::unique_ptr<Hunspell> hunspell_;
  bool utf8_ = false;  // the dictionary's encoding; otherwise taken as Windows-1252's
  std::unordered_map<std::string, bool> known_;
  std::unordered_map<std::string, std::vector<std::string>> suggested_;
};

}  // namespace fw
