// Fuzz target: source text through the scanner and the tokenizer, with
// the Korvane reserved words, escapes on, look-ahead and line skips; then
// the same text through the parser.
#include "kvn_target.h"
#include "kwtab.h"
#include "msg.h"
#include "parse.h"
#include "rtval.h"
#include "scan.h"
#include "sect.h"
#include "../run_context.h"

#include <cstdio>

// Reads the same bytes twice from temporary files: a token loop drives a bare scanner, then
// ll_parse_input runs over a second scanner inside a full context. The target description, message
// object, section set-up and context are made on the first call and kept, so a call frees its
// scanners and clears its sections and messages before it returns. The token half has to come
// first, because its one-time block fills the target that the context is opened with.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TARGET_DESC t;
    static MSG_OBJ *msgs;
    if (!msgs) {
        kvn_fill_target(&t);
        msgs = msg_create(dstr_from_cstr("askvn"), kvn_message_text, nullptr, nullptr, nullptr);
    }
    FILE *f = std::tmpfile();
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::rewind(f);
    SCANNER *s = scan_create(f, "fuzz.src", kw_base_rows, t.number_prefixes, 1, nullptr,
                             nullptr, msgs, nullptr, nullptr);
    scan_configure(s, &t);
    // An odd first byte turns escapes on, and it stays part of the text. The size test comes first
    // because an empty input has no data[0].
    scan_set_escapes(s, size > 0 && (data[0] & 1));
    scan_set_continuation(s, 1);
    // The bound ends the loop even when the tokens inserted below keep the end of the file from
    // being reached.
    for (int n = 0; n < 100000; n++) {
        int tok = scan_next_token(s);
        if (tok == TK_EOF)
            break;
        if (tok == TK_END)
            s->flags |= SF_END_SEEN;
        if (tok == '?')
            tok_insert(s, TK_STRING);
        if (tok == '#') {
            scan_peek_token(s, 3);
            scan_rest_of_line(s, 1);
            scan_skip_line(s);
        }
        if (tok == '@' && s->pos <= dstr_len(s->line)) {
            TOKEN tk = {};
            tk.text = dstr_new(40);
            scan_lex(s, &tk, scan_line_text(s, 0) + s->pos);
            tok_clear(&tk);
            dstr_free(tk.text);
        }
        tok_spelling(s, tok_at(s, 0));
    }
    scan_free(s);
    msg_clear(msgs);

    static ASM_CONTEXT ctx;
    static bool ctx_ready = false;
    if (!ctx_ready) {
        sect_setup();
        run_context_open(&ctx, &t);
        ctx_ready = true;
    }
    g_asm = &ctx;
    ctx.active.current = -1;
    ctx.active.pseudo = sect_new();
    FILE *g = std::tmpfile();
    std::fwrite(data, 1, size, g);
    std::rewind(g);
    SCANNER *p = scan_create(g, "fuzz.src", kw_base_rows, t.number_prefixes, 1, nullptr,
                             nullptr, ctx.msgs, nullptr, nullptr);
    scan_configure(p, &t);
    scan_configure_syntax(p, &t);
    ctx.cur_scanner = ctx.src_scanner = p;
    ll_parse_input();
    stmt_clear();
    ctx.cur_scanner = ctx.src_scanner = nullptr;
    scan_free(p);
    sect_free_pseudo(ctx.active.pseudo);
    ctx.active.pseudo = nullptr;
    sectab_reset();
    msg_clear(ctx.msgs);
    g_asm = nullptr;
    return 0;
}
