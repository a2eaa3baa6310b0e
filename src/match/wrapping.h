// 32-bit arithmetic on abilities that wraps instead of overflowing, shared by the engine and the
// quick result. Internal to match.
#pragma once

#include <cstdint>

// Abilities are unsigned, but the match arithmetic is signed 32-bit unless a rule says
// otherwise. These give the bits of two's-complement arithmetic, so no roster value can make
// a sum undefined.
namespace wrapping {
inline std::int32_t S(std::uint32_t v) { return static_cast<std::int32_t>(v); }
inline std::uint32_t U(std::int32_t v) { return static_cast<std::uint32_t>(v); }
inline std::int32_t Add(std::int32_t a, std::int32_t b) { return S(U(a) + U(b)); }
inline std::int32_t Sub(std::int32_t a, std::int32_t b) { return S(U(a) - U(b)); }
inline std::int32_t Mul(std::int32_t a, std::int32_t b) { return S(U(a) * U(b)); }
}  // namespace wrapping
