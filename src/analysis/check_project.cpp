#include "analysis/check_project.h"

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

std::vector<Finding> CheckProject(const Project& project) {
  const ProjectIndex index(project);
  std::vector<Finding> findings;
  CheckContext c{project, index, findings};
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
  SortBySeverity(findings);
  return findings;
}

}  // namespace fw
