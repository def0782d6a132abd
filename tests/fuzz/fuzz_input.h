#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// A fuzz input read as the values a target needs, in order; past its end every value is 0.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : next(data), left(size) {}

  template <typename T>
  T Take() {
    T value{};
    const std::size_t taken = left < sizeof value ? left : sizeof value;
    if (taken > 0) std::memcpy(&value, next, taken);
    next += taken;
    left -= taken;
    return value;
  }

  // What is left, as text.
  std::string_view Rest() const { return {reinterpret_cast<const char*>(next), left}; }

 private:
  const std::uint8_t* next;
  std::size_t left;
};

// Stops the run where a target's promise is broken, as a sanitizer stops it at a fault.
inline void Check(bool kept) {
  if (!kept) __builtin_trap();
}
