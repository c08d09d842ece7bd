// Decimal text of an integer: no grouping, a leading minus sign for negative values.
#pragma once

#include <cstdint>

#include "vcl/Types.h"

inline String IntToStr(std::int64_t value) {
    return String::number(static_cast<qlonglong>(value));
}
