// The instruction matcher: finds the mnemonic, walks every form's syntax
// graph over the statement text with backtracking and makes a variant of
// each complete match; a failing statement reports the error found
// furthest to the right.
#include "ins_match.h"

#include "expr.h"
#include "i3e.h"
#include "kvn_rules.h"
#include "kvn_target.h"
#include "msg.h"
#include "scan.h"
#include "util.h"
#include "xp.h"

#include <cctype>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

int (*ins_emit_record)(int16_t section, uint32_t pos, int32_t sub_line, INSTR_REC *r);
MSG_OBJ *ins_messages;

// ------------------------------------------------------------ mnemonics

static STR_FSM *mnemonic_fsm;

static void build_fsm(void)
{
    int32_t map[256];
    for (int i = 0; i < 256; i++)
        map[i] = 127;
    for (int i = 32; i <= 126; i++)
        map[i] = i;
    for (int i = 'a'; i <= 'z'; i++)
        map[i] = i - 'a' + 'A';
    map[(unsigned char)'\t'] = ' ';
    static FSM_STRING strings[INS_MNEMONIC_COUNT + 1];
    for (int32_t i = 0; i < INS_MNEMONIC_COUNT; i++)
        strings[i] = FSM_STRING{ins_mnemonics[i].name, i + 1};
    strings[INS_MNEMONIC_COUNT] = FSM_STRING{nullptr, 0};
    mnemonic_fsm = fsm_build(nullptr, strings, map, 256);
}

struct BEST {
    int32_t len;
    int32_t value;
};

static void ins_fsm_accept(const char *, int32_t length, int32_t accept, void *user)
{
    BEST *b = static_cast<BEST *>(user);
    if (length > b->len) {
        b->len = length;
        b->value = accept;
    }
}

int32_t ins_lookup_mnemonic(const char *text, int32_t *row)
{
    if (!mnemonic_fsm)
        build_fsm();
    BEST b{-1, 0};
    fsm_run(mnemonic_fsm, text, ins_fsm_accept, &b);
    if (row)
        *row = b.value;
    return b.len;
}

int32_t ins_mnemonic_len(const char *text)
{
    const unsigned char *p = (const unsigned char *)text;
    if (!*p)
        return 0;
    int32_t n = 0;
    if (std::isalpha(p[0])) {
        while (std::isalnum(p[n]) || p[n] == '.')
            n++;
        return n;
    }
    if (std::isdigit(p[0])) {
        while (std::isdigit(p[n]))
            n++;
        return n;
    }
    return 1;
}


int ins_mnemonic_equal(const char *name, const char *text, int32_t length)
{
    for (int32_t i = 0; i < length; i++) {
        int a = txt_upper((unsigned char)name[i]), b = txt_upper((unsigned char)text[i]);
        if (a != b)
            return a - b;
        if (!a)
            break;
    }
    return 0;
}

// ------------------------------------------------------------ errors

static bool is_blank(int c) { return c == ' ' || c == '\t'; }
static bool word_char(int c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.';
}

// The token at a position as the messages quote it.
static void quote_token(DSTR *out, const char *p)
{
    if (*p == 0 || *p == '\n' || (unsigned char)*p < 32) {
        dstr_append(out, "end of line");
        return;
    }
    int32_t n = 0;
    if (std::isalpha((unsigned char)*p) || *p == '_' || *p == '.' || *p == '@') {
        while (word_char((unsigned char)p[n]) || p[n] == '@')
            n++;
    } else if (std::isdigit((unsigned char)*p)) {
        while (word_char((unsigned char)p[n]))
            n++;
    } else {
        n = 1;
    }
    if (n > 40)
        n = 40;
    dstr_putc(out, '"');
    dstr_append_mem(out, p, n);
    dstr_putc(out, '"');
}

// Keeps the furthest error (the later one at the same position when
// same_pos_wins); its text is made by error_message when it is reported.
static void candidate(MATCH_STATE *st, int32_t at, int number, const char *word, bool quote, int32_t tok,
                      bool same_pos_wins = false)
{
    if (!st->msgs)
        return;
    if (at > st->err_pos || (same_pos_wins && at == st->err_pos)) {
        st->err_pos = at;
        st->err_number = number;
        st->err_word = word;
        st->err_quote = quote;
        st->err_tok = tok;
    }
}

static DSTR *error_message(const MATCH_STATE *st)
{
    DSTR *word = dstr_new(48), *tok = dstr_new(48);
    if (st->err_quote)
        quote_token(word, st->err_word);
    else
        dstr_append(word, st->err_word);
    if (st->err_tok >= 0)
        quote_token(tok, st->text + st->err_tok);
    DSTR *t;
    if (st->err_number == 205)
        t = msg_error_text(st->msgs, 205, dstr_cstr(word), dstr_cstr(tok));
    else if (st->err_tok >= 0)
        t = msg_error_text(st->msgs, st->err_number, dstr_cstr(tok));
    else
        t = msg_error_text(st->msgs, st->err_number, dstr_cstr(word));
    dstr_free(word);
    dstr_free(tok);
    return t;
}

static void expected_error(MATCH_STATE *st, int32_t at, const char *expected_word, bool quote)
{
    candidate(st, at, 205, expected_word, quote, at);
}

// ------------------------------------------------------------ literals

