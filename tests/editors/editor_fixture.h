#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/scratch_dir.h"
#include "database/project.h"
#include "editors/boxes.h"
#include "editors/editor_context.h"
#include "editors/script.h"

namespace fw::testing {

// A project of its own in a scratch folder, the scripted author and the trace, for driving one
// editor through a session.
class EditorTest : public ::testing::Test {
 protected:
  void TearDown() override { script.ExpectDone(); }

  void AddWord(std::string text, WordType type, Id value) {
    project.vocabulary.Append(MGameVocab{std::move(text), type, value});
  }
  void AddLocation(Id number, std::string text = "A room", std::initializer_list<Id> exits = {}) {
    MGameLocation location{number, std::move(text), {}};
    std::size_t slot = 0;
    for (Id exit : exits) location.Exits[slot++] = exit;
    project.locations.Append(std::move(location));
  }
  GameObject& AddObject(Id number, std::string name = "a thing") {
    GameObject object;
    object.Number = number;
    object.ShortName = std::move(name);
    object.Description = " ";
    EXPECT_EQ(project.objects.AddObject(object), 0);
    return *project.objects.ObjectByNumber(number);
  }
  // The number dialog, answered with this text typed.
  void TypeNumber(std::string text, Answer answer = Answer::kOk) {
    script.Dialog<TEnterNumberDlg>([text, answer](TEnterNumberDlg& f) {
      f.number.text = text;
      return answer;
    });
  }

  ScratchDir dir;
  Project project{dir.path()};
  Script script;
  TraceLines trace;
  SharedForms shared;
  EditorContext ctx{project, script, trace, script, shared};
};

}  // namespace fw::testing
