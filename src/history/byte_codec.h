#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ids.h"

namespace fw {

// The journal's compact fields: whole numbers as LEB128 (seven bits a byte, small numbers in one
// byte), texts as their length and bytes.
class FieldWriter {
 public:
  void U8(std::uint8_t v) { out_ += static_cast<char>(v); }
  void Number(std::uint64_t v) {
    while (v >= 0x80) {
      out_ += static_cast<char>((v & 0x7F) | 0x80);
      v >>= 7;
    }
    out_ += static_cast<char>(v);
  }
  // Negative numbers too, small ones in a byte.
  void Signed(std::int64_t v) {
    Number((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
  }
  void Text(std::string_view text) {
    Number(text.size());
    out_ += text;
  }
  void Fixed32(std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out_ += static_cast<char>((v >> shift) & 0xFF);
  }
  std::string& Data() { return out_; }

 private:
  std::string out_;
};

// Reads what FieldWriter wrote. A read past the end or of a value out of range answers 0 and
// leaves the reader failed; the caller reads on and asks Ok() once at the end.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

  bool Ok() const { return ok_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }
  std::size_t Remaining() const { return bytes_.size() - pos_; }

  std::uint8_t U8() {
    if (!ok_ || pos_ >= bytes_.size()) return Fail();
    return static_cast<std::uint8_t>(bytes_[pos_++]);
  }
  std::uint64_t Number() {
    std::uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const std::uint8_t byte = U8();
      v |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) return v;
    }
    return Fail();
  }
  std::int64_t Signed() {
    const std::uint64_t v = Number();
    return static_cast<std::int64_t>((v >> 1) ^ (~(v & 1) + 1));
  }
  Id ReadId() {
    const std::uint64_t v = Number();
    return v <= 0xFFFF ? static_cast<Id>(v) : static_cast<Id>(Fail());
  }
  bool Flag() {
    const std::uint8_t v = U8();
    return v <= 1 ? v == 1 : Fail() != 0;
  }
  // How many records follow, each at least `min_size` bytes: a count the rest cannot hold fails
  // here, before anything is made room for.
  std::size_t Count(std::size_t min_size = 1) {
    const std::uint64_t v = Number();
    return v <= Remaining() / min_size ? static_cast<std::size_t>(v) : Fail();
  }
  std::string Text() {
    const std::size_t size = Count();
    if (!ok_) return {};
    std::string text(bytes_.substr(pos_, size));
    pos_ += size;
    return text;
  }
  // A value read well that the caller cannot take.
  void Refuse() { Fail(); }
  std::uint32_t Fixed32() {
    std::uint32_t v = 0;
    for (int shift = 0; shift < 32; shift += 8) v |= static_cast<std::uint32_t>(U8()) << shift;
    return v;
  }

 private:
  std::uint8_t Fail() {
    ok_ = false;
    pos_ = bytes_.size();
    return 0;
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace fw
