#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/prompter.h"

namespace fw {

// The building blocks of the dialog forms. A form is what a dialog shows and what the author
// typed into it, with no window behind it: the presenter fills it, the host shows it modally and
// writes the author's input back, and the form keeps its fields until somebody changes them, as
// a window that is hidden and shown again does.
//
// Texts in forms are UTF-8, as the window shows and takes them. The presenters convert them to
// and from the Windows-1252 bytes of the game's files, and refuse what the files cannot hold.

struct TextField {
  std::string text;
  bool read_only = false;
  bool enabled = true;
  std::size_t max_length = 0;  // characters; 0 for no limit
  bool upper_case = false;     // letters become capitals as they are typed
  bool multi_line = false;     // line breaks are CR LF, as the files hold them

  static TextField Limited(std::size_t length) {
    TextField f;
    f.max_length = length;
    return f;
  }
  static TextField UpperCase() {
    TextField f;
    f.upper_case = true;
    return f;
  }
  static TextField Memo(std::size_t length) {
    TextField f = Limited(length);
    f.multi_line = true;
    return f;
  }
};

// A numeric spin field: its text is whatever the author typed, digits or not.
struct NumberField {
  std::string text;
  std::int32_t minimum = 0;
  std::optional<std::int32_t> maximum;  // none: no upper limit
  int max_digits = 5;
  bool read_only = false;
  bool enabled = true;

  // The number as the spin control reads it: the minimum when the text is no whole number,
  // and kept within the limits.
  std::int64_t Value() const;
  void SetValue(std::int64_t value) { text = std::to_string(value); }

  static NumberField Spin(std::int64_t start, std::int32_t min, std::optional<std::int32_t> max) {
    NumberField f;
    f.SetValue(start);
    f.minimum = min;
    f.maximum = max;
    return f;
  }
};

struct CheckField {
  bool checked = false;
  bool enabled = true;
};

// What every dialog has besides its own fields.
struct Form {
  std::string caption;
  Buttons buttons = Buttons::kOkCancel;
  Answer default_answer = Answer::kOk;     // Enter
  Answer cancel_answer = Answer::kCancel;  // Esc, and closing the window
  // Runs when the author presses OK, before the dialog closes; answering false keeps it open
  // for correction. Presenters set it only for the uses that check the input.
  std::function<bool()> on_ok;
};

// A form lent for one use with a set-up of its own (a caption, a read-only text, an OK handler):
// when the use ends, whichever way the presenter leaves it, `put_back` returns the form to what
// its other uses expect to find.
template <typename F>
class [[nodiscard]] FormUse {
 public:
  FormUse(F& form, std::type_identity_t<std::function<void(F&)>> put_back)
      : form_(form), put_back_(std::move(put_back)) {}
  ~FormUse() { put_back_(form_); }
  FormUse(const FormUse&) = delete;
  FormUse& operator=(const FormUse&) = delete;

 private:
  F& form_;
  std::function<void(F&)> put_back_;
};

// Shows the form on the host with this OK handler, for this showing alone.
template <typename Host, typename F>
Answer ShowChecked(Host& host, F& form, std::function<bool()> on_ok) {
  form.on_ok = std::move(on_ok);
  const FormUse use(form, [](F& f) { f.on_ok = nullptr; });
  return host.Show(form);
}

}  // namespace fw
