#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/error.h"
#include "core/file_layer.h"
#include "database/project.h"
#include "interpreter/play_observer.h"
#include "interpreter/transcript.h"

namespace fw {

// How a turn's reply compares with the kept one since the last run.
enum class TurnStatus { kNotRun, kSame, kDiffers };

// One turn of one or more transcripts: the line typed and the output up to the next one. The
// first turn of every transcript, the opening, has no typed line: it is the output before the
// first.
struct TurnNode {
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::string command;  // without its "> "; empty for the opening
  std::vector<std::string> kept;
  std::vector<std::string> actual;  // as the last run gave it, when it ran
  TurnStatus status = TurnStatus::kNotRun;
  bool not_played = false;  // the last run's game ended before this turn
  std::size_t parent = kNone;
  std::vector<std::size_t> children;
  std::vector<std::size_t> transcripts;  // those that pass through this turn
};

// A transcript of the tree: its file and the turns it runs through, opening first.
struct TreeTranscript {
  std::filesystem::path path;
  std::string name;  // "Transcripts/walk.transcript"
  ReplaySettings settings;
  std::vector<std::size_t> turns;
  std::string error;  // why the file cannot be read; then it has no turns
};

// Every transcript of a project as one tree of turns: transcripts that begin with the same
// commands (played with the same settings, with the same kept replies) share those turns, so each
// branch is a different way through the game. The roots are the openings.
class TranscriptTree {
 public:
  // Reads every transcript under project_dir/Transcripts/, once a Bless that a kill interrupted
  // is finished and what it left is cleared; one that cannot be read is listed with its error.
  // A folder that does not exist gives an empty tree.
  static TranscriptTree Load(const std::filesystem::path& project_dir);

  const std::vector<TurnNode>& Nodes() const { return nodes_; }
  const std::vector<std::size_t>& Roots() const { return roots_; }
  const std::vector<TreeTranscript>& Transcripts() const { return transcripts_; }

  // Replays every readable transcript headless and marks each of its turns same or differing.
  // Nothing is run when the game cannot be played. `observer` hears every game replayed.
  void RunAll(Project& project, PlayObserver* observer = nullptr);

  // The turn's difference, as --check prints it; empty unless it differs.
  std::string Difference(std::size_t node) const;

  // What Bless would rewrite: the turns whose new replies it takes and the transcripts (by their
  // place in Transcripts()) that pass through them.
  struct BlessPlan {
    std::vector<std::size_t> turns;
    std::vector<std::size_t> transcripts;
  };
  BlessPlan PlanBless(std::size_t node, bool whole_branch) const;

  // Takes the new replies of the turn, or of every differing turn of its branch (the turn and all
  // below it), as the kept ones, and rewrites every transcript file that passes through them,
  // all or none (ReplaceTranscripts), even when killed.
  Status Bless(std::size_t node, bool whole_branch, FileLayer& files = SystemFileLayer());

  // The commands typed from the opening up to and including the turn, and the settings to replay
  // them with: what "Play to here" plays.
  std::vector<std::string> CommandsTo(std::size_t node) const;
  ReplaySettings SettingsOf(std::size_t node) const;

 private:
  void Add(TreeTranscript transcript, const Transcript& parsed);
  std::size_t Child(std::size_t parent, const ReplaySettings& settings, std::string command,
                    std::vector<std::string> kept);
  std::vector<std::string> KeptLines(const TreeTranscript& transcript) const;

  std::filesystem::path project_dir_;
  std::vector<TurnNode> nodes_;
  std::vector<std::size_t> roots_;
  std::vector<TreeTranscript> transcripts_;
  std::unordered_map<std::string, std::size_t> index_;  // parent, command and kept reply -> node
};

}  // namespace fw
