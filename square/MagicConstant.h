// The magic constant of a square: what every row, column and diagonal of a magic square of
// order n with the numbers s to s + n² − 1 adds up to. Plain C++, no Qt.
#pragma once

#include <cstdint>

// n · s + n(n² − 1)/2, in 64 bits, which hold it for every order and start number that a
// square of 32-bit numbers may have.
constexpr std::int64_t MagicConstant(std::int64_t n, std::int64_t s) {
    return n * s + n * (n * n - 1) / 2;
}
