#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/file_layer.h"

namespace fw {

// The journal of a change of many transcripts, in Transcripts/ while the change is put in place.
inline constexpr std::string_view kBlessJournal = ".bless-journal";

struct TranscriptChange {
  std::filesystem::path path;  // a file under the project's Transcripts/
  std::string bytes;
};

// Rewrites the transcripts all or none: every new file is written and flushed beside its old
// self, then the journal naming them all is put in place, then each is renamed over the old one,
// and last the journal goes. Killed before the journal is in place, the old files stay (and the
// next settling clears the new ones); after, the next settling finishes the renames. A failure
// before the journal changes nothing; one after leaves the journal to finish the rest.
Status ReplaceTranscripts(FileLayer& files, const std::filesystem::path& project_dir,
                          const std::vector<TranscriptChange>& changes);

// What a reader of Transcripts/ does first: finishes a change whose journal is there, unless a
// live writer still holds its files, and removes the temporary files a killed writer left. Fails
// with the reason when a journal cannot be read or finished; then nothing is removed.
Status SettleTranscripts(FileLayer& files, const std::filesystem::path& project_dir);

}  // namespace fw
