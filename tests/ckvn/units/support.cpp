#include "support.h"

#include "drv.h"
#include "er.h"
#include "in.h"
#include "lx.h"
#include "mc.h"
#include "mm.h"
#include "pp.h"
#include "safer.h"
#include "t_target.h"

#include <cstring>
#include <vector>

namespace {
[[noreturn]] void throw_exit(int code) { throw CkvnExit{code}; }
std::vector<std::string> inputs;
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
    inputs.clear();
    drv_a_word = A_C | A_K | A_L | A_P | A_R | A_S | A_T | A_V;
    drv_e_word = 0;
    tgt_float_mode = 0;
    lx_significance = LX_IDENT_MAX;
    lx_init_keywords();
    sc_reset();
}

void ckvn_test_input(const std::string &text) {
    inputs.push_back(text);
    mc_push_text(inputs.back().c_str());
}
