#pragma once

#include <string>
#include <vector>

#include "analysis/finding.h"
#include "analysis/project_index.h"
#include "analysis/references.h"
#include "database/project.h"

namespace fw {

// The shared state of one check: the project, its indexes and the findings so far, kept apart
// by severity so that the report, errors first, needs no sorting.
struct CheckContext {
  const Project& project;
  const ProjectIndex& index;
  FindingGroups findings;

  void Add(Severity severity, ProjectFile file, RecordRef record, std::string message) {
    findings.Group(severity).push_back({severity, file, std::move(record), std::move(message)});
  }
};

// Each looks at one part of the project; CheckProject runs them in the order of the files.
void CheckPlayable(CheckContext& c);
void CheckStartLocation(CheckContext& c);
void CheckExits(CheckContext& c);
void CheckObjects(CheckContext& c);
void CheckContainerLoops(CheckContext& c);
void CheckVocabulary(CheckContext& c);
void CheckNumbers(CheckContext& c);
void CheckInterpreterMessages(CheckContext& c);
void CheckTables(CheckContext& c);
void CheckReachable(CheckContext& c, const TableReferences& refs);
void CheckUnused(CheckContext& c, const TableReferences& refs);

// "object 5 (a brass lantern)", the name as the files hold it.
std::string ObjectName(const GameObject& object);
// "exit 3 (EAST)", or "exit 3" when no noun has that value.
std::string ExitName(const ProjectIndex& index, int slot);

}  // namespace fw
