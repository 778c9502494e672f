/*
 * Brings the compiler's global state to a known start for each test and feeds it text. A test
 * calls ckvn_test_setup first, then pushes input; fatal exits become exceptions.
 */
#include "support.h"

#include "driver.h"
#include "er.h"
#include "in.h"
#include "lx.h"
#include "mc.h"
#include "mm.h"
#include "pp.h"
#include "safer.h"
#include "t_out.h"
#include "t_target.h"

#include <cstring>
#include <deque>

namespace {
[[noreturn]] void throw_exit(int code) { throw CkvnExit{code}; }
// A deque, because push_back leaves earlier strings in place and pointers into them stay valid.
std::deque<std::string> inputs; // the input reads them where they are
} // namespace

void ckvn_test_setup() {
    drv_exit_hook = throw_exit;
    er_stream = stderr;
    er_errors = er_warnings = 0;
    er_info_suppressed = 0;
    in_reset();
    mc_reset();
    pp_reset();
    if_reset();
    mm_reset_pool(MM_MODULE);
    // Follows in_reset and mc_reset, because it frees the texts that were pushed as input.
    inputs.clear();
    drv_a_word = A_C | A_K | A_L | A_P | A_R | A_S | A_T | A_V;
    drv_e_word = 0;
    tgt_float_mode = 0;
    lx_significance = LX_IDENT_MAX;
    lx_init_keywords();
    std::memset(sc_rule_on, 0, sizeof sc_rule_on); // every Safer C rule off
}

void ckvn_test_input(const std::string &text) {
    inputs.push_back(text);
    mc_push_text(inputs.back().c_str());
}

int ckvn_test_pragma(const char *name, const std::string &rest) {
    in_directive = 1;
    // The newline ends the directive's line.
    ckvn_test_input(rest + "\n");
    int taken = tpragma_target(name);
    in_directive = 0;
    return taken;
}

void ckvn_test_pragma_reset() {
    tpragma_free_stacks();
    tpragma_init();
}
