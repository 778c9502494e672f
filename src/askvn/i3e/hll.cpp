// The HLL debug pass and the writer of the debug part.
#include "hll.h"

#include "asm.h"
#include "emit.h"
#include "expr.h"
#include "fio.h"
#include "flow.h"
#include "linemap.h"
#include "msg.h"
#include "sect.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// ------------------------------------------------------------- writer

namespace {

// The debug part is built in work streams (memory blocks that move to a
// temporary file when memory runs out); the emitter reaches them through
// stand-in stream pointers, the slot records.
struct Sink {
    // It is -1 while no work stream is open. sink_of turns away negative indexes before it
    // compares slots, so a closed sink can never match a stream.
    int slot = -1;
    int64_t size = 0;   // bytes written since the stream was opened
};

// The first three are filled side by side during a pass and joined in the order types, functions,
// lines by symb_pass_end. g_section is reused for one section body after another in module_block.
Sink g_types, g_functions, g_lines, g_section;

// The result is a slot record's address dressed up as a FILE pointer. It may go only to the emlw_
// functions, whose output route recognises it; handing it to a stdio call such as fwrite would
// misread the record.
FILE *as_stream(Sink &s)
{
    return reinterpret_cast<FILE *>(ws_slot(s.slot));
}

// Every byte of the module passes here: the stream's slot is found once.
Sink *sink_of(FILE *f)
{
    int slot = ws_index(reinterpret_cast<const WSTREAM *>(f));
    if (slot < 0)
        return nullptr;
    // A work stream that belongs to another user gives no match here, so route hands its bytes on
    // to the output function that was installed before.
    for (Sink *s : {&g_types, &g_functions, &g_lines, &g_section})
        if (s->slot == slot)
            return s;
    return nullptr;
}

// Opens the sink's work stream afresh; the bytes of an earlier use go.
void sink_open(Sink &s)
{
    ws_discard(s.slot);
    s.slot = ws_open();
    s.size = 0;
}

// Writes the sink's bytes to the object file and frees its stream.
void sink_copy(Sink &s, FILE *f)
{
    ws_copy_to(s.slot, f, 1);
    s.slot = -1;
    s.size = 0;
}

// This is the output function that symb_pass_begin replaced. It is put back at the end of the
// pass, and meanwhile takes the bytes that are not for one of the four sinks.
emlw_out_fn g_saved_out;

int route(const uint8_t *bytes, int n, FILE *f)
{
    if (Sink *s = sink_of(f)) {
        ws_write(bytes, n, s->slot);
        // The running size is what the counting pass is made for, and module_block also takes a
        // section block's length from it. Bytes that reached a sink by another way would be
        // missing from both.
        s->size += n;
        return n;
    }
    return (g_saved_out ? g_saved_out : emlw_put_stream)(bytes, n, f);
}

// One writer serves both passes. The counting pass only measures the debug part; the writing pass
// leaves a gap of that length in the object file and fills it at the end. Module name, tool text
// and counted length must therefore outlive a single pass.
struct Writer {
    bool active = false;
    // Null means the counting pass; writing() tests just this.
    FILE *object = nullptr;
    int32_t level = 0;
    int32_t local = 0;
    // Length in bytes of the three streams together, as the counting pass found it.
    int64_t counted = 0;
    // File offset in the object at which the reserved gap starts.
    int64_t gap = 0;
    std::string module;
    bool has_module = false;
    bool module_written = false;
    std::string tool;
    bool has_tool = false;
    // Holds the MODP record ready for output: its first item, the number of further items, then
    // those items.
    std::vector<uint32_t> modp;
    int32_t tool_type = 1;
    std::string input;
    size_t input_at = 0;
    // The address that the records now being written refer to. The writer owns this tree:
    // symb_set_input stores a copy, while set_address takes over the tree it is given.
    EXPR_N *address = nullptr;
    // Block nesting and the scope path of local names.
    int32_t depth = 0;
    uint32_t functions_count = 0;
    // Restarts at 0 with each outermost block but not with deeper ones, so a block number is not
    // used twice inside one function.
    uint32_t blocks_count = 0;
    std::string path = "/";
} g_w;

// Puts the module name on the types stream, whose block symb_pass_begin has already opened, and
// opens the matching block on the functions stream. The flag set at the end keeps symb_pass_end
// from writing both again.
void header_blocks(void)
{
    FILE *t = as_stream(g_types), *fn = as_stream(g_functions);
    emlw_name(g_w.module.c_str(), t);
    emlw_record(REC_BB, 3, fn);
    emlw_number32(0, fn);
    emlw_name(g_w.module.c_str(), fn);
    for (uint32_t v : g_w.modp)
        emlw_number32(v, fn);
    g_w.module_written = true;
}


// A local symbol whose value can be given: its name, attributes and value.
int local_symbol(MUFOM *rec, void *data)
{
    FILE *obj = static_cast<FILE *>(data);
    // A symbol without a value leaves nothing on the expression stack, so it is skipped before any
    // record is begun. Both ways out return 1.
    if (!hll_push_symbol_value(rec))
        return 1;
    EXPR_N *value = exp_pop();
    emlw_record(REC_NN, 0, obj);
    emlw_number32(rec->index, obj);
    emlw_name(rec->name ? rec->name : "", obj);
    emlw_record(REC_AT, 0, obj);
    emlw_letter('N', obj);
    emlw_number32(rec->index, obj);
    emlw_number32(0, obj);
    emlw_number32((uint32_t)rec->type, obj);
    // The cast through 16 bits stops a negative flag word from being sign-extended: 0xFFFF goes
    // out as 65535 and not as 4294967295.
    emlw_number32((uint32_t)(uint16_t)rec->flags, obj);
    emlw_record(REC_AS, 0, obj);
    emlw_letter('N', obj);
    emlw_number32(rec->index, obj);
    emlw_expr(value, obj);
    exp_free(value);
    return 1;
}

// Writes straight to the object file, behind the gap. It holds one outer block with, inside it,
// one block for each section index from 1 up; index 0 is left out.
void module_block(FILE *obj)
{
    emlw_record(REC_BB, 10, obj);
    emlw_number32(0, obj);
    emlw_name(g_w.module.c_str(), obj);
    emlw_number32(0, obj);
    emlw_number32((uint32_t)g_w.tool_type, obj);
    if (g_w.local)
        mufom_foreach('N', local_symbol, obj);
    for (int16_t i = 1; i < sectab_count(); i++) {
        const SECT_LIB *s = sectab_get(i);
        uint32_t size = 0;
        int32_t kind = 2;
        hll_section_info(i, &size, &kind);
        // A section block states its length ahead of its body, so the body is first collected in
        // g_section and measured. Opening the sink again for each section also sets its size back
        // to 0.
        sink_open(g_section);
        FILE *b = as_stream(g_section);
        // A missing name, or one that begins with a space, is written as an empty name.
        emlw_name(s && s->name && s->name[0] != ' ' ? s->name : "", b);
        emlw_number32((uint32_t)kind, b);
        emlw_number32((uint32_t)i, b);
        emlw_letter('R', b);
        emlw_number32((uint32_t)i, b);
        emlw_record(REC_BE, 0, b);
        emlw_number32(size, b);
        emlw_record(REC_BB, 11, obj);
        // The length given is three more than the collected body: a body of 20 bytes is announced
        // as 23.
        emlw_number32((uint32_t)(3 + g_section.size), obj);
        sink_copy(g_section, obj);
    }
    emlw_record(REC_BE, 0, obj);
}

} // namespace

