/*
 * Keeps rows in order over a vector of slots that is reused in a circle. Rows are addressed by
 * their position from the oldest, and Slot turns a position into a place in the vector, for
 * indexing and iterators alike. Removing rows only moves head_ or count_, so their strings stay
 * behind for push_back to overwrite, and Grow is called only when no slot is free.
 */
#pragma once

#include <compare>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/string_copy.h"

namespace fw {

// The screen's rows, oldest first, in a ring of strings that keep their buffers: once the ring
// has grown to the screen's size, a long game allocates nothing per row it prints.
class RowRing {
 public:
  // Holds a position, not a slot: after drop_front the same iterator refers to a newer row.
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string*;
    using reference = const std::string&;

    const_iterator() = default;
    const_iterator(const RowRing* ring, std::size_t pos) : ring_(ring), pos_(pos) {}

    reference operator*() const { return (*ring_)[pos_]; }
    pointer operator->() const { return &(*ring_)[pos_]; }
    reference operator[](difference_type n) const { return *(*this + n); }
    const_iterator& operator++() { return *this += 1; }
    const_iterator& operator--() { return *this -= 1; }
    const_iterator operator++(int) { return Step(*this, 1); }
    const_iterator operator--(int) { return Step(*this, -1); }
    const_iterator& operator+=(difference_type n) {
      pos_ = static_cast<std::size_t>(static_cast<difference_type>(pos_) + n);
      return *this;
    }
    const_iterator& operator-=(difference_type n) { return *this += -n; }
    friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
    friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
    friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return static_cast<difference_type>(a.pos_) - static_cast<difference_type>(b.pos_);
    }
    // The rings themselves are not compared, so both iterators must come from the same one.
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.pos_ == b.pos_;
    }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
      return a.pos_ <=> b.pos_;
    }

   private:
    static const_iterator Step(const_iterator& it, difference_type n) {
      const const_iterator before = it;
      it += n;
      return before;
    }

    const RowRing* ring_ = nullptr;
    std::size_t pos_ = 0;
  };
  using iterator = const_iterator;
  using value_type = std::string;

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // A reference to a row should not be kept across push_back, which may move the strings or
  // overwrite a freed slot.
  const std::string& operator[](std::size_t i) const { return slots_[Slot(i)]; }
  const std::string& front() const { return slots_[head_]; }
  // Needs at least one row, as count_ - 1 would wrap on an empty ring.
  const std::string& back() const { return slots_[Slot(count_ - 1)]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, count_}; }

  void push_back(std::string_view row) {
    if (count_ == slots_.size()) Grow();
    // The slot's buffer never holds the row.
    CopyInto(slots_[Slot(count_)], row);
    ++count_;
  }
  void pop_front() { drop_front(1); }
  // Removes the oldest n rows (n <= size()).
  void drop_front(std::size_t n) {
    // With 4 slots and head_ at 3, dropping 2 rows gives 3 + 2 - 4 = 1.
    head_ = Slot(n);
    count_ -= n;
  }
  // Needs a row to remove: count_ is unsigned and would wrap below zero.
  void pop_back() { --count_; }
  void clear() { count_ = 0; }

 private:
  // Full: one more slot, the oldest row first.
  void Grow();
  // One subtraction is enough as long as i is at most the number of slots, since head_ never
  // passes the last slot.
  std::size_t Slot(std::size_t i) const {
    const std::size_t slot = head_ + i;
    return slot < slots_.size() ? slot : slot - slots_.size();
  }

  std::vector<std::string> slots_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace fw