// Compares a pattern with the text at `at`: true on a match (with the
// consumed length), else false with where the mismatch is reported: the
// text position (both words from their starts) and the pattern's word.
static bool literal_compare(const char *pat, int32_t at, const char *text, int32_t *len, int32_t *err_at,
                            const char **err_word, int32_t *reach = nullptr)
{
    const char *t = text + at;
    int32_t i = 0, j = 0;
    for (;;) {
        unsigned char pc = (unsigned char)pat[i], tc = (unsigned char)t[j];
        if (pc == 0) {
            *len = j;
            // Of the text after the match only whether it starts with a
            // blank was read.
            if (reach)
                *reach = at + j - 1;
            return true;
        }
        if (is_blank(pc)) {
            if (!is_blank(tc))
                break;
            while (is_blank((unsigned char)pat[i]))
                i++;
            while (is_blank((unsigned char)t[j]))
                j++;
            continue;
        }
        // Blanks of the text are skipped where the pattern is not inside
        // a word.
        if (is_blank(tc)) {
            bool outside = i == 0 || !word_char((unsigned char)pat[i - 1]) || !word_char(pc);
            if (outside) {
                while (is_blank((unsigned char)t[j]))
                    j++;
                continue;
            }
        }
        if (txt_upper(pc) != txt_upper(tc))
            break;
        i++;
        j++;
    }
    int32_t where = at + j;
    if (reach)
        *reach = where;
    int32_t ws = where;
    while (ws > at && word_char((unsigned char)text[ws - 1]) && word_char((unsigned char)text[ws]))
        ws--;
    int32_t ps = i;
    while (ps > 0 && word_char((unsigned char)pat[ps - 1]))
        ps--;
    while (is_blank((unsigned char)text[ws]))
        ws++;
    *err_at = ws;
    *err_word = pat + ps;
    return false;
}

// A literal node: true on a match; a mismatch beyond the furthest error
// records E205.
static void shape_reads(MATCH_STATE *st, int32_t reach);

static bool match_literal(const char *pat, int32_t at, int32_t *len, MATCH_STATE *st, const char *text)
{
    int32_t err_at, reach;
    const char *err_word;
    bool match = literal_compare(pat, at, text, len, &err_at, &err_word, &reach);
    shape_reads(st, reach);
    if (match)
        return true;
    expected_error(st, err_at, err_word, true);
    return false;
}

// What a row set gives at one position of the statement, as the steps its
// walk takes: a row that matches (with its length), the error of a row
// that does not, an error row.  Every form of a mnemonic walks the same
// row sets at the same positions, so the steps are made once per statement
// and replayed.  Of the failing rows between two other steps only those
// whose error lies further right than every earlier one in that stretch
// are kept: the others could not move the furthest error.
enum { ROW_MATCH, ROW_MISMATCH, ROW_ERROR };

struct ROW_STEP {
    int32_t kind;
    int32_t row;
    int32_t n;                  // match: the length; mismatch: the error position
    const char *word;           // mismatch: the expected word
};

struct ROWS_SEEN {
    const CLASS_ROW *rows;
    int32_t at;
    int32_t reach;              // the furthest text index the steps depend on
    std::vector<ROW_STEP> steps;
};

static std::vector<ROWS_SEEN> rows_seen;
static size_t rows_seen_count;      // entries of this statement

// The rows of a table that a text starting with a character can reach, in
// table order: those whose text starts with that character (upper case),
// the error rows, and the rows whose text is empty or starts with a blank.
// Made for a table and character when first asked for.
struct ROW_INDEX {
    int32_t count = 0;                      // rows before the end row
    bool made[256] = {};
    std::vector<int32_t> reach[256];
};

static std::unordered_map<const CLASS_ROW *, std::unique_ptr<ROW_INDEX>> row_index;

static const ROW_INDEX &rows_reached(const CLASS_ROW *rows, int c, const std::vector<int32_t> **reach)
{
    std::unique_ptr<ROW_INDEX> &x = row_index[rows];
    if (!x) {
        x = std::make_unique<ROW_INDEX>();
        while (rows[x->count].kind != CR_END)
            x->count++;
    }
    if (!x->made[c]) {
        for (int32_t i = 0; i < x->count; i++) {
            const char *t = rows[i].text;
            if (rows[i].kind != CR_TEXT || !t || !*t || is_blank((unsigned char)*t) || txt_upper((unsigned char)*t) == c)
                x->reach[c].push_back(i);
        }
        x->made[c] = true;
    }
    *reach = &x->reach[c];
    return *x;
}

static const std::vector<ROW_STEP> &row_steps(const CLASS_ROW *rows, int32_t at, const char *text,
                                              int32_t *read_to)
{
    for (size_t k = 0; k < rows_seen_count; k++)
        if (rows_seen[k].rows == rows && rows_seen[k].at == at) {
            *read_to = rows_seen[k].reach;
            return rows_seen[k].steps;
        }
    if (rows_seen_count == rows_seen.size())
        rows_seen.emplace_back();
    ROWS_SEEN &e = rows_seen[rows_seen_count++];
    e.rows = rows;
    e.at = at;
    e.steps.clear();
    // A row whose text starts with another character than the text's
    // first after blanks fails there.
    int32_t first = at;
    while (is_blank((unsigned char)text[first]))
        first++;
    int first_up = txt_upper((unsigned char)text[first]);
    int32_t word_end = first;
    while (word_char((unsigned char)text[word_end]))
        word_end++;
    e.reach = word_end;
    bool quiet = false;             // rows after an error row report nothing
    int32_t furthest = INT32_MIN;   // of the failing rows since the last other step
    // The rows between two reached rows start with another character: of
    // such a run only the first can move the furthest error.
    const std::vector<int32_t> *reach;
    const ROW_INDEX &index = rows_reached(rows, first_up, &reach);
    int32_t next = 0;               // the first row not yet passed
    auto pass_to = [&](int32_t upto) {
        if (upto > next && !quiet && first > furthest) {
            e.steps.push_back(ROW_STEP{ROW_MISMATCH, next, first, rows[next].text});
            furthest = first;
        }
        next = upto + 1;
    };
    for (int32_t i : *reach) {
        pass_to(i);
        if (rows[i].kind == CR_ERROR) {
            e.steps.push_back(ROW_STEP{ROW_ERROR, i, 0, nullptr});
            quiet = true;
            furthest = INT32_MIN;
            continue;
        }
        const char *t = rows[i].text;
        int32_t len = 0, err_at = first;
        const char *word = t;
        bool match = true;
        if (t && *t) {
            // A row of word characters against the text's word: a prefix
            // of it matches, a difference inside it fails at the word's
            // start; other cases take the full comparison.
            int32_t k = 0;
            while (t[k] && word_char((unsigned char)t[k]) && first + k < word_end &&
                   txt_upper((unsigned char)t[k]) == txt_upper((unsigned char)text[first + k]))
                k++;
            if (!t[k]) {
                len = first + k - at;
            } else if (word_char((unsigned char)t[k]) && first + k < word_end) {
                match = false;
            } else {
                int32_t r = 0;
                match = literal_compare(t, at, text, &len, &err_at, &word, &r);
                if (r > e.reach)
                    e.reach = r;
            }
        }
        if (match) {
            e.steps.push_back(ROW_STEP{ROW_MATCH, i, len, nullptr});
            furthest = INT32_MIN;
        } else if (!quiet && err_at > furthest) {
            e.steps.push_back(ROW_STEP{ROW_MISMATCH, i, err_at, word});
            furthest = err_at;
        }
    }
    pass_to(index.count);
    *read_to = e.reach;
    return e.steps;
}