// The first name given wins and later ones are ignored, whether they come from the caller, from a
// NAME record or from the fallback in symb_pass_end. Only hll_destroy clears it.
void symb_set_module_name(const char *text)
{
    if (g_w.has_module || !text)
        return;
    g_w.module = text;
    g_w.has_module = true;
}

// The text belongs to the writer. The pointer holds until another TOOL record is read or
// hll_destroy resets the writer; before the first TOOL record the result is null.
const char *symb_tool_text(void)
{
    return g_w.has_tool ? g_w.tool.c_str() : nullptr;
}

void symb_set_tool_type(int32_t n)
{
    g_w.tool_type = n;
}

// Text and address are both copied, so the caller keeps its own. Passing null for both clears the
// input and leaves no current address.
void symb_set_input(const char *text, const EXPR_N *address)
{
    g_w.input = text ? text : "";
    g_w.input_at = 0;
    exp_free(g_w.address);
    g_w.address = address ? exp_copy(address) : nullptr;
}


// Starts a pass: without an object it counts, with one it writes. The counting pass has to come
// first, because the gap left in the object file is as long as the last count.
void symb_pass_begin(FILE *object, int32_t level, int32_t local)
{
    sink_open(g_types);
    sink_open(g_functions);
    sink_open(g_lines);
    // A pass that a fatal message ended left this writer installed: the
    // output it replaced is kept, never the writer itself.
    emlw_out_fn previous = emlw_set_output(route);
    if (previous != route)
        g_saved_out = previous;
    g_w.object = object;
    g_w.local = local;
    if (!object) {
        g_w.level = level;
        g_w.counted = 0;
    } else {
        g_w.gap = std::ftell(object);
        // Steps over the room for the debug part, so that what follows is written behind it. With
        // the file at offset 200 and 500 bytes counted, the module block starts at offset 700.
        std::fseek(object, (long)g_w.counted, SEEK_CUR);
    }
    g_w.active = true;
    // Nesting, counters and path start alike in both passes, so that the same records give the
    // same scope paths and the same number of bytes.
    g_w.module_written = false;
    g_w.depth = 0;
    g_w.functions_count = 0;
    g_w.blocks_count = 0;
    g_w.path = "/";
    emlw_record(REC_BB, 1, as_stream(g_types));
    emlw_number32(0, as_stream(g_types));
    if (g_w.has_module)
        header_blocks();
    if (object)
        module_block(object);
}

// Closes the open blocks and then either keeps the total as the count or moves the streams into
// the gap. Without an active pass it does nothing.
void symb_pass_end(void)
{
    if (!g_w.active)
        return;
    if (!g_w.has_module)
        symb_set_module_name("unknown");
    if (!g_w.module_written)
        header_blocks();
    // These end the blocks that were opened for the types and the functions. The lines stream has
    // no outer block of its own, only the file blocks inside it.
    emlw_record(REC_BE, 0, as_stream(g_types));
    emlw_record(REC_BE, 0, as_stream(g_functions));
    // The sizes are added up before the streams are discarded or copied.
    int64_t total = g_types.size + g_functions.size + g_lines.size;
    // The earlier output function comes back first, so bytes written after the pass no longer go
    // through route.
    emlw_set_output(g_saved_out);
    if (!g_w.object) {
        g_w.counted = total;
        for (Sink *s : {&g_types, &g_functions, &g_lines}) {
            ws_discard(s->slot);
            s->slot = -1;
        }
    } else {
        FILE *f = g_w.object;
        long end = std::ftell(f);
        std::fseek(f, (long)g_w.gap, SEEK_SET);
        for (Sink *s : {&g_types, &g_functions, &g_lines})
            sink_copy(*s, f);
        // Compares the bytes copied with the bytes reserved. With a gap at 200 and 500 counted,
        // the copy must stop at 700; stopping at 703 gives 3, which means that the start of the
        // module block was overwritten, and a negative result means a hole before it.
        int64_t d = (int64_t)std::ftell(f) - (g_w.gap + g_w.counted);
        if (d != 0) {
            char detail[64];
            std::snprintf(detail, sizeof detail, "phasing error (%ld)", (long)d);
            hll_debug_fatal(detail);
        }
        // Returns to the end of what was written during the pass, so the caller can go on
        // appending there.
        std::fseek(f, end, SEEK_SET);
    }
    g_w.active = false;
    g_w.object = nullptr;
}

void hll_debug_fatal(const char *text)
{
    msg_fatal(g_asm ? g_asm->msgs : nullptr, nullptr, 411, text);
}

// ------------------------------------------------------ the record reader

namespace {

// Codes start at 256 so that a one-character token can use its own character code. T_TOOL is 269,
// the value that follows T_SHR; a token added before it needs this number raised, or two tokens
// would share a code.
enum : int32_t {
    T_END = 256, T_IDENT, T_NUMBER, T_CHAR, T_STRING, T_EQ, T_NE, T_LT, T_LE, T_GT, T_GE, T_SHL, T_SHR,
    T_TOOL = 269, T_NAME, T_FILE, T_ENDF, T_LINE, T_BGNB, T_ENDB, T_TYPE, T_GFUN, T_LFUN, T_EFUN, T_IDEN,
    T_LTIM, T_ALAB, T_SOFF, T_MODP,
};

// Searched in this order (first character, then the word).
const struct {
    const char *word;
    int32_t token;
} k_keywords[] = {
    {"LINE", T_LINE}, {"SOFF", T_SOFF}, {"TYPE", T_TYPE}, {"IDEN", T_IDEN}, {"LTIM", T_LTIM}, {"ALAB", T_ALAB},
    {"GFUN", T_GFUN}, {"LFUN", T_LFUN}, {"EFUN", T_EFUN}, {"BGNB", T_BGNB}, {"ENDB", T_ENDB}, {"FILE", T_FILE},
    {"ENDF", T_ENDF}, {"TOOL", T_TOOL}, {"MODP", T_MODP}, {"NAME", T_NAME},
};

// One token of lookahead. The text is filled for names, strings and character constants; the value
// holds a number, or the characters of a quoted text packed together.
struct Token {
    int32_t code = T_END;
    std::string text;
    uint32_t value = 0;
};

// Reads one record. It always holds the next unread token in tok, so parsing functions look at tok
// first and call lex to move on. Errors are noted and parsing continues, which leaves one message
// per record.
struct Reader {
    Token tok;
    // True until the first token is read; keywords are recognised only in that place.
    bool first = true;
    bool ended = false;     // a newline or the end was read
    // -1 means that nothing waits. A waiting 0 is valid and stands for the end of the text.
    int pushed = -1;        // a character read again
    std::string error;
    // Set when an expression names a label without a value. While it is set, put_item writes
    // nothing.
    bool undefined = false; // the undefined-label mark
    FILE *current = nullptr;

