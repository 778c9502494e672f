// Fuzz target: source text through the tokenizer, identifier resolution and
// the expression parser, one line at a time (__MANGLED_NAME(...) included).
#include <cstdio>
#include <cstdint>
#include <string>

#include "asycp.h"

namespace {

// Turns true on the last line of setup(), so later inputs in the same process skip the
// initialisation.
bool g_ready = false;

void setup() {
    using namespace asycp;
    if (!std::freopen("/dev/null", "w", stderr) || !std::freopen("/dev/null", "w", stdout))
        return;
    select_target("asycp");
    hook_tinit();
    init_sections();
    hook_priinit();
    blank_value = ExprValue{};
    blank_value.rel = R_NEVER;
    hook_iinit();
    dot_sym = sym_lookup(".", 1, 0x7fffff7f);
    pass = 1;
    subpass = 2;
    msg_file = "fuzz.s";
    opt.mangled_name = true; // the mangled-name form is read too
    g_ready = true;
}

void one_line(const std::string &line) {
    using namespace asycp;
    // Reused between lines: resetting the two counters is enough, because entries past the new
    // TOK_END are not read by the loop below.
    static Stmt st;
    st.ntok = 0;
    st.bytes = 0;
    lex_new_line(line.c_str());
    try {
        for (;;) {
            int32_t code = lex_token();
            Token &t = st.toks[st.ntok++];
            t.code = code;
            t.v = tok_last.v;
            st.bytes += tok_bytes(code);
            if (code == TOK_END)
                break;
            // The end token leaves the loop before this test, so a line is dropped, unresolved,
            // once an earlier token takes it over the limit.
            if (st.bytes > kTokenLimitBytes)
                return;
        }
        cur_tokens = st.toks;
        stmt_resolve(&st);
        const Token *t = st.toks;
        while (t->code != TOK_END) {
            expr_parse(t);
            // Steps over the token the parser stopped at, so the loop advances even when nothing
            // was consumed.
            if (t->code != TOK_END)
                t++;
        }
    } catch (const AbandonStatement &) {
    } catch (const ExitProgram &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (!g_ready)
        setup();
    std::string text(reinterpret_cast<const char *>(data), size);
    size_t start = 0;
    // With <= an empty input still gives one empty line, and "a\n" gives "a" and then an empty
    // line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (line.find('\0') != std::string::npos)
            line.resize(line.find('\0'));
        one_line(line);
        start = end + 1;
    }
    // The count is global and would otherwise carry over into the next input.
    asycp::error_count = 0;
    return 0;
}
