#include "page_load.h"

#include <string>

#include "database/play_readiness.h"

namespace fw::web {
namespace {

// Keeps the first box a load shows; nobody is there to answer it.
class FirstBox final : public Prompter {
 public:
  Answer Show(const MessageBox& box) override {
    if (text.empty()) text = box.caption + ": " + box.text;
    return box.buttons == Buttons::kYesNo ? Answer::kNo : Answer::kOk;
  }
  std::string text;
};

}  // namespace

Status LoadForPage(Project& project) {
  FirstBox boxes;
  for (ProjectFile file : kPageFiles) {
    if (const Status loaded = project.Load(file, boxes); !loaded) return loaded;
    if (!boxes.text.empty()) return Fail(std::string(FileName(file)) + ": " + boxes.text);
  }
  if (!CanPlay(project)) return Fail(std::string(kCannotPlayText));
  return {};
}

}  // namespace fw::web