    int next_char()
    {
        if (pushed >= 0) {
            int c = pushed;
            pushed = -1;
            return c;
        }
        // Once the end was read, further calls give 0 without asking for more input. Thus lex can
        // be called any number of times at the end and keeps yielding T_END.
        if (ended)
            return 0;
        int c = hll_next_char();
        if (c == 0 || c == '\n')
            ended = true;
        return c;
    }
    void fail(const char *text)
    {
        // The first error is kept, since later ones are often only its consequences.
        if (error.empty())
            error = text;
    }
    static bool ident_char(int c, bool start)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '$' || c == '.' || c == '?' || c == '@' ||
               c == '_' || (!start && c >= '0' && c <= '9');
    }
    void lex()
    {
        tok = Token{};
        int c;
        do
            c = next_char();
        while (c == ' ' || c == '\t');
        bool was_first = first;
        first = false;
        if (c == 0 || c == '\n') {
            tok.code = T_END;
            return;
        }
        // Either quote ends only at its own kind or at the end of the record. A backslash takes
        // the next character as it is, so \" gives a quote and \n gives the letter n.
        if (c == '"' || c == '\'') {
            int q = c;
            for (;;) {
                c = next_char();
                if (c == 0 || c == '\n' || c == q)
                    break;
                if (c == '\\') {
                    c = next_char();
                    if (c == 0 || c == '\n')
                        break;
                }
                tok.text += (char)c;
                // Characters are packed with the first one highest: 'AB' gives 0x4142. Only the
                // last four fit, as earlier ones are shifted out.
                tok.value = (tok.value << 8) + (uint32_t)(unsigned char)c;
            }
            tok.code = q == '"' ? T_STRING : T_CHAR;
            return;
        }
        if (c >= '0' && c <= '9') {
            tok.code = T_NUMBER;
            uint32_t v = 0;
            if (c == '0') {
                c = next_char();
                if (c == 'x') {
                    for (c = next_char();; c = next_char()) {
                        if (c >= '0' && c <= '9')
                            v = v * 16 + (uint32_t)(c - '0');
                        else if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
                            v = v * 16 + (uint32_t)((c & 7) + 9);
                        else
                            break;
                    }
                }
            } else {
                for (; c >= '0' && c <= '9'; c = next_char())
                    v = v * 10 + (uint32_t)(c - '0');
            }
            // Reached with a digit only after a leading zero that is not followed by x, so 012 is
            // read as decimal 12 and not as octal. After the other forms the character here is no
            // digit. Values beyond 32 bits wrap.
            for (; c >= '0' && c <= '9'; c = next_char())
                v = v * 10 + (uint32_t)(c - '0');
            // The character behind the number has already been taken and must be seen again, be it
            // a comma, an operator or the end.
            pushed = c;
            tok.value = v;
            return;
        }
        if (ident_char(c, true)) {
            for (; ident_char(c, false); c = next_char())
                tok.text += (char)c;
            pushed = c;
            tok.code = T_IDENT;
            // Only the first token can be a keyword, so a label called LINE or TYPE can still be
            // used inside an expression.
            if (was_first)
                for (auto &k : k_keywords)
                    if (k.word[0] == tok.text[0] && tok.text == k.word)
                        tok.code = k.token;
            return;
        }
        int d;
        switch (c) {
        case '<':
            d = next_char();
            tok.code = d == '<' ? (int32_t)T_SHL : d == '=' ? (int32_t)T_LE : (pushed = d, (int32_t)T_LT);
            return;
        case '>':
            d = next_char();
            tok.code = d == '>' ? (int32_t)T_SHR : d == '=' ? (int32_t)T_GE : (pushed = d, (int32_t)T_GT);
            return;
        case '=':
            d = next_char();
            tok.code = d == '=' ? (int32_t)T_EQ : (pushed = d, (int32_t)'=');
            return;
        case '!':
            d = next_char();
            tok.code = d == '=' ? (int32_t)T_NE : (pushed = d, (int32_t)'!');
            return;
        default:
            tok.code = c;
            // The character cannot be 0 here, which matters because strchr would find the
            // terminator and accept it. An unknown character still becomes a token, so that
            // reading goes on.
            if (!std::strchr(",#-|^&+*/%!~()", c))
                fail("syntax error");
            return;
        }
    }
    bool accept(int32_t code)
    {
        if (tok.code != code)
            return false;
        lex();
        return true;
    }
    // On a mismatch the token stays where it is and only the error is noted. Callers go on with
    // whatever value they have, so each record is parsed to its end.
    bool expect(int32_t code)
    {
        if (accept(code))
            return true;
        fail("syntax error");
        return false;
    }
    // Skips to the next comma or the end (error recovery inside lists).
    void skip_item()
    {
        while (tok.code != ',' && tok.code != T_END)
            lex();
    }
};

// Points to the reader on symb_read's stack and is null outside that call. Functions shared with
// the assembler-line mode, such as block_open, must test it.
Reader *g_r;

bool writing(void)
{
    return g_w.object != nullptr;
}

FILE *types_s(void) { return as_stream(g_types); }
FILE *functions_s(void) { return as_stream(g_functions); }
FILE *lines_s(void) { return as_stream(g_lines); }

void put_number(uint32_t v, FILE *f)
{
    emlw_number32(v, f);
}

// A number in a fixed three- or four-byte form, so that both passes write
// the same length whatever the value.
void put_fixed(uint32_t v, int n, FILE *f)
{
    // The first byte is 0x80 plus the length, then the value follows with its high byte first:
    // 0x1234 in three bytes gives 83 00 12 34. The buffer allows for at most four value bytes.
    uint8_t b[5] = {(uint8_t)(0x80 + n)};
    for (int i = n; i >= 1; i--, v >>= 8)
        b[i] = (uint8_t)v;
    emlw_bytes(b, n + 1, f);
}

// A missing expression is written as the number 0 in a single byte, so the field is still there.
void put_expr(const EXPR_N *e, FILE *f)
{
    if (e) {
        emlw_expr_numvars(e, f);
    } else {
        uint8_t zero = 0;
        emlw_bytes(&zero, 1, f);
    }
}

// ---- expressions on the expression stack

void parse_expr(void);

// A name without a value still pushes a 0. The operators that follow then find their operand, and
// the caller decides from the mark whether the result may be used.
void push_identifier(const std::string &name)
{
    MUFOM *sym = mf_find_name(name.c_str());
    if (!sym || !hll_push_symbol_value(sym)) {
        exp_push_int(0);
        g_r->undefined = true;
    }
}

