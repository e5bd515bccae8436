#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/error.h"
#include "core/expected.h"
#include "core/form.h"
#include "core/ids.h"
#include "core/prompter.h"

namespace fw {

// Between the forms' UTF-8 and the files' Windows-1252.

std::string FormText(std::string_view cp1252);

// The field's text as the files will hold it, or why they cannot hold it.
std::expected<std::string, Error> StoredText(const TextField& field);

// As StoredText, and empty when the files cannot hold it: for the checks and traces that go on
// with what they have.
std::string StoredOrEmpty(const TextField& field);

// As StoredText, and a multi-line field's text must also fit the field: a text that does not is
// one that cannot be read back in full.
std::expected<std::string, Error> ReadBack(const TextField& field);

// The refusal of a text the files cannot hold, naming the field when there is more than one.
MessageBox CannotStoreBox(std::string_view field_name, const Error& why);

// True when the field's text can be read back and stored; otherwise shows the refusal. For the OK
// handlers that keep a dialog open until the text can be stored.
bool CheckStorable(Prompter& prompter, std::string_view field_name, const TextField& field);

// A text cut to at most `length` characters (bytes, in Windows-1252).
std::string CutTo(std::string text, std::size_t length);
// A text filled out with blanks to at least `width` characters, for the fixed-pitch listings.
std::string Padded(std::string text, std::size_t width);

// The field's text converted as a whole number, for the uses that convert rather than take the
// spin field's value; the error names the text.
std::expected<std::int32_t, Error> ConvertNumber(const NumberField& field);

// A typed number as an identifier; none outside 0 to 65535, which no record can have.
std::optional<Id> AsId(std::int64_t number);

// The field's text as typed, in Windows-1252, for the captions that quote it.
std::string TypedNumber(const NumberField& field);

}  // namespace fw
