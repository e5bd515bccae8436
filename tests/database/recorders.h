#pragma once

#include <vector>

#include "core/prompter.h"
#include "database/project.h"

namespace fw::testing {

// Every box a load shows, each answered OK.
class RecordingPrompter : public Prompter {
 public:
  Answer Show(const MessageBox& box) override {
    shown.push_back(box);
    return Answer::kOk;
  }
  std::vector<MessageBox> shown;
};

// Every emergency notice a vocabulary save shows.
class RecordingNotifier : public EmergencyNotifier {
 public:
  void ShowEmergencyNotice(const EmergencyNotice& notice) override { notices.push_back(notice); }
  std::vector<EmergencyNotice> notices;
};

}  // namespace fw::testing