// Leaves exactly one expression on the stack on each path, the error path included, because level
// applies its operators without checking. An unexpected token is not consumed; record reports and
// skips what is left.
void parse_unary(void)
{
    Reader &r = *g_r;
    switch (r.tok.code) {
    case T_NUMBER:
    case T_CHAR:
        exp_push_uint(r.tok.value);
        r.lex();
        return;
    case T_IDENT: {
        std::string name = r.tok.text;
        r.lex();
        push_identifier(name);
        return;
    }
    case '-':
        r.lex();
        // Negation is built as 0 - x, so the 0 must be pushed before the operand.
        exp_push_int(0);
        parse_unary();
        exp_operator(EXPR_SUB);
        return;
    case '!':
        r.lex();
        parse_unary();
        exp_operator(EXPR_NOT);
        return;
    case '~':
        r.lex();
        parse_unary();
        // The complement is built as x XOR -1, which flips each bit.
        exp_push_int(-1);
        exp_operator(EXPR_XOR);
        return;
    case '(':
        r.lex();
        parse_expr();
        r.expect(')');
        return;
    default:
        r.fail("syntax error");
        exp_push_int(0);
        return;
    }
}

// One binary level: operators of the level and their codes.
template <typename Next>
void level(Next next, std::initializer_list<std::pair<int32_t, int>> ops)
{
    // Operators of one level group from the left: 10-4-3 becomes (10-4)-3, which is 3. The operand
    // function passed in is the next tighter level.
    next();
    for (;;) {
        int code = -1;
        int32_t t = g_r->tok.code;
        for (auto &o : ops)
            if (o.first == t)
                code = o.second;
        if (code < 0)
            return;
        g_r->lex();
        next();
        switch (t) {
        // These two are made from the opposite comparison: a <= b is pushed as not (a > b), and a
        // >= b as not (a < b).
        case T_LE: exp_operator(EXPR_GT); exp_operator(EXPR_NOT); break;
        case T_GE: exp_operator(EXPR_LT); exp_operator(EXPR_NOT); break;
        default: exp_operator((unsigned)code); break;
        }
    }
}

// From here to parse_expr each function binds more loosely than the one before, in the order known
// from C. So 1|2==2 is read as 1|(2==2).
void parse_mul(void) { level(parse_unary, {{'*', EXPR_MUL}, {'/', EXPR_DIV}, {'%', EXPR_MOD}}); }
void parse_add(void) { level(parse_mul, {{'+', EXPR_ADD}, {'-', EXPR_SUB}}); }
void parse_shift(void) { level(parse_add, {{T_SHL, EXPR_SHL}, {T_SHR, EXPR_SHR}}); }
void parse_rel(void)
{
    // The 0 for <= and >= only says that the token belongs to this level; level does not use it as
    // an operator code.
    level(parse_shift, {{T_LT, EXPR_LT}, {T_LE, 0}, {T_GT, EXPR_GT}, {T_GE, 0}});
}
void parse_eq(void) { level(parse_rel, {{T_EQ, EXPR_EQ}, {T_NE, EXPR_NE}}); }
void parse_and(void) { level(parse_eq, {{'&', EXPR_AND}}); }
void parse_xor(void) { level(parse_and, {{'^', EXPR_XOR}}); }
void parse_expr(void) { level(parse_xor, {{'|', EXPR_OR}}); }

// Gives back the tree folded with the symbol values known now. The caller owns it and must free
// it.
EXPR_N *expr_tree(void)
{
    parse_expr();
    EXPR_N *e = exp_pop();
    exp_fold(e, expr_symbol_value, &mf_tables);
    return e;
}

// ---- items and lists

struct Item {
    bool empty = true;
    bool negative = false;
    bool hash = false;
    uint32_t value = 0;
    EXPR_N *expr = nullptr;
    std::string text;
    int32_t kind = 0;       // field: T_NUMBER, T_CHAR, T_STRING, '#', '-'
};

// Reads an optional number with an optional minus sign. An omitted item stays marked empty, and
// the comma or end behind it is left for the caller's loop.
Item parse_item(void)
{
    Reader &r = *g_r;
    Item it;
    if (r.accept('-')) {
        it.negative = true;
        it.empty = false;
        it.value = r.tok.value;
        if (!r.expect(T_NUMBER))
            r.skip_item();
        return it;
    }
    if (r.tok.code == T_NUMBER) {
        it.empty = false;
        it.value = r.tok.value;
        r.lex();
    } else if (r.tok.code != ',' && r.tok.code != T_END) {
        r.fail("syntax error");
        r.skip_item();
    }
    return it;
}

void put_item(const Item &it, FILE *f)
{
    if (g_r->undefined)
        return;
    if (it.empty) {
        // An omitted item still takes one byte: 0x80 is the length byte of put_fixed with no value
        // bytes after it.
        uint8_t e = 0x80;
        emlw_bytes(&e, 1, f);
    } else {
        // A negative item is written as its 32-bit two's complement, so -1 goes out as 0xFFFFFFFF.
        put_number(it.negative ? (uint32_t)(0u - it.value) : it.value, f);
    }
}

std::string parse_string(void)
{
    // The text is copied first, because a successful expect reads the next token over it. A token
    // of another kind gives an empty string and an error.
    std::string s = g_r->tok.text;
    if (!g_r->expect(T_STRING))
        return std::string();
    return s;
}

uint32_t parse_hash_number(void)
{
    if (!g_r->expect('#'))
        return 0;
    uint32_t v = g_r->tok.value;
    g_r->expect(T_NUMBER);
    return v;
}

// Tail elements: an expression, a # number or nothing.
struct Tail {
    std::vector<Item> items;
};

// Takes the rest of the record after its fixed fields. Expression trees are held by plain pointers
// in the items, so the result must go through free_tails exactly once.
Tail parse_tails(void)
{
    Tail t;
    while (g_r->accept(',')) {
        Item it;
        if (g_r->tok.code == '#') {
            it.hash = true;
            it.empty = false;
            it.value = parse_hash_number();
        } else if (g_r->tok.code != ',' && g_r->tok.code != T_END) {
            it.empty = false;
            it.expr = expr_tree();
        }
        t.items.push_back(it);
    }
    return t;
}

void put_tails(const Tail &t, FILE *f)
{
    for (const Item &it : t.items) {
        if (it.hash) {
            emlw_letter('T', f);
            put_number(it.value, f);
        } else if (it.expr) {
            put_expr(it.expr, f);
        }
    }
}

void free_tails(Tail &t)
{
    for (Item &it : t.items)
        exp_free(it.expr);
}

// ---- blocks and names

