#pragma once

#include <bit>

namespace gaspipe {

// std::bit_cast where the library has it; the compiler's builtin (GCC, clang,
// MSVC) where it does not yet, as in the library of Emscripten 3.1.
template <class To, class From>
constexpr To bitCast(const From& from) {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

}  // namespace gaspipe