// ------------------------------------------------------------ statements of one shape

// A statement whose last word is its only operand (`j label`, `call f`)
// is walked as every statement that differs from it in that word alone,
// when the walk read the text from that word on only through the operand
// parser there and the end-of-statement check after the operand: the same
// forms reach their ends through the same frames.  Such a walk is kept as
// those frames and replayed with the new word's expression.
struct KEPT_FRAME {
    MATCH_FRAME f;
    SYNTAX_NODE node;           // the frame's node (an alternative's is a copy)
    int32_t prev, link, sub_last;
};

struct KEPT_MATCH {
    const INSTR_FORM *form;
    std::vector<KEPT_FRAME> frames;
    int32_t last;
};

struct SHAPE_WALK {
    std::vector<KEPT_MATCH> matches;
    int32_t operand_len;
};

// The text index a read of the walk reaches: from the operand's word on,
// the kept walk would not hold for another word.
static void shape_reads(MATCH_STATE *st, int32_t reach)
{
    if (st->shape && reach >= st->shape_at)
        st->shape_spoilt = true;
}

// An operand parsed at p with its length (0 or less: refused).
static void shape_operand(MATCH_STATE *st, int32_t p, int32_t len)
{
    if (!st->shape)
        return;
    if (p != st->shape_at || len <= 0 || (st->shape_len && st->shape_len != len))
        st->shape_spoilt = true;
    else
        st->shape_len = len;
}

// Whether an operand expression may start with the character.
static bool operand_may_start(char c)
{
    return !std::strchr("#),;[]{}", c) || c == 0;
}

// The end of the statement at or after `at` (past blanks): its position,
// or -1 when something else is there.
static int32_t statement_end(const char *t, int32_t at)
{
    while (t[at] == ' ' || t[at] == '\t' || t[at] == '\f' || t[at] == '\v')
        at++;
    char c = t[at];
    return c == 0 || c == '\n' || c == '\r' || c == 26 || c == ';' ? at : -1;
}

static int32_t keep_frame(std::vector<KEPT_FRAME> &out, std::vector<const MATCH_FRAME *> &seen,
                          const MATCH_FRAME *f)
{
    if (!f)
        return -1;
    for (size_t i = 0; i < seen.size(); i++)
        if (seen[i] == f)
            return (int32_t)i;
    int32_t at = (int32_t)out.size();
    seen.push_back(f);
    out.push_back(KEPT_FRAME{*f, *f->node, -1, -1, -1});
    int32_t prev = keep_frame(out, seen, f->prev);
    int32_t link = keep_frame(out, seen, f->link);
    int32_t sub_last = keep_frame(out, seen, f->sub_last);
    out[at].prev = prev;
    out[at].link = link;
    out[at].sub_last = sub_last;
    return at;
}

// Keeps the frames of a match of the walk being kept.
static void keep_match(MATCH_STATE *st, const MATCH_FRAME *last)
{
    SHAPE_WALK *w = static_cast<SHAPE_WALK *>(st->shape);
    KEPT_MATCH m{st->form, {}, -1};
    std::vector<const MATCH_FRAME *> seen;
    m.last = keep_frame(m.frames, seen, last);
    w->matches.push_back(std::move(m));
}

// ------------------------------------------------------------ operands

enum { CACHE_SIZE = 300 };
struct CACHE_ENTRY {
    int32_t generation;
    EXPR_N *expr;
    int32_t len;
};
static CACHE_ENTRY cache[CACHE_SIZE];
static int32_t generation;
// Operands beyond the cache live until the statement ends.
static std::vector<EXPR_N *> uncached;

// The positions whose entry holds an expression.
static int32_t cache_used[CACHE_SIZE];
static int32_t cache_used_count;

static void cache_flush(void)
{
    for (int32_t i = 0; i < cache_used_count; i++) {
        CACHE_ENTRY &c = cache[cache_used[i]];
        if (c.expr)
            exp_free(c.expr);
        c = CACHE_ENTRY{0, nullptr, 0};
    }
    cache_used_count = 0;
    rows_seen_count = 0;
    for (EXPR_N *e : uncached)
        exp_free(e);
    uncached.clear();
}

EXPR_N *(*ins_name_expr)(const char *name, int32_t length, int16_t section, uint32_t pos);