void block_open(int kind, const std::string &name)
{
    g_w.depth++;
    uint32_t component;
    if (g_w.depth == 1) {
        g_w.functions_count++;
        g_w.blocks_count = 0;
        component = g_w.functions_count;
    } else {
        component = ++g_w.blocks_count;
    }
    g_w.path += std::to_string(component) + "/";
    emlw_record(REC_BB, kind, functions_s());
    put_number(0, functions_s());
    emlw_name(name.c_str(), functions_s());
    if (g_r)
        g_r->current = functions_s();
}

void block_end(void)
{
    FILE *f = functions_s();
    emlw_record(REC_BE, 0, f);
    if (g_w.address) {
        // A block ends at the last address inside it, one below the current address: with R1+0x20
        // current, R1+0x1F is written. A copy is used because the current address is still needed
        // by later records.
        exp_push_copy(g_w.address);
        exp_push_int(1);
        exp_operator(EXPR_SUB);
        EXPR_N *e = exp_pop();
        exp_fold(e, expr_symbol_value, &mf_tables);
        put_expr(e, f);
        exp_free(e);
    } else {
        put_expr(nullptr, f);
    }
    g_w.depth--;
    if (g_w.depth >= 0 && g_w.path.size() > 1) {
        // The search starts before the closing slash, so only the last component goes: /2/1/
        // becomes /2/ and then /. The leading slash stays.
        size_t cut = g_w.path.find_last_of('/', g_w.path.size() - 2);
        g_w.path.erase(cut == std::string::npos ? 1 : cut + 1);
    }
}

// A name on the types stream: the next N index in the writing pass, 0 when
// counting; the index in three-byte form.
uint32_t type_name(const std::string &name)
{
    uint32_t index = writing() ? mf_next_n() : 0;
    FILE *t = types_s();
    emlw_record(REC_NN, 0, t);
    put_fixed(index, 3, t);
    emlw_name(name.c_str(), t);
    return index;
}

// A local name declared under the scope path.
uint32_t local_name(const std::string &name, FILE *f)
{
    std::string full = g_w.path + name;
    MUFOM *rec = mf_declare_n(full.c_str(), nullptr);
    uint32_t index = rec ? rec->index : 0;
    if (rec && index == 0)
        index = (uint32_t)mf_assign_n(rec);
    emlw_record(REC_NN, 0, f);
    put_number(index, f);
    emlw_name(name.c_str(), f);
    return index;
}

// An LTIM name found under the scope path, then outwards.
uint32_t find_local(const std::string &name)
{
    if (!writing())
        return 0;
    std::string path = g_w.path;
    for (int32_t i = 0; i <= g_w.depth; i++) {
        MUFOM *rec = mf_find_name((path + name).c_str());
        if (rec && mf_letter(rec) == 'N')
            return rec->index;
        if (path.size() <= 1)
            break;
        size_t cut = path.find_last_of('/', path.size() - 2);
        path.erase(cut == std::string::npos ? 1 : cut + 1);
    }
    g_r->fail("unknown LTIM identifier");
    return 0;
}

// Here and in assign_n the index is in fixed form, because it can be 0 while counting and a real
// number while writing.
void attribute_n(uint32_t index, FILE *f)
{
    emlw_record(REC_AT, 0, f);
    emlw_letter('N', f);
    put_fixed(index, 3, f);
}

void assign_n(uint32_t index, const EXPR_N *value, FILE *f)
{
    emlw_record(REC_AS, 0, f);
    emlw_letter('N', f);
    put_fixed(index, 3, f);
    put_expr(value, f);
}

// ---- records

void record_function(int kind)
{
    Reader &r = *g_r;
    r.expect(',');
    std::string name = parse_string();
    r.expect(',');
    EXPR_N *e1 = expr_tree();
    r.expect(',');
    uint32_t type = parse_hash_number();
    r.expect(',');
    EXPR_N *e2 = expr_tree();
    r.expect(',');
    EXPR_N *e3 = expr_tree();
    Tail tail = parse_tails();
    block_open(kind, name);
    FILE *f = functions_s();
    put_expr(e2, f);
    put_expr(e3, f);
    emlw_letter('T', f);
    put_number(type, f);
    put_expr(e1, f);
    put_tails(tail, f);
    exp_free(e1);
    exp_free(e2);
    exp_free(e3);
    free_tails(tail);
}

// TYPE, index, [name,] kind character, fields: a type record.
void record_type(void)
{
    Reader &r = *g_r;
    r.current = types_s();
    r.expect(',');
    // The value is taken before expect, which on success replaces the token by the next one.
    uint32_t first = r.tok.value;
    r.expect(T_NUMBER);
    r.expect(',');
    std::string name;
    bool has_name = false;
    if (r.tok.code == T_STRING) {
        name = r.tok.text;
        has_name = true;
        r.lex();
        r.expect(',');
    }
    uint32_t ch = r.tok.value;
    r.expect(T_CHAR);
    std::vector<Item> fields;
    while (r.accept(',')) {
        Item it;
        it.kind = r.tok.code;
        if (r.tok.code == '#') {
            it.value = parse_hash_number();
        } else if (r.tok.code == '-') {
            r.lex();
            it.value = r.tok.value;
            r.expect(T_NUMBER);
        } else if (r.tok.code == T_NUMBER || r.tok.code == T_CHAR || r.tok.code == T_STRING) {
            it.value = r.tok.value;
            it.text = r.tok.text;
            r.lex();
        } else {
            r.fail("syntax error");
            r.skip_item();
            continue;
        }
        fields.push_back(it);
    }
    // Names of the type and of its fields are written as records of their own on the same stream.
    // They all have to be out before the TY record starts, or they would land in its middle.
    uint32_t name_index = has_name ? type_name(name) : 0;
    for (Item &it : fields)
        if (it.kind == T_STRING)
            it.value = type_name(it.text);
    // Name indexes are 0 while counting: they take the three-byte form
    // here too, or an index from 128 on would make the writing pass
    // longer than the counted part.
    FILE *t = types_s();
    emlw_record(REC_TY, 0, t);
    put_number(first, t);
    if (has_name)
        put_fixed(name_index, 3, t);
    put_number(ch, t);
    for (const Item &it : fields) {
        if (it.kind == '#') {
            emlw_letter('T', t);
            put_number(it.value, t);
        } else if (it.kind == '-') {
            put_number(0u - it.value, t);
        } else if (it.kind == T_STRING) {
            put_fixed(it.value, 3, t);
        } else {
            put_number(it.value, t);
        }
    }
}

