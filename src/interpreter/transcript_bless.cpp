/*
 * Replaces a set of transcripts so that an interrupted run can still be completed.
 * ReplaceTranscripts writes the new contents to temporary files, then a journal naming them, then
 * renames each over its target and removes the journal last. SettleTranscripts picks up
 * afterwards: with a journal it does the remaining renames, and once none is left it clears stray
 * temporary files. The journal is the turning point, so it must not be written before the files it
 * names.
 */
#include "interpreter/transcript_bless.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

#include "core/file_io.h"
#include "interpreter/transcript_folder.h"

namespace fw {
namespace {

constexpr std::string_view kJournalFirstLine = "fablewright bless journal\n";
constexpr std::string_view kTempMark = ".tmp-";

// The file a temporary file is written for: its name without ".tmp-XXXXXX".
std::optional<std::filesystem::path> TargetOf(const std::filesystem::path& temp) {
  const std::string name = temp.filename().string();
  // The last mark counts, so a target whose own name holds ".tmp-" is still found whole.
  const std::size_t mark = name.rfind(kTempMark);
  if (mark == std::string::npos || !IsTempFileOf(name, name.substr(0, mark))) return std::nullopt;
  return temp.parent_path() / name.substr(0, mark);
}

// One name a line, after its length in bytes, since a name may hold a line break.
std::string JournalText(const std::vector<std::filesystem::path>& temps,
                        const std::filesystem::path& folder) {
  std::string text(kJournalFirstLine);
  for (const std::filesystem::path& temp : temps) {
    const std::string name = temp.lexically_relative(folder).generic_string();
    text += std::to_string(name.size()) + ' ' + name + '\n';
  }
  return text;
}

// The temporary files the journal names, each a transcript's under the folder.
std::expected<std::vector<std::filesystem::path>, Error> ReadJournal(
    std::string_view text, const std::filesystem::path& folder) {
  if (!text.starts_with(kJournalFirstLine)) return Fail("it is not a journal of a Bless");
  text.remove_prefix(kJournalFirstLine.size());
  std::vector<std::filesystem::path> temps;
  while (!text.empty()) {
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    const std::size_t at = static_cast<std::size_t>(end - text.data());
    // For "14 a/b.tmp-123456" and its line feed, `at` is 2, the name starts at 3 and the line feed
    // stands at 17, so 2 + 2 + 14 = 18 bytes are taken off below.
    if (error != std::errc() || at + 1 + size >= text.size() || text[at] != ' ' ||
        text[at + 1 + size] != '\n') {
      return Fail("it is damaged");
    }
    const std::filesystem::path name(std::string(text.substr(at + 1, size)));
    const auto target = TargetOf(name);
    // Joining an absolute name would replace the folder, and a ".." part would climb out of it.
    // One bad name refuses the whole journal before a file is renamed.
    const bool inside = name.is_relative() &&
                        std::none_of(name.begin(), name.end(), [](auto& p) { return p == ".."; });
    if (!inside || !target || target->extension() != kTranscriptExtension) {
      return Fail("it names a file that is no transcript's");
    }
    temps.push_back(folder / name);
    text.remove_prefix(at + 2 + size);
  }
  return temps;
}

// Puts in place what the journal names, unless a live writer is still at it.
Status FinishJournal(FileLayer& files, const std::filesystem::path& journal,
                     const std::filesystem::path& folder) {
  const auto cannot = [](const std::string& why) {
    return Fail("An interrupted Bless cannot be finished: " + why);
  };
  const auto bytes = ReadWholeFile(journal);
  if (!bytes) return cannot(bytes.error().text);
  if (!bytes->has_value()) return {};
  const auto temps = ReadJournal(**bytes, folder);
  if (!temps) return cannot(temps.error().text);
  // This is success with the journal left in place: SettleTranscripts finds it there and does not
  // clear the writer's temporary files.
  if (std::any_of(temps->begin(), temps->end(), TempFileInUse)) return {};
  for (const std::filesystem::path& temp : *temps) {
    if (!FileExists(temp)) continue;  // put in place before the kill
    // ReadJournal took only names that have a target, so TargetOf gives a value here. After a
    // failure partway the journal remains, and the next run skips the files already renamed.
    if (const int err = files.Rename(temp, *TargetOf(temp)); err != 0) {
      return cannot(std::error_code(err, std::generic_category()).message());
    }
  }
  if (const int err = files.Remove(journal); err != 0) {
    return cannot(std::error_code(err, std::generic_category()).message());
  }
  return {};
}

// The temporary files of transcripts, and of the journal, that nobody writes any more.
void RemoveLeftovers(FileLayer& files, const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::recursive_directory_iterator it(
      folder, std::filesystem::directory_options::skip_permission_denied, error);
  for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    const auto target = TargetOf(it->path());
    // Kept apart from `error`, so a file whose type cannot be read is skipped without ending the
    // walk.
    std::error_code type_error;
    if (!target || !it->is_regular_file(type_error)) continue;
    if (target->extension() == kTranscriptExtension || target->filename() == kBlessJournal) {
      files.RemoveUnlessInUse(it->path());
    }
  }
}

}  // namespace

Status ReplaceTranscripts(FileLayer& files, const std::filesystem::path& project_dir,
                          const std::vector<TranscriptChange>& changes) {
  const std::filesystem::path folder = project_dir / kTranscriptsFolder;
  std::vector<PendingFile> pending;
  std::vector<std::filesystem::path> temps;
  // No target is renamed over until the journal stands. Each path must lie under the folder and
  // have the transcript extension, or ReadJournal would refuse the journal.
  for (const TranscriptChange& change : changes) {
    auto file = PendingFile::Write(files, change.path, change.bytes);
    if (!file) return std::unexpected(file.error());
    temps.push_back(file->TempPath());
    pending.push_back(std::move(*file));
  }
  const std::filesystem::path journal = folder / kBlessJournal;
  if (Status kept = WriteFileAtomic(files, journal, JournalText(temps, folder)); !kept) {
    // A journal left behind would have the next SettleTranscripts carry out a replacement that the
    // caller was told had failed.
    files.Remove(journal);
    return kept;
  }
  for (std::size_t i = 0; i < pending.size(); ++i) {
    if (Status put = pending[i].PutInPlace(changes[i].path); !put) {
      for (PendingFile& rest : pending) rest.Keep();
      return Fail(put.error().text + "; the rest of the Bless is finished at the next start");
    }
  }
  // The result can be ignored: a journal that stays names files already renamed, so FinishJournal
  // passes over them and removes it.
  files.Remove(journal);
  return {};
}

Status SettleTranscripts(FileLayer& files, const std::filesystem::path& project_dir) {
  const std::filesystem::path folder = project_dir / kTranscriptsFolder;
  if (Status finished = FinishJournal(files, folder / kBlessJournal, folder); !finished) {
    return finished;
  }
  // The files a journal names are temporary files too, so clearing them while it exists would lose
  // contents not yet in place.
  if (!FileExists(folder / kBlessJournal)) RemoveLeftovers(files, folder);
  return {};
}

}  // namespace fw
