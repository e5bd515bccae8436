/*
 * Carries text and numbers between form fields and stored records. ReadBack builds on StoredText
 * and CheckStorable on ReadBack, so an OK handler using CheckStorable refuses the same texts as a
 * later ReadBack. Failures travel as error values until a caller puts them in a message box.
 */
#include "editors/form_text.h"

#include "core/cp1252.h"
#include "core/str.h"
#include "core/whole_number.h"
#include "editors/boxes.h"

namespace fw {

std::string FormText(std::string_view cp1252) { return Cp1252ToUtf8(cp1252); }

std::expected<std::string, Error> StoredText(const TextField& field) {
  return Utf8ToCp1252(field.text);
}

std::string StoredOrEmpty(const TextField& field) { return StoredText(field).value_or(""); }

std::expected<std::string, Error> ReadBack(const TextField& field) {
  auto text = StoredText(field);
  // The length is measured after conversion, where a character is one byte: an accented e counts
  // as 1, not as its 2 bytes in UTF-8. A max_length of 0 means no limit.
  if (text && field.multi_line && field.max_length != 0 && text->size() > field.max_length) {
    return Fail(
        Str("The text is longer than the ", field.max_length, " characters the field holds."));
  }
  return text;
}

MessageBox CannotStoreBox(std::string_view field_name, const Error& why) {
  return WarningBox(field_name.empty() ? why.text : Str(field_name, ": ", why.text), "Error");
}

bool CheckStorable(Prompter& prompter, std::string_view field_name, const TextField& field) {
  const auto stored = ReadBack(field);
  if (stored) return true;
  prompter.Show(CannotStoreBox(field_name, stored.error()));
  return false;
}

std::string CutTo(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::optional<Id> AsId(std::int64_t number) {
  // Test before the cast, which would wrap: 65536 would become 0.
  if (number < 0 || number > 65535) return std::nullopt;
  return static_cast<Id>(number);
}

std::string TypedNumber(const NumberField& field) {
  const auto bytes = Utf8ToCp1252(field.text);
  return bytes ? *bytes : std::string("?");
}

std::expected<std::int32_t, Error> ConvertNumber(const NumberField& field) {
  return ParseWholeNumber(TypedNumber(field));
}

}  // namespace fw
