// Start-up and run state of the output layers.
#include "asm_output.h"

#include "asm.h"
#include "expr.h"
#include "linemap.h"
#include "mmi.h"
#include "msg.h"
#include "scan.h"
#include "util.h"

#include <cstdio>

namespace {

void scan_linemap_add(LINEMAP *map, int32_t global, int32_t line, DSTR *name)
{
    linemap_add(map, global, line, name ? dstr_cstr(name) : "");
}

// Messages of the expression layer go to the message collector at the
// assembling stage (the pushed position, when there is one).
void expr_reporter(int letter, int number, const char *text)
{
    MSG_OBJ *m = g_asm ? g_asm->msgs : nullptr;
    if (letter == 'F') {
        msg_fatal(m, nullptr, number);
        return;
    }
    if (!m)
        return;
    if (letter == 'W') {
        // The warning switches of the collector: all off, or this one.
        int sw = number < 500 ? number - 100 : number - 400;
        if ((m->flags & 1) || (sw >= 0 && sw < MSG_WARN_SWITCHES && !m->warn_on[sw]))
            return;
    }
    char buf[600];
    std::snprintf(buf, sizeof buf, "%c%03d: %s", letter, number, text ? text : "");
    msg_assembling(m, txt_intern_cstr(buf));
}

} // namespace

void emit_setup(void)
{
    scan_services.linemap_add = scan_linemap_add;
    expr_register_usr();
    expr_env.report = expr_reporter;
}

void emit_context_init(ASM_CONTEXT *ctx)
{
    ctx->linemap = static_cast<LINEMAP *>(mmi_calloc(sizeof(LINEMAP)));
    linemap_init(ctx->linemap);
    if (ctx->msgs) {
        ctx->msgs->linemap = ctx->linemap;
        ctx->msgs->lookup = linemap_msg_lookup;
    }
    const TARGET_DESC &t = ctx->target;
    if (t.mau_bits > 0)
        expr_env.bits_per_mau = t.mau_bits;
    if (t.word_size > 0)
        expr_env.word_size = t.word_size;
    if (t.half_size > 0)
        expr_env.half_size = t.half_size;
    if (t.mau_bytes > 0)
        expr_env.bytes_per_mau = t.mau_bytes;
}

void emit_context_free(ASM_CONTEXT *ctx)
{
    if (ctx->msgs) {
        ctx->msgs->linemap = nullptr;
        ctx->msgs->lookup = nullptr;
    }
    if (ctx->linemap) {
        linemap_free(ctx->linemap);
        mmi_free(ctx->linemap, sizeof(LINEMAP));
        ctx->linemap = nullptr;
    }
}
