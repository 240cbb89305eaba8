#pragma once
// How many catalogue records a scale setting shows: the count at the current
// scale times the full-scale count, over the records in the file, truncated.
// The product is taken in double (118240 x 118240 does not fit 32 bits) and
// the result never passes the end of the catalogue.
#include <cstdint>

inline int32_t ShownCount(uint32_t countAtScale, uint32_t fullScaleCount, int32_t recordCount) {
    if (recordCount <= 0) return 0;
    const double shown = static_cast<double>(countAtScale) * static_cast<double>(fullScaleCount) / recordCount;
    return shown >= recordCount ? recordCount : static_cast<int32_t>(shown);
}
