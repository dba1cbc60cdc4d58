#pragma once
// 32-bit integer arithmetic that wraps on overflow, as the game's script integers do (two's
// complement), without the undefined behaviour of signed overflow in C++.
#include <cstdint>

namespace veska {

constexpr int32_t WrapAdd(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
constexpr int32_t WrapSub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

}  // namespace veska
