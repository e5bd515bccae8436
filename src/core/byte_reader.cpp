#include "core/byte_reader.h"

namespace fw {

std::optional<std::uint8_t> ByteReader::U8() {
  if (pos_ >= bytes_.size()) return std::nullopt;
  return static_cast<std::uint8_t>(bytes_[pos_++]);
}

std::optional<std::uint16_t> ByteReader::U16() {
  if (bytes_.size() - pos_ < 2 || pos_ > bytes_.size()) return std::nullopt;
  const auto lo = static_cast<std::uint8_t>(bytes_[pos_]);
  const auto hi = static_cast<std::uint8_t>(bytes_[pos_ + 1]);
  pos_ += 2;
  return static_cast<std::uint16_t>(lo | (hi << 8));
}

std::optional<std::string> ByteReader::UntilByte(char terminator) {
  const std::size_t end = bytes_.find(terminator, pos_);
  if (end == std::string_view::npos) return std::nullopt;
  std::string text(bytes_.substr(pos_, end - pos_));
  pos_ = end + 1;
  return text;
}

std::optional<std::string> ByteReader::Bytes(std::size_t count) {
  if (bytes_.size() - pos_ < count) return std::nullopt;
  std::string text(bytes_.substr(pos_, count));
  pos_ += count;
  return text;
}

}  // namespace fw
