// Fuzz target: instruction sequences through the extension tracker, the
// peephole ring and its rules, the loop workaround and the scheduler, and
// lines of an inline-assembly block through the block writer.
#include "../../units/support.h"

#include "drv.h"
#include "er.h"
#include "mm.h"
#include "t_out.h"
#include "t_pipe.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// Mnemonics that the rules look at, so that sequences meet the patterns.
const char* const common[] = {
    "lea", "ld16.w", "ld16.a", "ld.b", "ld16.bu", "ld16.h", "ld.w", "ld.a", "ld.bu", "ld.h", "ld.hu", "ld.q",
    "st16.w", "st16.b", "st16.h", "st16.a", "st.w", "st.b", "st.h", "st.a", "st.q", "st.d", "add16.a", "eq",
    "ne", "and", "jeq", "jne", "jlt", "jge", "jlt.u", "jge.u", "jz.t", "jnz.t", "j", "LABEL", "mov16", "ret16",
    "sel", "lt", "ge", "lt.u", "ge.u", "extr", "extr.u", "sh", "sha", "sh16", "sha16", "insert", "or16",
    "mul", "mul16", "mul.q", "add16", "sub16", "addi", "rsub", "rsub16", "mov.u", "movh.a", "callg", "calli",
    "and.t", "nand.t", "eqz.a", "loop", "loop16", "mov16.a", "mov", "add", "madd"};

// Input is taken from the front. Once it is used up, further reads give 0, so decoding needs no
// length checks.
struct Reader {
  const uint8_t* p;
  size_t n;
  uint8_t byte() { return n ? (--n, *p++) : 0; }
  // Big-endian: the first byte lands in bits 31 to 24. The value is built unsigned so that the
  // shifts stay defined.
  int32_t word() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | byte();
    return static_cast<int32_t>(v);
  }
};

out_instr instruction(Reader& r) {
  out_instr in;
  uint8_t m = r.byte();
  oi_clear(&in, 0);
  // First bytes 0 to 199 pick from the table above. The others build a raw number from 0 to 511,
  // the low bit of the first byte adding 256.
  in.mnemonic = m < 200 ? ph_mn(common[m % (sizeof common / sizeof *common)]) : r.byte() + (m & 1) * 256;
  int ops = r.byte() % 6;
  for (int i = 0; i < ops; ++i) {
    out_opnd& o = in.op[i];
    uint8_t k = r.byte();
    o.kind = k % 14;
    uint8_t v = r.byte();
    // Bit 7 of the kind byte asks for a full 32-bit value. Otherwise constants run from -128 to
    // 127 and the rest from 0 to 61, the register range.
    o.value = (k & 0x80) ? r.word() : (o.kind == OK_CONST ? static_cast<int8_t>(v) : v % 62);
    uint8_t f = r.byte();
    o.flags = OF_BITPOS;
    if (f & 1) o.flags |= OF_LAST;
    if (f & 2) o.flags |= OF_MARK;
    // Replaces the all-ones "no bit number" field by a real one: f = 0x2c has bit 2 set and gives
    // bit 5.
    if (f & 4) o.flags = (o.flags & ~OF_BITPOS) | ((f >> 3) & 31);
  }
  return in;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FILE* sink = std::fopen("/dev/null", "w");
  Reader r{data, size};
  // An exit raised by the tested code is a normal outcome, so the clean-up below the handler runs
  // either way.
  try {
    ckvn_test_setup();
    er_stream = sink;
    drv_output = sink;
    uint8_t mode = r.byte();
    drv_o_word = (mode & 1 ? O_Y : 0) | (mode & 2 ? O_Z : 0) | (mode & 4 ? O_T : 0);
    ckvn_test_pragma("KV112_COR10", mode & 8 ? "on" : "off");
    ckvn_test_pragma("KV113_CPU5", mode & 16 ? "on" : "off");
    ph_reset();
    tpipe_reset();
    if (mode & 32) {
      for (int& reg : inasm_scratch_reg) reg = r.byte() % 62;
      // The text ends at the first zero byte, because the writer gets a C string.
      std::string line(reinterpret_cast<const char*>(r.p), r.n);
      inasm_write_line(line.c_str());
    } else {
      for (int i = 0; i < 200 && r.n; ++i) {
        out_instr in = instruction(r);
        if (r.byte() & 1) tpipe_track_state(&in, 0, nullptr);
        else ph_append_instr(&in, "", 0, nullptr);
      }
      tpipe_ext_release();
      ph_flush();
    }
  } catch (CkvnExit&) {
  }
  ckvn_test_pragma_reset();
  mm_reset_pool(MM_FUNCTION);
  drv_output = nullptr;
  return 0;
}
