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

  std::optional<std::uint8_t> U8();
  std::optional<std::uint16_t> U16();
  // The bytes up to a terminator, which is consumed but not returned.
  std::optional<std::string> UntilByte(char terminator);
  std::optional<std::string> Bytes(std::size_t count);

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
