// Version stamp: fixed-size records in the program file, found by their
// "@(#)" marker, that a release tool may fill in.
#include <cstring>

#include "asycp.h"

namespace asycp {

namespace {

// Maker's name padded to 22 bytes, then the version text padded with blanks.
const char kProductStamp[102] =
    "@(#)Korvane Tools,        Korvane v2.1.1                    "
    "                                         ";
const char kCustomerStamp[109] =
    "@(#)[Customer version stamp space]                          "
    "                                                ";
// Ten words, most significant byte first, index 9 stored first.
const unsigned char kDateBlock[40] = {
    0, 0, 0, 1,                                      // 9
    0, 0, 0, 0, 0, 0, 0, 0,                          // 8, 7
    0x3A, 0xA7, 0x14, 0x1D,                          // 6: 984028189
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 5..1
    0x3A, 0xA6, 0xC4, 0x84,                          // 0: 984007812
};

bool all_blank(const char *p, size_t n) {
    for (size_t i = 0; i < n; i++)
        if (p[i] != ' ')
            return false;
    return true;
}

} // namespace

const char *vstamp_product(int field) {
    if (field != 3)
        return nullptr;
    if (std::memcmp(kProductStamp + 26, "2000    ", 8) == 0 && all_blank(kProductStamp + 40, 61))
        return nullptr;
    return kProductStamp + 26;
}

const char *vstamp_customer(int field) {
    if (field != 3)
        return nullptr;
    if (std::memcmp(kCustomerStamp + 4, "[Customer version stamp space]", 30) == 0 &&
        all_blank(kCustomerStamp + 34, 74))
        return nullptr;
    return kCustomerStamp + 4;
}

int64_t vstamp_date(int index) {
    if (index < 0 || index > 9)
        return -1;
    const unsigned char *w = kDateBlock + 4 * (9 - index);
    return int64_t((uint32_t(w[0]) << 24) | (uint32_t(w[1]) << 16) | (uint32_t(w[2]) << 8) | w[3]);
}

} // namespace asycp
