/*
 * Merges a project's transcripts into trees of turns, in which sessions share nodes for as long as
 * their settings, commands and kept replies agree. Load builds the nodes, RunAll replays the
 * transcripts and leaves an actual reply and a status on the nodes, and Difference, PlanBless and
 * Bless work from those. Nodes and transcripts refer to each other by index into nodes_ and
 * transcripts_, so those positions must stay as they are.
 */
#include "interpreter/transcript_tree.h"

#include <algorithm>
#include <system_error>

#include "core/file_io.h"
#include "core/file_layer.h"
#include "database/play_readiness.h"
#include "interpreter/transcript_bless.h"
#include "interpreter/transcript_check.h"
#include "interpreter/transcript_diff.h"
#include "interpreter/transcript_replay.h"

namespace fw {
namespace {

// A session's lines cut at its typed lines: the opening, then one reply per typed line.
struct Turns {
  std::vector<std::string> commands;
  std::vector<std::vector<std::string>> replies;  // the opening's first
};

// There is always one reply more than commands, and replies[i + 1] answers commands[i]. The lines
// "Hi", "> look", "A room." give the command "look" and the replies {"Hi"} and {"A room."}.
Turns SplitTurns(const std::vector<std::string>& lines) {
  Turns turns;
  turns.replies.emplace_back();
  for (const std::string& line : lines) {
    if (line.starts_with(kInputPrefix)) {
      turns.commands.push_back(line.substr(kInputPrefix.size()));
      turns.replies.emplace_back();
    } else {
      turns.replies.back().push_back(line);
    }
  }
  return turns;
}

// The kept reply is part of the key, so one command with two different replies makes two siblings.
// Seed and width are needed only at a root, as below it the parent's number already implies them.
std::string NodeKey(std::size_t parent, const ReplaySettings& settings, const std::string& command,
                    const std::vector<std::string>& kept) {
  std::string key = std::to_string(parent);
  if (parent == TurnNode::kNone) {
    key += ' ' + std::to_string(settings.seed) + ' ' + std::to_string(settings.width);
  }
  key += '\n';
  key += command;
  for (const std::string& line : kept) {
    key += '\n';
    key += line;
  }
  return key;
}

}  // namespace

TranscriptTree TranscriptTree::Load(const std::filesystem::path& project_dir) {
  TranscriptTree tree;
  tree.project_dir_ = project_dir;
  std::error_code error;
  // A project without the folder gives an empty tree, not an error entry.
  if (!std::filesystem::exists(project_dir / kTranscriptsFolder, error)) return tree;
  // Settling comes before the listing so that finished renames are seen. If it fails, the journal
  // becomes an entry with an error and loading goes on.
  if (Status settled = SettleTranscripts(SystemFileLayer(), project_dir); !settled) {
    tree.transcripts_.push_back(
        {.path = project_dir / kTranscriptsFolder / kBlessJournal,
         .name = (std::filesystem::path(kTranscriptsFolder) / kBlessJournal).generic_string(),
         .settings = {},
         .turns = {},
         .error = settled.error().text});
  }
  auto found = FindTranscripts(project_dir);
  if (!found) {
    tree.transcripts_.push_back({.path = project_dir / kTranscriptsFolder,
                                 .name = std::string(kTranscriptsFolder),
                                 .settings = {},
                                 .turns = {},
                                 .error = found.error().text});
    return tree;
  }
  for (const auto& [path, error] : *found) {
    TreeTranscript transcript{.path = path,
                              .name = path.lexically_relative(project_dir).generic_string(),
                              .settings = {},
                              .turns = {},
                              .error = error};
    // Entries with an error get no turns, so no node names them and RunAll passes them over.
    if (!error.empty()) {
      tree.transcripts_.push_back(std::move(transcript));
      continue;
    }
    auto parsed = ReadTranscriptFile(path);
    if (!parsed) {
      transcript.error = parsed.error().text;
      tree.transcripts_.push_back(std::move(transcript));
      continue;
    }
    transcript.settings = parsed->settings;
    tree.Add(std::move(transcript), *parsed);
  }
  return tree;
}

void TranscriptTree::Add(TreeTranscript transcript, const Transcript& parsed) {
  // The index this transcript will have once it is pushed at the end; nothing may be pushed to
  // transcripts_ in between.
  const std::size_t number = transcripts_.size();
  Turns turns = SplitTurns(parsed.lines);
  std::size_t node = Child(TurnNode::kNone, transcript.settings, {}, std::move(turns.replies[0]));
  transcript.turns.push_back(node);
  for (std::size_t i = 0; i < turns.commands.size(); ++i) {
    node = Child(node, transcript.settings, std::move(turns.commands[i]),
                 std::move(turns.replies[i + 1]));
    transcript.turns.push_back(node);
  }
  for (std::size_t turn : transcript.turns) nodes_[turn].transcripts.push_back(number);
  transcripts_.push_back(std::move(transcript));
}

std::size_t TranscriptTree::Child(std::size_t parent, const ReplaySettings& settings,
                                  std::string command, std::vector<std::string> kept) {
  // The size is taken before the node is added, so it is the new node's index. When the key is
  // already there, the existing node is shared and the arguments are dropped.
  auto [it, added] = index_.try_emplace(NodeKey(parent, settings, command, kept), nodes_.size());
  if (!added) return it->second;
  TurnNode& node = nodes_.emplace_back();
  node.command = std::move(command);
  node.kept = std::move(kept);
  node.parent = parent;
  if (parent == TurnNode::kNone) {
    roots_.push_back(it->second);
  } else {
    nodes_[parent].children.push_back(it->second);
  }
  return it->second;
}

// Undoes SplitTurns along one transcript's path; a root is the opening, so it gets no typed line.
std::vector<std::string> TranscriptTree::KeptLines(const TreeTranscript& transcript) const {
  std::vector<std::string> lines;
  for (std::size_t turn : transcript.turns) {
    const TurnNode& node = nodes_[turn];
    if (node.parent != TurnNode::kNone) lines.push_back(std::string(kInputPrefix) + node.command);
    lines.insert(lines.end(), node.kept.begin(), node.kept.end());
  }
  return lines;
}

void TranscriptTree::RunAll(Project& project, PlayObserver* observer) {
  // Cleared before asking whether the game can be played, so no result of an earlier run outlives
  // a game that no longer can.
  for (TurnNode& node : nodes_) {
    node.status = TurnStatus::kNotRun;
    node.actual.clear();
    node.not_played = false;
  }
  if (!CanPlay(project)) return;
  for (const TreeTranscript& transcript : transcripts_) {
    if (!transcript.error.empty()) continue;
    Transcript typed;
    // Starts at 1 because turn 0 is the opening, which nobody typed.
    for (std::size_t i = 1; i < transcript.turns.size(); ++i) {
      typed.inputs.push_back(nodes_[transcript.turns[i]].command);
    }
    Turns actual = SplitTurns(
        ReplayTranscript(project, typed, transcript.settings, Tracer(), nullptr, observer));
    for (std::size_t i = 0; i < transcript.turns.size(); ++i) {
      TurnNode& node = nodes_[transcript.turns[i]];
      // Transcripts that share a node have the same settings and the same commands up to it, so
      // the first replay's reply stands for them all.
      if (node.status != TurnStatus::kNotRun) continue;  // a shared turn, already run
      // A replay that stopped early has fewer replies than the transcript has turns: with 3 turns
      // and 2 replies, turn 2 was not played. It counts as differing but has no new reply.
      node.not_played = i >= actual.replies.size();
      if (!node.not_played) node.actual = std::move(actual.replies[i]);
      node.status =
          !node.not_played && node.actual == node.kept ? TurnStatus::kSame : TurnStatus::kDiffers;
    }
  }
}

std::string TranscriptTree::Difference(std::size_t node) const {
  const TurnNode& turn = nodes_[node];
  if (turn.status != TurnStatus::kDiffers) return {};
  if (turn.not_played) return "the game had ended before this turn\n";
  return UnifiedDiff(turn.kept, turn.actual, "kept");
}

// Walks the branch with a stack of its own instead of recursion. A turn that was not played is
// left out for want of a reply, yet its children are still visited.
TranscriptTree::BlessPlan TranscriptTree::PlanBless(std::size_t node, bool whole_branch) const {
  BlessPlan plan;
  std::vector<std::size_t> pending = {node};
  while (!pending.empty()) {
    const std::size_t at = pending.back();
    pending.pop_back();
    const TurnNode& turn = nodes_[at];
    if (turn.status == TurnStatus::kDiffers && !turn.not_played) plan.turns.push_back(at);
    if (whole_branch) pending.insert(pending.end(), turn.children.begin(), turn.children.end());
  }
  // Flags name each transcript once and in rising order, however many blessed turns it holds:
  // turns shared by 0 and 2, plus one of 2 alone, give {0, 2}.
  std::vector<bool> touched(transcripts_.size(), false);
  for (std::size_t at : plan.turns) {
    for (std::size_t t : nodes_[at].transcripts) touched[t] = true;
  }
  for (std::size_t t = 0; t < transcripts_.size(); ++t) {
    if (touched[t]) plan.transcripts.push_back(t);
  }
  return plan;
}

Status TranscriptTree::Bless(std::size_t node, bool whole_branch, FileLayer& files) {
  // Only a single turn is refused here; in a whole branch PlanBless leaves such turns out.
  if (!whole_branch && nodes_[node].not_played) {
    return Fail("The game had ended before this turn; there is no new reply to keep.");
  }
  const BlessPlan plan = PlanBless(node, whole_branch);
  const std::vector<std::size_t>& blessed = plan.turns;
  if (blessed.empty()) return {};

  // The new replies go into the nodes first because KeptLines builds the file texts from them; the
  // old ones are held to be put back on failure.
  std::vector<std::vector<std::string>> old_kept;
  for (std::size_t at : blessed) {
    old_kept.push_back(nodes_[at].kept);
    nodes_[at].kept = nodes_[at].actual;
  }
  std::vector<TranscriptChange> changes;
  // Each file is written whole, and every transcript sharing a blessed turn changes with it. Turns
  // not blessed keep their old reply.
  for (std::size_t t : plan.transcripts) {
    const TreeTranscript& transcript = transcripts_[t];
    changes.push_back(
        {transcript.path, TranscriptText(transcript.settings, KeptLines(transcript))});
  }
  if (Status written = ReplaceTranscripts(files, project_dir_, changes); !written) {
    // Unless the journal went in place, no file has changed, and neither has what is kept; once
    // it is, the next reading finishes what this one began.
    if (FileExists(project_dir_ / kTranscriptsFolder / kBlessJournal)) {
      for (std::size_t at : blessed) nodes_[at].status = TurnStatus::kSame;
    } else {
      for (std::size_t i = 0; i < blessed.size(); ++i) nodes_[blessed[i]].kept = old_kept[i];
    }
    // The error is returned in both cases, so a caller may get a failure while the nodes already
    // hold the new replies.
    return written;
  }
  for (std::size_t at : blessed) nodes_[at].status = TurnStatus::kSame;
  return {};
}

// Climbs from the node to its root and then reverses, so the node's own command comes last; a root
// gives an empty list.
std::vector<std::string> TranscriptTree::CommandsTo(std::size_t node) const {
  std::vector<std::string> commands;
  for (std::size_t at = node; nodes_[at].parent != TurnNode::kNone; at = nodes_[at].parent) {
    commands.push_back(nodes_[at].command);
  }
  std::reverse(commands.begin(), commands.end());
  return commands;
}

ReplaySettings TranscriptTree::SettingsOf(std::size_t node) const {
  // Add puts a transcript on each node of its path, so there is a first one. Any of them would do,
  // since sharing a node means sharing the root's seed and width.
  return transcripts_[nodes_[node].transcripts.front()].settings;
}

}  // namespace fw