// Register names (d0-d15, e0-e14 with l/h halves, a0-a15, p0-p14, sp) are
// not names of operand expressions: a form whose register rows do not match
// them must not take them as a symbol.
static bool register_name(const char *s)
{
    int32_t n = (int32_t)std::strlen(s);
    char c = (char)std::tolower((unsigned char)s[0]);
    if (n == 2 && c == 's' && std::tolower((unsigned char)s[1]) == 'p')
        return true;
    if (!std::strchr("daep", c) || n < 2)
        return false;
    int32_t i = 1;
    int v = 0;
    while (i < n && std::isdigit((unsigned char)s[i])) {
        if (v <= 15)        // more digits only tell that it is too large
            v = v * 10 + (s[i] - '0');
        i++;
    }
    if (i == 1 || v > 15)
        return false;
    if (i == n)
        return true;
    char h = (char)std::tolower((unsigned char)s[i]);
    return c == 'e' && i + 1 == n && (h == 'l' || h == 'h');
}

// The offset of the first register name among the tree's names, or -1.
static int32_t register_leaf(const XP_NODE *n)
{
    if (!n)
        return -1;
    if (n->kind == XP_LEAF)
        return n->tok && n->tok->tok == TK_IDENT && register_name(dstr_cstr(n->tok->text)) ? n->pos : -1;
    int32_t r = register_leaf(n->a);
    if (r < 0)
        r = register_leaf(n->b);
    if (r < 0)
        r = register_leaf(n->c);
    for (int32_t i = 0; r < 0 && n->kind == XP_CALL && n->code != 418 && n->code != 420 && i < pvec_count(n->args);
         i++)
        r = register_leaf(static_cast<const XP_NODE *>(pvec_get(n->args, i)));
    return r;
}

static EXPR_N *operand_name(const char *name, void *arg)
{
    MATCH_STATE *st = static_cast<MATCH_STATE *>(arg);
    EXPR_N *e = ins_name_expr ? ins_name_expr(name, (int32_t)std::strlen(name), st->section, st->pos) : nullptr;
    if (!e)
        st->unresolved = 1;
    return e;
}

// The parser's operators become the object format's operators, which the
// range analysis and the encoder read; functions keep their own nodes.
static void lower_operators(EXPR_N *e)
{
    if (!e || exp_is_number(e) || exp_is_var(e) || e->code == EXPR_FLOAT || e->code == EXPR_STRING)
        return;
    if (e->code >= XOP_LOR && e->code <= XOP_LNOT)
        expr_lower_node(e);
    if ((e->code >= 0x90 && e->code <= 0xBF) || e->code >= XOP_LOR) {
        lower_operators(e->u.op.a);
        if (!exp_is_paired(e))
            lower_operators(e->u.op.b);
    }
}

// The first step of an operand: its parse tree, or null with the answer
// (0 when the text holds no expression, -1 at the end of the line) and the
// position of the fault.  It reads the text and the scanner's settings
// only.  The operand parser reads with the scanner's reserved words off
// (function names stay).
static XP_NODE *operand_tree(const char *text, MATCH_STATE *st, int32_t *used, int32_t *result, int32_t *err_at)
{
    *err_at = -1;
    *result = 0;
    *used = 0;
    if (text[0] == 0 || text[0] == '\n') {
        *result = -1;
        return nullptr;
    }
    SCANNER *s = st->scanner;
    if (!s)
        return nullptr;
    uint32_t flags = s->flags;
    s->flags &= ~SF_KEYWORDS;
    int32_t error_pos = 0;
    XP_NODE *tree = xp_parse(text, used, &error_pos, nullptr, s);
    s->flags = flags;
    if (error_pos > 0 && (!tree || error_pos - 1 < *used)) {
        *err_at = error_pos - 1;
        xp_free(tree);
        return nullptr;
    }
    if (!tree || *used <= 0) {
        xp_free(tree);
        return nullptr;
    }
    int32_t reg = st->register_names_as_symbols ? -1 : register_leaf(tree);
    if (reg >= 0) {
        *err_at = reg;
        xp_free(tree);
        return nullptr;
    }
    return tree;
}

// A tree of integral numbers and operators only: no name, call or
// location, so parsing it again from the same text gives the same value.
static bool numbers_only(const XP_NODE *n)
{
    if (!n)
        return true;
    switch (n->kind) {
    case XP_LEAF: return n->tok && n->tok->tok == TK_INTEGER;
    case XP_OPERATOR:
    case XP_GROUP:
    case XP_COND: return numbers_only(n->a) && numbers_only(n->b) && numbers_only(n->c);
    default: return false;
    }
}

// An operand's expression: the length of the text it takes, 0 when the
// text holds none, -1 at the end of the line.
static int32_t ins_parse_operand(int32_t at, EXPR_N **out, MATCH_STATE *st, int32_t *err_at)
{
    *out = nullptr;
    // A place refused once is refused again: the text and the scanner
    // stay as they are while a statement is matched.
    const int32_t kept = (int32_t)(sizeof st->refused / sizeof st->refused[0]);
    for (int32_t i = 0; i < st->refused_count && i < kept; i++) {
        if (st->refused[i].at == at) {
            *err_at = st->refused[i].err_at;
            return st->refused[i].result;
        }
    }
    int32_t used = 0, result = 0;
    XP_NODE *tree = operand_tree(st->text + at, st, &used, &result, err_at);
    if (!tree) {
        if (st->refused_count < kept)
            st->refused[st->refused_count] = {at, result, *err_at};
        st->refused_count++;
        return result;
    }
    if (numbers_only(tree))
        st->number_operand = 1;
    else
        st->operand_taken = 1;
    st->unresolved = 0;
    EXPR_N *e = xp_to_i3e(tree, operand_name, st);
    xp_free(tree);
    if (st->unresolved) {
        exp_free(e);
        *err_at = 0;
        return 0;
    }
    lower_operators(e);
    *out = e;
    return used;
}