// IDEN (a local name with its type) and LTIM (a local name at the
// address): the name's records, unless a label in the value is undefined.
void record_local(int32_t kw)
{
    Reader &r = *g_r;
    r.current = functions_s();
    r.expect(',');
    std::string name = parse_string();
    r.expect(',');
    EXPR_N *value = expr_tree();
    uint32_t type = 0;
    if (kw == T_IDEN) {
        r.expect(',');
        type = parse_hash_number();
    }
    std::vector<Item> items;
    while (r.accept(','))
        items.push_back(parse_item());
    if (r.undefined) {
        r.fail("undefined label found");
    } else {
        FILE *f = functions_s();
        uint32_t index;
        // IDEN declares a new name in the current block; LTIM refers to one that must have been
        // declared there or further out, and adds the current address.
        if (kw == T_IDEN) {
            index = local_name(name, f);
        } else {
            index = find_local(name);
            emlw_record(REC_NN, 0, f);
            put_fixed(index, 4, f);
            emlw_name(name.c_str(), f);
        }
        attribute_n(index, f);
        put_number(kw == T_IDEN ? type : 0, f);
        for (const Item &it : items)
            put_item(it, f);
        if (kw == T_LTIM)
            put_expr(g_w.address, f);
        assign_n(index, value, f);
    }
    exp_free(value);
    r.undefined = false;
}

// SOFF, item [, number]: its AS record at the address, and an AT record
// when the number is not 0.
void record_soff(void)
{
    Reader &r = *g_r;
    r.expect(',');
    Item it = parse_item();
    bool has_second = false;
    uint32_t second = 0;
    if (r.accept(',')) {
        second = r.tok.value;
        has_second = r.expect(T_NUMBER);
    }
    FILE *l = lines_s();
    emlw_record(REC_AS, 0, l);
    emlw_letter('Q', l);
    put_item(it, l);
    put_expr(g_w.address, l);
    if (has_second && second != 0) {
        emlw_record(REC_AT, 0, l);
        emlw_letter('Q', l);
        emlw_number(it.value, l);
        emlw_number(0, l);
        emlw_number(second, l);
    }
}

// Handles one record by its keyword. The cases read their fields and write to the streams, or just
// store something for later, as TOOL, NAME, MODP and ALAB do.
void record(void)
{
    Reader &r = *g_r;
    int32_t kw = r.tok.code;
    r.lex();
    switch (kw) {
    case T_TOOL: {
        r.expect(',');
        std::string s = parse_string();
        r.expect(',');
        r.expect(T_NUMBER);
        g_w.tool = s;
        g_w.has_tool = true;
        break;
    }
    case T_NAME: {
        r.expect(',');
        symb_set_module_name(parse_string().c_str());
        break;
    }
    case T_FILE: {
        r.expect(',');
        std::string s = parse_string();
        FILE *l = lines_s();
        // Opens a file block on the lines stream; the ENDF record closes it. Line records in
        // between belong to that file.
        emlw_record(REC_BB, 5, l);
        put_number(0, l);
        emlw_name(s.c_str(), l);
        r.current = l;
        while (r.accept(','))
            put_item(parse_item(), l);
        break;
    }
    case T_ENDF:
        emlw_record(REC_BE, 0, lines_s());
        break;
    case T_LINE: {
        r.expect(',');
        uint32_t n = r.tok.value;
        if (!r.expect(T_NUMBER))
            break;
        if (r.accept(','))
            r.expect(T_NUMBER);
        if (n > 0) {
            FILE *l = lines_s();
            emlw_record(REC_AS, 0, l);
            emlw_letter('H', l);
            put_number(n, l);
            put_expr(g_w.address, l);
        }
        break;
    }
    case T_BGNB: {
        r.expect(',');
        Item a = parse_item();
        r.expect(',');
        Item b = parse_item();
        Tail tail = parse_tails();
        // A nested block has no name and type 0, and starts at the current address. Otherwise its
        // fields follow the layout of a function block.
        block_open(6, "");
        FILE *f = functions_s();
        put_item(a, f);
        put_item(b, f);
        emlw_letter('T', f);
        put_number(0, f);
        put_expr(g_w.address, f);
        put_tails(tail, f);
        free_tails(tail);
        r.undefined = false;
        break;
    }
    case T_GFUN:
    case T_LFUN:
        record_function(kw == T_GFUN ? 4 : 6);
        r.undefined = false;
        break;
    case T_ENDB:
    case T_EFUN:
        block_end();
        break;
    case T_TYPE:
        record_type();
        break;
    case T_IDEN:
    case T_LTIM:
        record_local(kw);
        break;
    case T_ALAB: {
        r.expect(',');
        std::string name = r.tok.text;
        r.expect(T_IDENT);
        r.expect(',');
        uint32_t n = parse_hash_number();
        MUFOM *sym = mf_find_name(name.c_str());
        EXPR_N **slot = sym && emit_services.value_slot ? emit_services.value_slot(sym) : nullptr;
        // As for the value of a name in an expression: only a local name
        // without a value expression has none; an external symbol's value
        // is the symbol itself.
        if (!sym || ((!slot || !*slot) && sym->code == 0xCE))
            r.fail("undefined label found");
        else
            sym->type_index = (int16_t)n;
        break;
    }
    case T_SOFF:
        record_soff();
        break;
    case T_MODP: {
        r.expect(',');
        std::vector<Item> items{parse_item()};
        while (r.accept(','))
            items.push_back(parse_item());
        // The items 2, 1, an omitted one and 9 are stored as 2, 3, 1, 0, 9: the first item, the
        // count of the rest, then the rest with 0 for the omitted one.
        g_w.modp.clear();
        g_w.modp.push_back(items[0].value);
        g_w.modp.push_back((uint32_t)(items.size() - 1));
        for (size_t i = 1; i < items.size(); i++)
            g_w.modp.push_back(items[i].empty ? 0 : items[i].value);
        break;
    }
    default:
        r.fail("syntax error");
        break;
    }
    // Anything left after the record's fields is an error. It is read to the end, so the input is
    // used up.
    if (r.tok.code != T_END) {
        r.fail("syntax error");
        while (r.tok.code != T_END)
            r.lex();
    }
}

} // namespace

int hll_next_char(void)
{
    if (g_w.input_at >= g_w.input.size())
        return 0;
    // The cast keeps characters from 128 up positive; as negative numbers they would be taken for
    // an empty push-back place in the reader.
    return (unsigned char)g_w.input[g_w.input_at++];
}

// Returns 1 with one expression pushed, or 0 with nothing pushed. A value is copied, so the symbol
// keeps its own tree; the warning for a value that cannot be held does not stop the push.
int hll_push_symbol_value(MUFOM *sym)
{
    EXPR_N **slot = emit_services.value_slot ? emit_services.value_slot(sym) : nullptr;
    if (sym->code == 0xCE && (!slot || !*slot))
        return 0;
    if (!slot || !*slot) {
        exp_push_mufom(sym);
        return 1;
    }
    EXPR_N *v = exp_copy(*slot);
    // A relocatable value (a label: a section's base plus an offset) is
    // written as it is; only one the object module cannot hold is named.
    if (expr_evaluate(v, 0, 1) == -1 && g_asm && g_asm->msgs)
        msg_assembling(g_asm->msgs, msg_warning_text(g_asm->msgs, 120, sym->name ? sym->name : "<Nameless>"));
    exp_push(v);
    return 1;
}

