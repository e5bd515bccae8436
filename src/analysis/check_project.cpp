#include "analysis/check_project.h"

#include <iterator>

#include "analysis/check_context.h"
#include "analysis/project_index.h"
#include "core/str.h"

namespace fw {

std::string ObjectName(const GameObject& o) {
  return Str("object ", o.Number, " (", o.ShortName, ")");
}

std::string ExitName(const ProjectIndex& index, int slot) {
  const std::string_view word = index.MovementWord(slot);
  return word.empty() ? Str("exit ", slot) : Str("exit ", slot, " (", word, ")");
}

std::vector<Finding> CheckContext::TakeFindings() {
  std::size_t total = 0;
  for (const auto& some : findings) total += some.size();
  std::vector<Finding> all = std::move(findings[0]);
  all.reserve(total);
  for (std::size_t s = 1; s < findings.size(); ++s) {
    all.insert(all.end(), std::make_move_iterator(findings[s].begin()),
               std::make_move_iterator(findings[s].end()));
    findings[s] = {};
  }
  return all;
}

std::vector<Finding> CheckProject(const Project& project) {
  const ProjectIndex index(project);
  CheckContext c{project, index, {}};
  CheckPlayable(c);
  CheckStartLocation(c);
  CheckExits(c);
  CheckObjects(c);
  CheckContainerLoops(c);
  CheckVocabulary(c);
  CheckNumbers(c);
  CheckInterpreterMessages(c);
  CheckTables(c);
  const TableReferences refs = CollectReferences(project);
  CheckReachable(c, refs);
  CheckUnused(c, refs);
  return c.TakeFindings();
}

}  // namespace fw
