#pragma once

// A scripted author for the editors: one queue of what the program is expected to show (message
// boxes, dialogs, beeps), in order, each with what the author types and answers. Anything shown
// that the script did not expect, or expected differently, fails the test; so does anything the
// script expected that was never shown.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/prompter.h"
#include "core/trace_sink.h"
#include "editors/dialog_host.h"

namespace fw {

inline bool operator==(const MessageBox& a, const MessageBox& b) {
  return a.text == b.text && a.caption == b.caption && a.icon == b.icon && a.buttons == b.buttons;
}

inline std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

inline void PrintTo(const MessageBox& box, std::ostream* os) {
  *os << "box \"" << Escaped(box.text) << "\" caption \"" << box.caption << "\" icon "
      << static_cast<int>(box.icon) << " buttons " << static_cast<int>(box.buttons);
}

namespace testing {

using TraceLines = CapturedTrace;

class Script : public Prompter, public DialogHost {
 public:
  // The next thing shown is this box; the author answers it.
  void Box(MessageBox expected, Answer answer = Answer::kOk) {
    steps_.push_back(Step{Kind::kBox, std::move(expected), answer, typeid(void), {}});
  }
  // The next thing shown is a dialog of this form: `act` checks it, types into it and answers
  // the button pressed. A form whose OK handler keeps it open is shown again, to the next step.
  template <typename F>
  void Dialog(std::function<Answer(F&)> act) {
    steps_.push_back(Step{Kind::kForm, {}, Answer::kOk, typeid(F), [act](void* form) {
                            return act(*static_cast<F*>(form));
                          }});
  }
  // The next dialog, of this form, is closed with this answer as it stands.
  template <typename F>
  void Press(Answer answer) {
    Dialog<F>([answer](F&) { return answer; });
  }
  // The next box is the general error report, whatever its text; the text is kept in reported.
  void ErrorReport() {
    Box(MessageBox{"", "Error", Icon::kError, Buttons::kOk});
    steps_.back().any_text = true;
  }
  // The next thing shown is a box, whatever it says (for a test about something else than the
  // boxes); the author answers it.
  void AnyBox(Answer answer = Answer::kOk) {
    Box(MessageBox{}, answer);
    steps_.back().any_box = true;
  }
  void ExpectBeep() { steps_.push_back(Step{Kind::kBeep, {}, Answer::kOk, typeid(void), {}}); }

  void ExpectDone() {
    for (const Step& step : steps_) ADD_FAILURE() << "never shown: " << Describe(step);
    steps_.clear();
  }

  Answer Show(const MessageBox& box) override {
    Step step;
    if (!Next(Kind::kBox, typeid(void), ::testing::PrintToString(box), step)) return Answer::kOk;
    if (step.any_box) return step.answer;
    if (step.any_text) {
      reported.push_back(box.text);
      EXPECT_EQ(box, (MessageBox{box.text, step.box.caption, step.box.icon, step.box.buttons}));
    } else {
      EXPECT_EQ(box, step.box);
    }
    return step.answer;
  }
  Answer Show(TAddWordDlg& form) override { return RunForm(form); }
  Answer Show(TDelWordDlg& form) override { return RunForm(form); }
  Answer Show(TViewVcbDlg& form) override { return RunForm(form); }
  Answer Show(TClashDlg& form) override { return RunForm(form); }
  Answer Show(TSaveToEmergencyFileDlg& form) override { return RunForm(form); }
  Answer Show(TEnterNumberDlg& form) override { return RunForm(form); }
  Answer Show(TChangeLocDlg& form) override { return RunForm(form); }
  Answer Show(TChngCnctDlg& form) override { return RunForm(form); }
  Answer Show(TNewObjDlg& form) override { return RunForm(form); }
  Answer Show(TNoMoreMessagesDlg& form) override { return RunForm(form); }
  Answer Show(TNoMoreIntMsgsDlg& form) override { return RunForm(form); }
  Answer Show(TModifyMessage& form) override { return RunForm(form); }
  Answer Show(TNewEntryDlg& form) override { return RunForm(form); }
  Answer Show(TEnterEntryDlg& form) override { return RunForm(form); }
  Answer Show(TMatchDialog& form) override { return RunForm(form); }
  Answer Show(TViewInfoDlg& form) override { return RunForm(form); }
  void Beep() override {
    Step step;
    Next(Kind::kBeep, typeid(void), "a beep", step);
  }

  // Runs a dialog the way a modal window does, OK handler included; other hosts built on this
  // script forward their own forms here.
  template <typename F>
  Answer RunForm(F& form) {
    for (;;) {
      Step step;
      if (!Next(Kind::kForm, typeid(F), "dialog \"" + form.caption + "\"", step)) {
        return form.cancel_answer;
      }
      const Answer answer = step.act(&form);
      if (answer == Answer::kOk && form.on_ok && !form.on_ok()) continue;
      return answer;
    }
  }

 private:
  enum class Kind { kBox, kForm, kBeep };
  struct Step {
    Kind kind = Kind::kBox;
    MessageBox box;
    Answer answer = Answer::kOk;
    std::type_index form = typeid(void);
    std::function<Answer(void*)> act;
    bool any_text = false;
    bool any_box = false;
  };

  static std::string Describe(const Step& step) {
    if (step.kind == Kind::kBox) return ::testing::PrintToString(step.box);
    if (step.kind == Kind::kBeep) return "a beep";
    return std::string("dialog of type ") + step.form.name();
  }

  bool Next(Kind kind, std::type_index form, const std::string& shown, Step& step) {
    if (steps_.empty()) {
      ADD_FAILURE() << "unexpected: " << shown;
      return false;
    }
    step = std::move(steps_.front());
    steps_.pop_front();
    if (step.kind != kind || step.form != form) {
      ADD_FAILURE() << "expected " << Describe(step) << "\n but shown: " << shown;
      return false;
    }
    return true;
  }

  std::deque<Step> steps_;

 public:
  std::vector<std::string> reported;
};

}  // namespace testing
}  // namespace fw