static int32_t parse_operand(int32_t at, EXPR_N **out, MATCH_STATE *st)
{
    if (at < CACHE_SIZE && cache[at].generation == generation && cache[at].expr) {
        *out = cache[at].expr;
        return cache[at].len;
    }
    int32_t err_at = -1;
    int32_t n = ins_parse_operand(at, out, st, &err_at);
    if (n <= 0) {
        // The parser's message is recorded one beyond the operand's start,
        // so that it wins over a literal error there.
        if (err_at >= 0 && st->err_pos <= at) {
            candidate(st, at + 1, 206, "", false, at + err_at);
        }
        return n;
    }
    while (n > 0 && is_blank((unsigned char)st->text[at + n - 1]))
        n--;
    if (at < CACHE_SIZE) {
        if (cache[at].expr)
            exp_free(cache[at].expr);
        else
            cache_used[cache_used_count++] = at;
        cache[at] = CACHE_ENTRY{generation, *out, n};
    } else {
        uncached.push_back(*out);
    }
    return n;
}

// ------------------------------------------------------------ graph

static void ins_match_end(int32_t at, MATCH_FRAME *frames, MATCH_STATE *st);

static void match_node(const SYNTAX_NODE *node, const SYNTAX_NODE *next, int32_t at, MATCH_FRAME *prev,
                       MATCH_FRAME *link, MATCH_STATE *st);

// Matches the node list from `node` on.
static void ins_match_form(const SYNTAX_NODE *node, int32_t at, MATCH_FRAME *prev, MATCH_FRAME *link,
                           MATCH_STATE *st)
{
    match_node(node, node + 1, at, prev, link, st);
}

static MATCH_FRAME new_frame(const SYNTAX_NODE *node, int32_t at, MATCH_FRAME *prev, MATCH_FRAME *link)
{
    MATCH_FRAME f{};
    f.node = node;
    f.pos = at;
    f.link = link;
    f.prev = prev;
    return f;
}

static void match_node(const SYNTAX_NODE *node, const SYNTAX_NODE *next, int32_t at, MATCH_FRAME *prev,
                       MATCH_FRAME *link, MATCH_STATE *st)
{
    const char *text = st->text;
    switch (node->kind) {
    case SN_END:
        if (!link) {
            ins_match_end(at, prev, st);
        } else {
            // The end of a sub-form: resume the enclosing graph.
            MATCH_FRAME *sf = link;
            MATCH_FRAME *saved_last = sf->sub_last;
            int32_t saved_len = sf->len;
            sf->sub_last = prev;
            sf->len = at - sf->pos;
            match_node(sf->cont, sf->cont + 1, at, sf, sf->link, st);
            sf->sub_last = saved_last;
            sf->len = saved_len;
        }
        return;
    case SN_LITERAL: {
        int32_t len = 0;
        if (match_literal(node_text(node), at, &len, st, text))
            match_node(next, next + 1, at + len, prev, link, st);
        return;
    }
    case SN_NEVER:
        return;
    case SN_NO_BLANK:
        shape_reads(st, at);
        if (is_blank((unsigned char)text[at])) {
            candidate(st, at, 206, "", false, at);
        } else {
            match_node(next, next + 1, at, prev, link, st);
        }
        return;
    case SN_ROWS: {
        const CLASS_ROW *rows = node_rows(node);
        // The steps' own array: the walk below may add row sets of this
        // statement, which moves the records but not their arrays.
        int32_t reach = 0;
        const std::vector<ROW_STEP> &seen = row_steps(rows, at, text, &reach);
        shape_reads(st, reach);
        const ROW_STEP *steps = seen.data();
        size_t count = seen.size();
        for (size_t k = 0; k < count; k++) {
            const ROW_STEP step = steps[k];
            if (step.kind == ROW_ERROR) {
                if (st->err_pos <= at)
                    candidate(st, at, 217, rows[step.row].text, false, -1, true);
            } else if (step.kind == ROW_MISMATCH) {
                expected_error(st, step.n, step.word, true);
            } else {
                MATCH_FRAME f = new_frame(node, at, prev, link);
                f.row = step.row;
                f.len = step.n;
                match_node(next, next + 1, at + step.n, &f, link, st);
            }
        }
        return;
    }
    case SN_OPERAND: {
        int32_t p = at;
        while (is_blank((unsigned char)text[p]))
            p++;
        int32_t deflt = 0;
        bool has_default = false;
        for (const OPND_ITEM *it = node_items(node); it->kind != OI_END; it++)
            if (it->kind == OI_DEFAULT) {
                has_default = true;
                deflt = it->a;
            }
        bool matched = false;
        if (!operand_may_start(text[p]))
            shape_reads(st, p);
        if (operand_may_start(text[p])) {
            EXPR_N *e = nullptr;
            int32_t len = text[p] ? parse_operand(p, &e, st) : -1;
            shape_operand(st, p, len);
            if (len > 0) {
                MATCH_FRAME f = new_frame(node, p, prev, link);
                f.operand = e;
                f.len = len;
                matched = true;
                match_node(next, next + 1, p + len, &f, link, st);
            }
        }
        if (!matched && !has_default)
            expected_error(st, p, "an expression", false);
        if (has_default) {
            st->operand_taken = 1;
            exp_push_int(deflt);
            MATCH_FRAME f = new_frame(node, at, prev, link);
            f.operand = exp_pop();
            match_node(next, next + 1, at, &f, link, st);
            exp_free(f.operand);
        }
        return;
    }
    case SN_SUBFORM: {
        const INSTR_FORM *sub = node_form(node);
        MATCH_FRAME f = new_frame(node, at, prev, link);
        f.cont = next;
        ins_match_form(sub->graph, at, &f, &f, st);
        return;
    }
    case SN_ALTERNATIVES: {
        for (const SYNTAX_NODE *a = node_alts(node); a->kind != SN_END; a++) {
            SYNTAX_NODE copy = *node;
            copy.kind = a->kind;
            copy.ptr = a->ptr;
            match_node(&copy, next, at, prev, link, st);
        }
        return;
    }
    default:
        return;
    }
}