// Reads the single record set by symb_set_input and uses up its text. The result is null on
// success or outside a pass; an error text lives in a static string that the next record
// overwrites.
const char *symb_read(void)
{
    static std::string error;
    if (!g_w.active) {
        g_w.input.clear();
        return nullptr;
    }
    Reader r;
    g_r = &r;
    r.lex();
    record();
    // The reader is a local object, so the pointer must not outlive this call; block_open also
    // takes null to mean that no record is being read.
    g_r = nullptr;
    g_w.input.clear();
    g_w.input_at = 0;
    error = r.error;
    return error.empty() ? nullptr : error.c_str();
}

// ------------------------------------------------- assembler-line mode

namespace {

bool code_section(const SECTION *s)
{
    return s && (s->attr1 & SECT_X);
}

// R<index> plus the section's current address, widened to 6 bytes and
// folded; null when there is no such section.
EXPR_N *current_expr(int16_t index)
{
    const SECTION *s = index > 0 ? sect_get(index) : nullptr;
    if (!s)
        return nullptr;
    exp_push_var('R', (uint32_t)index);
    exp_push_uint((uint32_t)std::max(0, s->emit_offset));
    exp_widen_top(6);
    exp_operator(EXPR_ADD);
    EXPR_N *e = exp_pop();
    exp_fold(e, expr_symbol_value, &mf_tables);
    return e;
}

// Takes over the tree without copying it. Null is allowed and makes put_expr write a plain 0.
void set_address(EXPR_N *e)
{
    exp_free(g_w.address);
    g_w.address = e;
}

void line_entry(uint32_t line)
{
    FILE *l = lines_s();
    emlw_record(REC_AS, 0, l);
    emlw_letter('H', l);
    put_number(line, l);
    put_expr(g_w.address, l);
}

// Set on entering a section, so that its first line record is written twice.
bool g_first_line;

} // namespace

// Makes blocks and line records from the assembler's own items, in mode 2 only. Each stretch of
// code in a named section becomes a block, which is closed when an item for another section
// arrives.
void hll_emit_line(HLL_STATE *st, int kind, FLOW_ITEM *it, int64_t pos, int16_t section, int32_t address)
{
    if (!st || st->mode != 2 || !g_w.active)
        return;
    if (SECTION *s = section > 0 ? sect_get(section) : nullptr)
        s->emit_offset = address;
    if (kind == FK_RAW || kind == FK_INSTR || kind == FK_DATA || kind == FK_BYTES) {
        int16_t cur = st->current_section;
        // The old block is closed with the old section's address, before the address moves on to
        // the new section. Section 0, as passed by hll_end, closes the last block this way without
        // opening one.
        if (section != cur && cur > 0 && code_section(sect_get(cur))) {
            set_address(current_expr(cur));
            block_end();
        }
        set_address(current_expr(cur));
        SECTION *s = section > 0 ? sect_get(section) : nullptr;
        if (section > 0 && section != cur) {
            if (code_section(s) && s->name && *s->name) {
                set_address(current_expr(section));
                DSTR *name = dstr_from_cstr(s->name);
                hll_sanitize_ident(name);
                if (pos >= 0) {
                    char b[32];
                    // A position is added so that a section entered more than once gives different
                    // block names: .text entered at position 120 becomes _text__120.
                    std::snprintf(b, sizeof b, "__%ld", (long)pos);
                    dstr_append(name, b);
                } else if (g_w.address) {
                    DSTR *t = expr_to_text(g_w.address, 0);
                    dstr_append(name, dstr_cstr(t));
                }
                block_open(6, dstr_cstr(name));
                dstr_free(name);
                FILE *f = functions_s();
                put_number(0, f);
                put_number(0, f);
                emlw_letter('T', f);
                put_number(0, f);
                put_expr(g_w.address, f);
            }
            st->current_section = section;
            g_first_line = true;
        }
        int32_t line;
        // A record is written only when the line changes, so several instructions from one source
        // line share one entry.
        if (pos > 0 && code_section(s) && linemap_lookup(st->linemap, (int32_t)pos, &line, nullptr) &&
            line != st->last_line) {
            line_entry((uint32_t)line);
            if (g_first_line)
                line_entry((uint32_t)line);
            g_first_line = false;
            st->last_line = line;
        }
    } else if (kind == FK_FILE_START && pos > 0 && it && it->payload) {
        FILE *l = lines_s();
        emlw_record(REC_BB, 5, l);
        put_number(0, l);
        emlw_name(dstr_cstr(reinterpret_cast<DSTR *>(it->payload)), l);
    } else if (kind == FK_FILE_END) {
        emlw_record(REC_BE, 0, lines_s());
    }
}

// ------------------------------------------------------------- the pass

HLL_STATE *hll_create(LINEMAP *linemap)
{
    HLL_STATE *s = new HLL_STATE{};
    s->linemap = linemap;
    return s;
}

void hll_destroy(HLL_STATE *state)
{
    delete state;
    // The address is freed before the writer is reset, since the reset would drop the only pointer
    // to it. The reset also forgets the module name, the tool text and the count.
    exp_free(g_w.address);
    g_w = Writer{};
}

// Takes records only in mode 1, or in mode 3 where the choice is still open. The count kept here
// is what hll_begin decides by. The item owns the copied text until hll_free_symb_item.
int hll_store_symb_text(HLL_STATE *state, HLL_SYMB *item, const char *text)
{
    if (!state || !item || (state->mode != 1 && state->mode != 3))
        return -1;
    item->text = dstr_from_cstr(text ? text : "");
    if (!item->text)
        return -1;
    item->expr = nullptr;
    state->symb_count++;
    return 0;
}

void hll_free_symb_item(HLL_SYMB *item)
{
    if (!item)
        return;
    dstr_free(item->text);
    exp_free(item->expr);
    item->text = nullptr;
    item->expr = nullptr;
}

void hll_set_source_name(const char *name)
{
    symb_set_module_name(name);
}

const char *hll_tool_string(void)
{
    return symb_tool_text();
}

void hll_sanitize_ident(DSTR *name)
{
    std::string s = dstr_cstr(name);
    // A leading digit is kept by putting an underscore before it: 1abc becomes _1abc. The loop
    // below would otherwise replace the digit and lose it.
    if (!s.empty() && s[0] >= '0' && s[0] <= '9')
        s.insert(s.begin(), '_');
    for (size_t i = 0; i < s.size(); i++) {
        unsigned char c = (unsigned char)s[i];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        bool digit = c >= '0' && c <= '9';
        if (i == 0 ? !letter : !(letter || digit))
            s[i] = '_';
    }
    dstr_assign(name, s.c_str());
}

