// Internals shared by the modules of the debug-information library.
#pragma once
#include "libst.h"

namespace asycp {

// Registers a set and gives its owner number.
uint32_t stdbg_register(STDbg *set);

// The element at index of a table (no range check).
template <typename T> T *stdbg_elem(STDbg *set, int32_t table, int32_t index) {
    return static_cast<T *>(*STDbg_TableArrayRef(set, table)) + index;
}

} // namespace asycp
