#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

// Reads the little-endian records of the binary project files. Every read either succeeds or
// reports that the data ended, and never reads past the end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }

  // Inline: the loaders call these for every field of every record.
  std::optional<std::uint8_t> U8() {
    if (pos_ >= bytes_.size()) return std::nullopt;
    return static_cast<std::uint8_t>(bytes_[pos_++]);
  }
  std::optional<std::uint16_t> U16() {
    if (bytes_.size() - pos_ < 2) return std::nullopt;
    const auto lo = static_cast<std::uint8_t>(bytes_[pos_]);
    const auto hi = static_cast<std::uint8_t>(bytes_[pos_ + 1]);
    pos_ += 2;
    return static_cast<std::uint16_t>(lo | (hi << 8));
  }
  // The bytes up to a terminator, which is consumed but not returned.
  std::optional<std::string> UntilByte(char terminator);
  std::optional<std::string> Bytes(std::size_t count);
  // The same as views into the data, for loaders that copy only what they keep.
  std::optional<std::string_view> UntilByteView(char terminator) {
    const std::size_t end = bytes_.find(terminator, pos_);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view text = bytes_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return text;
  }
  std::optional<std::string_view> BytesView(std::size_t count) {
    if (bytes_.size() - pos_ < count) return std::nullopt;
    const std::string_view text = bytes_.substr(pos_, count);
    pos_ += count;
    return text;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

class ByteWriter {
 public:
  void U8(std::uint8_t v) { out_ += static_cast<char>(v); }
  void U16(std::uint16_t v) {
    out_ += static_cast<char>(v & 0xFF);
    out_ += static_cast<char>(v >> 8);
  }
  void Bytes(std::string_view b) { out_ += b; }
  void Reserve(std::size_t n) { out_.reserve(n); }
  std::string& Data() { return out_; }

 private:
  std::string out_;
};

}  // namespace fw