// Executable comes before readable: a section with both marks has kind 1. A missing section gives
// size 0 and kind 2, and the result is still 1. Either pointer may be null.
int hll_section_info(int16_t index, uint32_t *size, int32_t *kind)
{
    const SECTION *s = sect_get(index);
    if (size)
        *size = s ? (uint32_t)std::max(s->largest, s->emit_offset < 0 ? 0 : s->emit_offset) : 0;
    if (kind)
        *kind = s && (s->attr1 & SECT_X) ? 1 : s && (s->attr1 & SECT_R) ? 3 : 2;
    return 1;
}

// Settles the automatic settings. Mode 3 becomes 1 when records were stored and 2 otherwise; local
// 2 becomes 0 or 1 in the same cases. The choice is stored, so the writing pass works with the
// same values as the counting pass.
void hll_begin(HLL_STATE *state, int32_t mode, int32_t local)
{
    if (!state)
        return;
    if (mode == 3)
        mode = state->symb_count > 0 ? 1 : 2;
    if (local == 2)
        local = state->symb_count > 0 ? 0 : 1;
    state->mode = mode;
    state->local = local;
    state->current_section = 0;
    state->last_line = 0;
    symb_pass_begin(nullptr, 3, local);
}

void hll_end(HLL_STATE *state)
{
    // Acts as an item outside any section, which closes a block still open in mode 2. Position -1
    // keeps it from making a line record.
    hll_emit_line(state, FK_INSTR, nullptr, -1, 0, 0);
    symb_pass_end();
}

void hll_begin_output(HLL_STATE *state, FILE *object)
{
    // The section and line are forgotten again, so the second walk opens the same blocks and
    // writes the same lines as the counted one.
    if (state) {
        state->current_section = 0;
        state->last_line = 0;
    }
    symb_pass_begin(object, 3, state ? state->local : 0);
}

void hll_end_output(HLL_STATE *state)
{
    hll_emit_line(state, FK_INSTR, nullptr, -1, 0, 0);
    symb_pass_end();
}

// Hands one stored record to the reader with the given address. The item's payload points to a
// 64-bit number that holds the address of the stored record.
static void feed(HLL_STATE *state, FLOW_ITEM *it, int16_t section, int64_t pos, int32_t address)
{
    MSG_OBJ *m = g_asm ? g_asm->msgs : nullptr;
    const uint64_t *handle = reinterpret_cast<const uint64_t *>(it->payload);
    HLL_SYMB *item = handle ? reinterpret_cast<HLL_SYMB *>((uintptr_t)*handle) : nullptr;
    if (state->mode != 1 || !item || !item->text)
        return;
    // Messages raised while the record is read get its source position; the matching pop is at the
    // end.
    if (m)
        msg_push_pos(m, (uint32_t)pos);
    // The address is built once and stays with the item, so a later pass uses the same one. Offset
    // 0 gives just the section base without an addition.
    if (!item->expr && section > 0) {
        exp_push_var('R', (uint32_t)section);
        if (address != 0) {
            exp_push_uint((uint32_t)address);
            exp_operator(EXPR_ADD);
        }
        item->expr = exp_pop();
    }
    if (item->expr)
        exp_fold(item->expr, expr_symbol_value, &mf_tables);
    symb_set_input(dstr_cstr(item->text), item->expr);
    const char *err = symb_read();
    // Clears the address as well, so that it does not carry over to the next record. The item's
    // own tree is untouched, as the writer had a copy.
    symb_set_input(nullptr, nullptr);
    if (err && m)
        msg_report(m, (uint32_t)pos, msg_error_text(m, 287, err));
    if (m)
        msg_pop_pos(m);
}

// A walk that writes nothing (no line records, no .symb records) only
// places the labels.  It comes after the optimiser, which gave every label
// of a section its value; the places are then read only for a data size
// that is still to be folded.  With none, the walk is left out, and only
// the sections' offsets start from 0 as the walk leaves them.
static bool walk_places_only(const HLL_STATE *state)
{
    bool writes = state->mode != 0 && !(state->mode == 1 && state->symb_count == 0);
    if (writes)
        return false;
    // The index runs -1, 1, 2 and so on, leaving out 0; the loop in hll_walk_sections does the
    // same.
    for (int16_t i = -1; i < sectab_count(); i = i < 0 ? 1 : i + 1) {
        const SECTION *s = sect_get(i);
        if (s && !flow_data_inert(&s->flow))
            return false;
    }
    return true;
}

// Goes through the items of the merged sections and feeds stored records and assembler lines to
// the writer. Debug items are held back per section until the next item that counts as code,
// because they describe the place where that item ends up.
void hll_walk_sections(ASM_CONTEXT *ctx)
{
    HLL_STATE *state = ctx ? ctx->hll : nullptr;
    if (!state)
        return;
    if (walk_places_only(state)) {
        for (int16_t i = -1; i < sectab_count(); i = i < 0 ? 1 : i + 1)
            if (SECTION *s = sect_get(i))
                s->emit_offset = 0;
        return;
    }
    struct Pending {
        FLOW_ITEM *item;
        int64_t pos;
        int32_t address;
    };
    std::vector<std::vector<Pending>> pending((size_t)sectab_count() + 1);
    // Negative section indexes share entry 0, which no section index from 1 up uses.
    auto slot = [&](int16_t s) -> std::vector<Pending> & { return pending[s < 0 ? 0 : (size_t)s]; };
    SECT_MERGE *m = sect_merge_begin(-1, sectab_count(), &ctx->target);
    int16_t prev = 0;
    bool any = false;
    int16_t index;
    FLOW_WALKER *w;
    // Records with no code item after them before the section changes or the walk ends keep the
    // address they were found at.
    auto flush = [&](int16_t s) {
        for (Pending &p : slot(s))
            feed(state, p.item, s, p.pos, p.address);
        slot(s).clear();
    };
    while (m && sect_merge_next(m, &index, &w, &ctx->target) == 0) {
        if (any && index != prev)
            flush(prev);
        any = true;
        prev = index;
        FLOW_ITEM *it = flow_walk_item(w);
        if (!it)
            continue;
        int kind = flow_kind(it);
        int64_t pos = flow_walk_pos(w);
        IVL a = flow_walk_addr(w);
        int32_t address = ivl_is_empty(a) ? 0 : a.lo;
        bool code = index < 0 || !(kind == FK_EMPTY || kind == FK_POS || kind == FK_GROUP || kind == FK_SEP ||
                                   kind == FK_DEBUG || kind == FK_MESSAGE || kind == FK_LINK || kind == FK_END);
        if (code) {
            // All waiting records get the address of this item in place of their own, in the order
            // they were found.
            for (Pending &p : slot(index))
                feed(state, p.item, index, p.pos, address);
            slot(index).clear();
        } else if (kind == FK_DEBUG) {
            slot(index).push_back(Pending{it, pos, address});
        }
        // Runs for each item, but feed acts only in mode 1 and this call only in mode 2, so one
        // walk uses one source of debug records.
        hll_emit_line(state, kind, it, pos, index, address);
    }
    if (any)
        flush(prev);
    sect_merge_end(m);
}