static void ins_match_end(int32_t at, MATCH_FRAME *frames, MATCH_STATE *st)
{
    const char *t = st->text;
    int32_t from = at;
    while (is_blank((unsigned char)t[at]) || t[at] == '\f' || t[at] == '\v')
        at++;
    if (st->shape && at >= st->shape_at && !(st->shape_len && from == st->shape_at + st->shape_len))
        st->shape_spoilt = true;
    if (statement_end(t, at) == at) {
        if (st->shape && !st->shape_spoilt)
            keep_match(st, frames);
        ins_add_variant(at, frames, st);
        return;
    }
    char c = t[at];
    if ((unsigned char)c < 32) {
        candidate(st, at, 201, "", false, -1);
        return;
    }
    candidate(st, at, 206, "", false, at);
}

// ------------------------------------------------------------ repeated statements

// A statement without operand expressions (`mov d0, d1`, `nop`) gives the
// same record every time its text comes again under the same target state
// and the operand parser refuses the same places again: its record is kept
// and handed out again (a reference each) instead of matched.  Only a
// match that took no operand expression, said nothing and made variants of
// opcode bits and table rows only is kept.  Such variants leave the size
// choice nothing to check or wait for: it keeps the smallest alone, so the
// kept record holds only that one, and nothing changes it.
// The scanner's settings an operand was read with: under the same ones
// the same text is refused again in the same way, and is not read again.
struct LEX_STATE {
    uint32_t epoch;
    uint32_t flags;
    int32_t prev_token;
    const KWTAB *keywords;
    const MACRO_PP *macros;
    bool operator==(const LEX_STATE &) const = default;
};

static LEX_STATE lex_state(const SCANNER *s)
{
    return s ? LEX_STATE{scan_lex_epoch, s->flags, s->prev_token, s->keywords, s->macros} : LEX_STATE{};
}

struct KEPT_RELEASE {
    void operator()(INSTR_REC *r) const { ins_release(r); }
};

// The target's settings a match depends on.
struct TARGET_STATE {
    int hardware_only;
    int32_t fpu;
    int32_t defects[KVN_DEFECT_COUNT];
};

static TARGET_STATE target_state(int hardware_only)
{
    TARGET_STATE t{hardware_only, kvn_fpu_flag, {}};
    for (int i = 0; i < KVN_DEFECT_COUNT; i++)
        t.defects[i] = kvn_defects[i].state;
    return t;
}

static bool same_state(const TARGET_STATE &t, int hardware_only)
{
    if (t.hardware_only != hardware_only || t.fpu != kvn_fpu_flag)
        return false;
    for (int i = 0; i < KVN_DEFECT_COUNT; i++)
        if (t.defects[i] != kvn_defects[i].state)
            return false;
    return true;
}

struct PLAIN_STATEMENT {
    TARGET_STATE target;
    std::unique_ptr<INSTR_REC, KEPT_RELEASE> record;   // the kept reference
    std::vector<std::array<int32_t, 3>> refused;    // position, answer, fault
    LEX_STATE lex;                                  // of the refusals
    // With a number operand the record holds for the number syntax of
    // this epoch only (a radix or prefix change moves it).
    bool numbers;
    uint32_t epoch;
};

struct TEXT_HASH {
    using is_transparent = void;
    size_t operator()(std::string_view v) const { return std::hash<std::string_view>{}(v); }
};

// Bounded: statements longer than a line of operands or beyond the table's
// size are matched every time.
enum { PLAIN_MAX_TEXT = 120, PLAIN_MAX_ENTRIES = 4096 };

// Never destroyed: items that still hold a kept record at exit find it
// there.
static auto &plain_statements = *new std::unordered_map<std::string, PLAIN_STATEMENT, TEXT_HASH, std::equal_to<>>;


// The record of a kept statement, or null; `st` holds the private copy of
// the text and the scanner.
static INSTR_REC *plain_record(std::string_view text, int hardware_only, MATCH_STATE *st)
{
    auto it = plain_statements.find(text);
    if (it == plain_statements.end() || !same_state(it->second.target, hardware_only))
        return nullptr;
    PLAIN_STATEMENT &p = it->second;
    if (p.numbers && p.epoch != scan_lex_epoch)
        return nullptr;
    LEX_STATE now = lex_state(st->scanner);
    for (const std::array<int32_t, 3> &r : p.refused) {
        if (now == p.lex)
            break;
        int32_t used, result, err_at;
        XP_NODE *tree = operand_tree(st->text + r[0], st, &used, &result, &err_at);
        if (tree) {
            xp_free(tree);
            return nullptr;
        }
        if (result != r[1] || err_at != r[2])
            return nullptr;
    }
    p.lex = now;
    p.record->refs++;
    return p.record.get();
}

