/*
 * Looks words up in a Hunspell dictionary and offers replacements for them. Calls that read or
 * fill the shared state hold one mutex throughout, and those that need the dictionary reach it
 * through OpenLocked, which loads it at the first need and remembers the outcome, failure
 * included. Words are converted to the dictionary's encoding on the way in, and suggestions back
 * to Windows-1252 on the way out. Two maps, keyed by the word's exact bytes, keep the answers as
 * long as the speller lives.
 */
#include "analysis/speller.h"

#include <hunspell.hxx>

#include <cstdlib>

#include "analysis/project_words.h"
#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/str.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSystemFolders[] = {"/usr/share/hunspell", "/usr/share/myspell",
                                          "/usr/share/myspell/dicts"};
// Longer than any word of the dictionaries; asking for suggestions there is slow and vain.
constexpr std::size_t kLongestSuggested = 30;

// One capital letter alone does not count: for "I" the suggestion "it" becomes "It", not "IT".
bool IsAllCapitals(std::string_view word) { return word.size() > 1 && CapitalWord(word) == word; }

// "Lantern" for a word that begins with a capital, "LANTERN" for one in capitals.
std::string InCaseOf(std::string_view word, std::string suggestion) {
  if (IsAllCapitals(word)) return CapitalWord(suggestion);
  if (!word.empty() && Cp1252Capital(word.front()) == word.front() && !suggestion.empty()) {
    suggestion.front() = Cp1252Capital(suggestion.front());
  }
  return suggestion;
}

std::string FolderList(const std::vector<fs::path>& folders) {
  std::string list;
  for (const fs::path& f : folders) list += Str(list.empty() ? "" : ", ", f.string());
  return list;
}

}  // namespace

std::vector<fs::path> DictionaryFolders() {
  std::vector<fs::path> folders;
  if (const char* env = std::getenv("DICPATH")) {
    std::string_view rest = env;
    while (!rest.empty()) {
      // "/a::/b" gives "/a" and "/b": the empty piece is skipped, and the last piece, with no
      // colon after it, ends at the size of what is left.
      const std::size_t colon = std::min(rest.find(':'), rest.size());
      if (colon > 0) folders.emplace_back(rest.substr(0, colon));
      rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
  }
  for (const char* f : kSystemFolders) folders.emplace_back(f);
  return folders;
}

Speller::Speller(std::string language, std::vector<fs::path> folders)
    : language_(std::move(language)), folders_(std::move(folders)) {}

// Defined here because the unique_ptr needs the complete Hunspell type, which the header only
// declares.
Speller::~Speller() = default;

Status Speller::Open() {
  std::lock_guard lock(mutex_);
  return OpenLocked();
}

// The caller must hold mutex_, which cannot be locked twice by one thread. The first folder with
// both files wins, so the order of folders_ decides.
Status Speller::OpenLocked() {
  if (tried_) return opened_;
  tried_ = true;
  for (const fs::path& folder : folders_) {
    const fs::path aff = folder / (language_ + ".aff");
    const fs::path dic = folder / (language_ + ".dic");
    if (!FileExists(aff) || !FileExists(dic)) continue;
    hunspell_ = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
    utf8_ = hunspell_->get_dict_encoding() == "UTF-8";
    return opened_ = {};
  }
  return opened_ = Fail(Str("no ", language_, " dictionary (", language_, ".aff and ", language_,
                            ".dic) in ", FolderList(folders_)));
}

bool Speller::Knows(std::string_view word) {
  std::lock_guard lock(mutex_);
  const auto kept = known_.find(std::string(word));
  if (kept != known_.end()) return kept->second;
  // Without a dictionary every word not kept yet passes as known, and that answer is not kept.
  if (!OpenLocked()) return true;
  const bool known = hunspell_->spell(utf8_ ? Cp1252ToUtf8(word) : std::string(word));
  known_.emplace(word, known);
  return known;
}

bool Speller::HasSuggested(std::string_view word) {
  std::lock_guard lock(mutex_);
  return suggested_.contains(std::string(word));
}

std::vector<std::string> Speller::Suggest(std::string_view word, std::size_t most) {
  std::lock_guard lock(mutex_);
  if (word.size() > kLongestSuggested || !OpenLocked()) return {};
  auto kept = suggested_.find(std::string(word));
  if (kept == suggested_.end()) {
    std::vector<std::string> suggestions;
    for (std::string& s : hunspell_->suggest(utf8_ ? Cp1252ToUtf8(word) : std::string(word))) {
      // A suggestion the project's texts could not hold is no help.
      auto bytes = utf8_ ? Utf8ToCp1252(s) : std::expected<std::string, Error>(std::move(s));
      if (bytes) suggestions.push_back(InCaseOf(word, std::move(*bytes)));
    }
    // The whole list is kept, not just the first `most`, so a later call may ask for more.
    kept = suggested_.emplace(word, std::move(suggestions)).first;
  }
  const std::vector<std::string>& all = kept->second;
  return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(most, all.size()))};
}

}  // namespace fw
