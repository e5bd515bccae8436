/*
 * Copies what the view readers find into strings the caller owns; a failed read leaves the
 * position where it was.
 */
#include "core/byte_reader.h"

namespace fw {

std::optional<std::string> ByteReader::UntilByte(char terminator) {
  const auto text = UntilByteView(terminator);
  if (!text) return std::nullopt;
  return std::string(*text);
}

std::optional<std::string> ByteReader::Bytes(std::size_t count) {
  const auto text = BytesView(count);
  if (!text) return std::nullopt;
  return std::string(*text);
}

}  // namespace fw