// A record of the smallest variant of a match of opcode bits and table rows.
static INSTR_REC *plain_copy(const INSTR_VARIANT *from)
{
    INSTR_REC *r = ins_new_record();
    const ENC_RECORD *e = from->enc;
    int32_t size = (e->bits + 7) / 8;
    r->size = ivl_make(size, size);
    INSTR_VARIANT *v = ins_new_variant();
    v->form = from->form;
    v->flags = from->flags;
    v->enc = enc_plain_record(e->bits, e->words);
    if (const ATTR_LISTS *l = from->lists) {
        int32_t nrows = 0;
        for (int32_t j = 0; j < l->nlists; j++)
            nrows += l->count[j];
        ATTR_LISTS *c = attr_lists_new(l->nlists, nrows);
        int32_t at = 0;
        for (int32_t j = 0; j < l->nlists; j++) {
            c->start[j] = at;
            c->count[j] = l->count[j];
            std::memcpy(c->rows + at, l->rows + l->start[j], (size_t)l->count[j] * sizeof(ATTR_ROW *));
            at += l->count[j];
        }
        v->lists = c;
    }
    ins_add_variant_sorted(r, v);
    return r;
}

// Keeps a statement's record when it is made of plain values only.
static void keep_plain(std::string_view text, int hardware_only, const MATCH_STATE *st)
{
    const INSTR_REC *r = st->rec;
    if (text.size() > PLAIN_MAX_TEXT || plain_statements.size() >= PLAIN_MAX_ENTRIES || st->operand_taken ||
        st->refused_count > (int32_t)(sizeof st->refused / sizeof st->refused[0]))
        return;
    PLAIN_STATEMENT p{};
    for (int32_t i = 0; i < st->refused_count; i++)
        p.refused.push_back({st->refused[i].at, st->refused[i].result, st->refused[i].err_at});
    p.lex = lex_state(st->scanner);
    p.target = target_state(hardware_only);
    p.numbers = st->number_operand != 0;
    p.epoch = scan_lex_epoch;
    for (int32_t i = 0; i < ins_variant_count(r); i++) {
        const INSTR_VARIANT *v = ins_variant(r, i);
        const ENC_RECORD *e = v->enc;
        if (!e || enc_reloc_count(e) || enc_cond_count(e) || e->bits > ENC_WORDS * 32)
            return;
        for (int32_t j = 0; v->lists && j < v->lists->nlists; j++) {
            const ATTR_LISTS *l = v->lists;
            for (int32_t k = 0; k < l->count[j]; k++) {
                const ATTR_ROW *a = l->rows[l->start[j] + k];
                if (!a || a->type == VT_EXPR)   // the variant's own copy
                    return;
            }
        }
    }
    p.record.reset(plain_copy(ins_variant(r, 0)));
    auto it = plain_statements.find(text);
    if (it != plain_statements.end())
        it->second = std::move(p);
    else
        plain_statements.emplace(std::string(text), std::move(p));
}

// ------------------------------------------------------------ kept walks

struct SHAPE_ENTRY {
    TARGET_STATE target;
    SHAPE_WALK walk;
};

// By the statement's text before its last word; bounded as the plain ones.
static std::unordered_map<std::string, SHAPE_ENTRY, TEXT_HASH, std::equal_to<>> shape_walks;

// The start of the statement's last word (trailing blanks and the line end
// left out), or -1 when the statement has one word.  The immediate mark of
// a word ("#-4") stays with the text before it, so that the constants of a
// statement share its walk as the names do.
static int32_t last_word(const char *t, size_t n)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; };
    size_t e = n;
    while (e > 0 && (blank(t[e - 1]) || t[e - 1] == '\n' || t[e - 1] == '\r'))
        e--;
    size_t p = e;
    while (p > 0 && !blank(t[p - 1]))
        p--;
    if (p > 0 && p + 1 < e && t[p] == '#')
        p++;
    return p > 0 && p < e ? (int32_t)p : -1;
}

// Whether no defect check is on: a kept walk's forms then say nothing
// while their variants are made.
static bool defects_off(void)
{
    for (int i = 0; i < KVN_DEFECT_COUNT; i++)
        if (kvn_defects[i].state)
            return false;
    return true;
}

// The kept walk with the operand at `at` read anew: true when a variant
// was made.
static bool replay_walk(const SHAPE_WALK &w, int32_t at, MATCH_STATE *st)
{
    if (!operand_may_start(st->text[at]))
        return false;
    EXPR_N *e = nullptr;
    int32_t len = parse_operand(at, &e, st);
    if (len <= 0)
        return false;
    int32_t end = statement_end(st->text, at + len);
    if (end < 0)
        return false;
    std::vector<MATCH_FRAME> frames;
    for (const KEPT_MATCH &m : w.matches) {
        frames.assign(m.frames.size(), MATCH_FRAME{});
        auto frame = [&](int32_t i) { return i < 0 ? nullptr : &frames[(size_t)i]; };
        for (size_t i = 0; i < m.frames.size(); i++) {
            const KEPT_FRAME &k = m.frames[i];
            MATCH_FRAME &f = frames[i];
            f = k.f;
            f.node = &k.node;
            f.prev = frame(k.prev);
            f.link = frame(k.link);
            f.sub_last = frame(k.sub_last);
            if (k.node.kind == SN_OPERAND) {
                f.operand = e;
                f.len = len;
            } else if (f.pos <= at && f.pos + f.len == at + w.operand_len) {
                f.len += len - w.operand_len;     // a sub-form ending with the operand
            }
        }
        st->form = m.form;
        ins_add_variant(end, frame(m.last), st);
    }
    return st->added != 0;
}

// Keeps a statement's walk when it read its last word only as the operand
// that ends the statement.
static void keep_walk(std::string_view key, int hardware_only, const MATCH_STATE *st, SHAPE_WALK &w)
{
    if (st->shape_spoilt || !st->shape_len || w.matches.empty() || shape_walks.size() >= PLAIN_MAX_ENTRIES ||
        statement_end(st->text, st->shape_at + st->shape_len) < 0)
        return;
    w.operand_len = st->shape_len;
    shape_walks.insert_or_assign(std::string(key), SHAPE_ENTRY{target_state(hardware_only), std::move(w)});
}

// ------------------------------------------------------------ statement

