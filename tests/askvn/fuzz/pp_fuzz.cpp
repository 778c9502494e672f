// Fuzz target: a whole source pass through one of the two preprocessors
// (the first byte chooses), with every directive action except those that
// open files or end the run.  Expansions are bounded so that a short input
// cannot ask for billions of lines.
#include "cpp.h"
#include "fuzz_run.h"
#include "mpp.h"
#include "parse.h"

namespace {

MACRO_PP *(*real_mac_create)(MSG_OBJ *);
CPP_STATE *(*real_cpp_create)(ASM_CONTEXT *, MSG_OBJ *);

void nest_stop(MACRO_PP *) {}

MACRO_PP *bounded_mac_create(MSG_OBJ *msgs)
{
    MACRO_PP *mp = real_mac_create(msgs);
    mp->start_budget = 300;
    mp->nest_limit = 50;
    mp->nest_fatal = nest_stop;
    return mp;
}

CPP_STATE *bounded_cpp_create(ASM_CONTEXT *ctx, MSG_OBJ *msgs)
{
    CPP_STATE *c = real_cpp_create(ctx, msgs);
    c->push_budget = 1 << 16;
    c->include = nullptr;
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TARGET_DESC &t = askvn_fuzz::services();
    static bool ready = false;
    if (!ready) {
        mac_setup();
        cpp_setup();
        grammar_action_fn *a = parse_services.actions;
        a[ACT_DIR_INCLUDE_QUOTED] = nullptr;
        a[ACT_DIR_INCLUDE_ANGLE] = nullptr;
        a[ACT_DIR_FAIL] = nullptr;
        src_services.dir_include_quoted = nullptr;
        real_mac_create = src_services.mac_create;
        real_cpp_create = src_services.cpp_create;
        src_services.mac_create = bounded_mac_create;
        src_services.cpp_create = bounded_cpp_create;
        ready = true;
    }
    if (size == 0)
        return 0;
    const char *path = askvn_fuzz::input_file(data + 1, size - 1);
    if (!path)
        return 0;

    askvn_fuzz::Run run(t);
    ASM_CONTEXT &ctx = run.ctx;
    ctx.pp_kind = data[0] & 1;
    if (data[0] & 2)
        ctx.run_flags &= ~(uint32_t)RF_CASE;
    dstr_assign(ctx.source_name, path);
    asm_parse_source(&ctx);
    return 0;
}
