// An open-addressing hash table keyed by packed positions (Position::key),
// with a value per key. Kept by a solver across deals; clear() keeps a small
// table's memory and gives a large one's back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zelora::solve {

template <class Value>
class KeyTable {
 public:
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};  // no position packs to this

  KeyTable() { reset(kInitial); }

  // The value for `key`, inserted default-constructed if new; `fresh` tells which.
  Value& at(std::uint64_t key, bool& fresh) {
    if (2 * (size_ + 1) > slots_.size()) grow();
    std::size_t i = slotOf(key);
    fresh = slots_[i].key != key;
    if (fresh) {
      slots_[i].key = key;
      slots_[i].value = Value{};
      ++size_;
    }
    return slots_[i].value;
  }
  // True if `key` was not there yet.
  bool insert(std::uint64_t key) {
    bool fresh;
    at(key, fresh);
    return fresh;
  }
  const Value* find(std::uint64_t key) const {
    const std::size_t i = slotOf(key);
    return slots_[i].key == key ? &slots_[i].value : nullptr;
  }
  std::size_t size() const { return size_; }

  void clear() {
    if (slots_.size() > kKeep) {
      reset(kInitial);
    } else {
      for (Slot& s : slots_) s.key = kEmpty;
      size_ = 0;
    }
  }

 private:
  struct Slot {
    std::uint64_t key;
    [[no_unique_address]] Value value;
  };
  static constexpr std::size_t kInitial = std::size_t{1} << 12;
  static constexpr std::size_t kKeep = std::size_t{1} << 16;

  static std::uint64_t mix(std::uint64_t k) {  // splitmix64's finaliser
    k ^= k >> 30;
    k *= 0xbf58476d1ce4e5b9ULL;
    k ^= k >> 27;
    k *= 0x94d049bb133111ebULL;
    return k ^ (k >> 31);
  }
  std::size_t slotOf(std::uint64_t key) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = mix(key) & mask;
    while (slots_[i].key != key && slots_[i].key != kEmpty) i = (i + 1) & mask;
    return i;
  }
  void reset(std::size_t n) {
    std::vector<Slot>(n, Slot{kEmpty, Value{}}).swap(slots_);
    size_ = 0;
  }
  void grow() {
    std::vector<Slot> old(slots_.size() * 2, Slot{kEmpty, Value{}});
    old.swap(slots_);
    size_ = 0;
    for (const Slot& s : old)
      if (s.key != kEmpty) {
        bool fresh;
        at(s.key, fresh) = s.value;
      }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

// The keys alone, for a search that only needs to know what it has seen.
struct Seen {};
using KeySet = KeyTable<Seen>;

}  // namespace zelora::solve
