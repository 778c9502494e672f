// Floating-constant symbols: one entry per distinct IEEE image, named by
// the image in hexadecimal, written once per file.
#include <cstdio>
#include <cstring>

#include "declsup.h"
#include "t_types.h"
#include "tree.h"

// Keeps each floating constant as a symbol named by its bit pattern in hex, so equal images share
// an entry while 0.0 and -0.0 stay apart. The value is encoded here, sy_float_named finds or
// creates the entry, and sy_float_value decodes the value from the name alone.
SYMENT* sy_float_constant(double value, uint32_t tw) {
  char name[17];
  if (tw_basic(tw) == BT_FLOAT) {
    float f = static_cast<float>(value);
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    // Zero padding fixes the length at eight digits: 1.0f gives 3f800000.
    std::snprintf(name, sizeof name, "%08x", bits);
  } else {
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    std::snprintf(name, sizeof name, "%08x%08x", static_cast<uint32_t>(bits >> 32),
                  static_cast<uint32_t>(bits));
  }
  return sy_float_named(name, tw);
}

SYMENT* sy_float_named(const char* name, uint32_t tw) {
  if (fe_const_in_code) tw |= TW_CONST;
  SYMENT* first = sy_lookup(name);
  SYMENT* e = nullptr;
  if (first->se_kind == SK_NEW && !(first->se_next && first->se_next->se_name == first->se_name)) {
    e = first;
    sy_store_kind(e, SK_FLOAT);
    sy_store_level(e, 0);
    e->se_class = SC_TENTATIVE;
  } else {
    // Symbols of one name are adjacent and compared by pointer, so the walk ends at the first
    // different name.
    for (SYMENT* s = first; s && s->se_name == first->se_name; s = s->se_next)
      if (s->se_kind == SK_FLOAT) {
        e = s;
        break;
      }
    if (!e) {
      e = sy_new_shadow(first, 0, SK_FLOAT);
      e->se_class = SC_TENTATIVE;
    }
  }
  e->se_type.td_type = tw;
  e->se_type.td_mem = tgt_default_memory(e);
  ty_set_class(&e->se_type, 0, e->se_type.td_mem);
  // In a static initializer a new entry stays tentative; the first use outside one labels and
  // declares it, and clearing the flag prevents a repeat.
  if ((e->se_class & SC_TENTATIVE) && !fe_in_static_init) {
    e->se_class = static_cast<uint8_t>((e->se_class & ~SC_TENTATIVE) | SC_DEFINED);
    e->se_number = tif_next_data_label();
    tif_declare_symbol(e);
  }
  return e;
}

double sy_float_value(const SYMENT* f) {
  const char* n = f->se_name;
  // Length alone selects the format: eight digits are a float, otherwise high word then low word
  // of a double.
  if (std::strlen(n) == 8) {
    uint32_t bits = 0;
    std::sscanf(n, "%8x", &bits);
    float x;
    std::memcpy(&x, &bits, 4);
    return x;
  }
  uint32_t hi = 0, lo = 0;
  std::sscanf(n, "%8x%8x", &hi, &lo);
  uint64_t bits = (static_cast<uint64_t>(hi) << 32) | lo;
  double d;
  std::memcpy(&d, &bits, 8);
  return d;
}
