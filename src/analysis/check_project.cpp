/*
 * Runs the checks one after another over one index of the project, then hands back their findings
 * grouped by severity, or as one vector through CheckProject. The checks share a single context,
 * so the order of the calls decides the order of findings within a severity.
 */
#include "analysis/check_project.h"

#include <utility>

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

FindingGroups CheckProjectBySeverity(const Project& project) {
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
  // A member of a local is not moved implicitly on return, so without std::move the groups would
  // be copied.
  return std::move(c.findings);
}

std::vector<Finding> CheckProject(const Project& project) {
  return CheckProjectBySeverity(project).Flatten();
}

}  // namespace fw