// The size of a mnemonic's smallest forms, found when first asked for.
static int32_t smallest_form(int32_t mnemonic)
{
    static int32_t known[INS_MNEMONIC_COUNT];
    if (!known[mnemonic]) {
        int32_t least = INT32_MAX;
        for (const FORM_ENTRY *fe = ins_mnemonics[mnemonic].forms; fe && fe->kind != 0; fe++)
            least = fe->form->size < least ? fe->form->size : least;
        known[mnemonic] = least;
    }
    return known[mnemonic];
}


int ins_assemble_statement(const char *text, int hardware_only, int, int16_t section, uint32_t pos,
                           int32_t sub_line, const TARGET_DESC *, SCANNER *scanner, MSG_OBJ *msgs)
{
    while (is_blank((unsigned char)*text))
        text++;
    // A private copy: operands may be parsed in place.  A statement of an
    // ordinary line is copied to the stack.
    size_t n = std::strlen(text);
    char local[512];
    char *copy = n < sizeof local ? local : static_cast<char *>(std::malloc(n + 1));
    if (!copy)
        std::abort();
    std::memcpy(copy, text, n + 1);
    if (msgs) {
        MATCH_STATE probe{};
        probe.text = copy;
        probe.scanner = scanner;
        if (INSTR_REC *r = plain_record(std::string_view(text, n), hardware_only, &probe)) {
            kvn_warn_site = KVN_WARN_SITE{msgs, pos};
            kvn_fix_section = section;
            if (copy != local)
                std::free(copy);
            if (ins_emit_record)
                ins_emit_record(section, pos, sub_line, r);
            else
                ins_release(r);
            return 1;
        }
        std::memcpy(copy, text, n + 1);
    }
    uint32_t asked = msg_asked_count();
    int32_t wlen = ins_mnemonic_len(copy);
    int32_t row = 0;
    int32_t plen = ins_lookup_mnemonic(copy, &row);
    kvn_warn_site = KVN_WARN_SITE{msgs, pos};
    kvn_fix_section = section;
    if (plen < 0 || row <= 0 || ins_mnemonics[row - 1].length != wlen ||
        ins_mnemonic_equal(ins_mnemonics[row - 1].name, copy, wlen) != 0) {
        if (wlen >= 1 && msgs) {
            std::string word(copy, (size_t)wlen);
            msg_report(msgs, pos, msg_error_text(msgs, 218, word.c_str()));
        }
        if (copy != local)
        std::free(copy);
        return 0;
    }
    generation++;
    MATCH_STATE st{};
    st.text = copy;
    st.err_pos = -2;
    st.err_number = 0;
    st.rec = ins_new_record();
    st.section = section;
    st.pos = pos;
    st.sub_line = sub_line;
    st.msgs = msgs;
    st.hardware_only = hardware_only;
    st.scanner = scanner;
    st.mnemonic = row - 1;
    st.smallest_form = smallest_form(row - 1);
    auto match_forms = [&]() {
        for (const FORM_ENTRY *fe = ins_mnemonics[row - 1].forms; fe && fe->kind != 0; fe++) {
            const INSTR_FORM *form = fe->form;
            bool synthetic = false;
            for (const ATTR_ROW *a = form->attrs; a && a->key != AK_END; a++)
                synthetic = synthetic || a->key == AK_SYNTHETIC;
            if (hardware_only && synthetic) {
                candidate(&st, -1, 219, "", false, -1);
                continue;
            }
            st.form = form;
            ins_match_form(form->graph, 0, nullptr, nullptr, &st);
        }
    };
    // A statement of a kept walk's shape replays it; the first of its shape
    // is walked and kept.
    int32_t word = msgs && n <= PLAIN_MAX_TEXT && defects_off() ? last_word(copy, n) : -1;
    std::string_view key = word > 0 ? std::string_view(text, (size_t)word) : std::string_view();
    SHAPE_WALK kept{};
    bool replayed = false;
    if (word > 0) {
        auto it = shape_walks.find(key);
        if (it == shape_walks.end()) {
            st.shape = &kept;
            st.shape_at = word;
        } else if (same_state(it->second.target, hardware_only)) {
            MATCH_STATE r = st;
            replayed = replay_walk(it->second.walk, word, &r);
            if (replayed) {
                st = r;
            } else {
                ins_release(r.rec);
                st.rec = ins_new_record();
            }
        }
    }
    if (!replayed)
        match_forms();
    if (!st.added) {
        // Once more with register names read as symbols in the operand
        // expressions ("callg a1" for a function a1); a statement that
        // still matches nothing reports the first attempt's error.
        MATCH_STATE first = st;
        cache_flush();
        generation++;
        st.register_names_as_symbols = true;
        st.refused_count = 0;       // the first attempt's refusals do not hold
        st.shape = nullptr;
        match_forms();
        if (!st.added) {
            first.rec = st.rec;
            st = first;
        }
    }
    int result = 0;
    if (st.added) {
        if (msgs && msg_asked_count() == asked && !st.register_names_as_symbols) {
            keep_plain(std::string_view(text, n), hardware_only, &st);
            if (st.shape)
                keep_walk(key, hardware_only, &st, kept);
        }
        if (ins_emit_record)
            ins_emit_record(section, pos, sub_line, st.rec);
        else
            ins_release(st.rec);
        result = 1;
    } else {
        ins_release(st.rec);
        if (msgs) {
            DSTR *t;
            if (st.cond_message)
                t = msg_error_text(msgs, 217, st.cond_message);
            else if (st.err_number)
                t = error_message(&st);
            else
                t = msg_error_text(msgs, 218, std::string(copy, (size_t)wlen).c_str());
            msg_report(msgs, pos, t);
        }
    }
    cache_flush();
    if (copy != local)
        std::free(copy);
    return result;
}


