// The Korvane controls ($FPU and the CPU-defect controls), the recording
// of defect switches in the sections' item lists, the preprocessor symbols
// of the target, and the attribute words of sections and symbols.
#include "kvn_target.h"

#include "flow.h"
#include "msg.h"
#include "parse.h"
#include "scan.h"
#include "sect.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

// Carries out '$' controls, records the defect switches they set in the active section, and turns
// attribute words into flags and an addressing class. A control line enters at kvn_control_hook,
// which handles $FPU itself and sends defect controls through kvn_parse_controls to the handler in
// their table row. Both attribute hooks start from kvn_sect_attr_words, which clears and refills
// the statics attr_flag and class_count, and then use kvn_addressing_class, which resets
// address_limit. kvn_sect_create_hook reads what the last such call left, so a section has to be
// created before another section's or symbol's attributes are parsed.
int32_t kvn_fpu_control_seen;
// While this is set, define_symbol calls nothing else and undefine_symbol does nothing, so the
// installed function sees a new value without a removal before it.
void (*kvn_define_symbol)(const char *name, const char *value);

// ------------------------------------------------------------- messages

static uint32_t here(void) { return g_asm ? cur_source_pos() : 0; }

static void report_error(MSG_OBJ *msgs, uint32_t pos, int number, const char *arg)
{
    if (msgs)
        msg_report(msgs, pos, msg_error_text(msgs, number, arg));
}

static void report_warning(MSG_OBJ *msgs, uint32_t pos, int number, const char *arg)
{
    if (msgs)
        msg_report(msgs, pos, msg_warning_text(msgs, number, arg));
}

static MSG_OBJ *run_msgs(void) { return g_asm ? g_asm->msgs : nullptr; }

// ---------------------------------------------------------- defect table

void kvn_set_defect(int index, int32_t value)
{
    if (index < 0 || index >= KVN_DEFECT_COUNT)
        return;
    // Both fields are set here, while kvn_set_defect_state changes state alone: a switch in the
    // source reaches the pattern scan through the recorded items, not through copy.
    kvn_defects[index].state = value;
    kvn_defects[index].copy = value;
}

const char *kvn_defect_name(int index)
{
    return index >= 0 && index < KVN_DEFECT_COUNT ? kvn_defect_names[index] : nullptr;
}

// The records are shared and never change: one per index and state.
static const KVN_DEFECT_STATE *state_record(int index, int32_t state)
{
    static KVN_DEFECT_STATE table[KVN_DEFECT_COUNT][2];
    static bool filled;
    if (!filled) {
        for (int i = 0; i < KVN_DEFECT_COUNT; i++)
            for (int s = 0; s < 2; s++)
                table[i][s] = KVN_DEFECT_STATE{i, s};
        filled = true;
    }
    // The index is not checked here, as kvn_record_defect_state has done so. Any nonzero state
    // shares record 1.
    return &table[index][state ? 1 : 0];
}

void kvn_record_defect_state(int32_t section, int index, int32_t state)
{
    // A switch made this early is not lost: it stays in kvn_defects, and kvn_record_defect_states
    // writes it at the next section switch.
    if (section < 0 || index < 0 || index >= KVN_DEFECT_COUNT)
        return;       // no section activated yet
    if (state)
        kvn_defect_on_recorded = true;
    DATA_VAL *d = dval_new();
    d->kind = 17;
    // The item points into the shared static table, so the record must be neither changed nor
    // freed through it; the cast only fits the field's type.
    d->first = const_cast<KVN_DEFECT_STATE *>(state_record(index, state));
    sect_emit_data((int16_t)section, here(), g_asm ? cur_subline() : 0, d);
}

void kvn_set_defect_state(int index, int32_t value)
{
    if (index < 0 || index >= KVN_DEFECT_COUNT)
        return;
    kvn_defects[index].state = value;
    kvn_record_defect_state(g_asm ? g_asm->active.current : -1, index, value);
}

// Writes all 19 switches, those that are off included, so a replay of this section's items does
// not depend on what was switched while another section was active.
void kvn_record_defect_states(int32_t section)
{
    for (int i = 0; i < KVN_DEFECT_COUNT; i++)
        kvn_record_defect_state(section, i, kvn_defects[i].state);
}

// --------------------------------------------------- preprocessor symbols

static void define_symbol(const char *name, const char *value)
{
    if (kvn_define_symbol) {
        kvn_define_symbol(name, value);
        return;
    }
    if (g_asm && g_asm->macro_pp && src_services.mac_define) {
        // The preprocessor keeps copies of both texts.
        DSTR *n = dstr_from_cstr(name), *v = dstr_from_cstr(value);
        src_services.mac_define(g_asm->macro_pp, n, v);
        dstr_free(n);
        dstr_free(v);
    }
}

// Removes a preprocessor symbol before a control gives it a new value, so
// that the control's redefinition is no user redefinition (W126).
static void undefine_symbol(const char *name)
{
    if (kvn_define_symbol)
        return;
    if (g_asm && g_asm->macro_pp && src_services.mac_undefine) {
        DSTR *n = dstr_from_cstr(name);
        src_services.mac_undefine(g_asm->macro_pp, n);
        dstr_free(n);
    }
}

// _FPU is defined in both cases, as 1 or 0, so a source can test its value. This is also why $FPU
// has to remove it before defining it again.
void kvn_define_fpu_symbol(void)
{
    define_symbol("_FPU", kvn_fpu_flag ? "1" : "0");
}

void kvn_define_defect_symbols(void)
{
    for (int i = 0; i < KVN_DEFECT_COUNT; i++) {
        // A switch that is off gets no symbol at all, unlike _FPU. With KV112_COR1 on, _KV112_COR1
        // becomes 1.
        if (kvn_defects[i].state == 1) {
            std::string name = std::string("_") + kvn_defect_name(i);
            define_symbol(name.c_str(), "1");
        }
    }
}

// --------------------------------------------------------------- controls

static const KVN_CONTROL kvn_controls[KVN_DEFECT_COUNT + 1] = {
#define ROW(i) {kvn_defect_names[i], "", 4097 + (i), 1, 0, kvn_control_defect}
    ROW(0), ROW(1), ROW(2), ROW(3), ROW(4), ROW(5), ROW(6), ROW(7), ROW(8), ROW(9),
    ROW(10), ROW(11), ROW(12), ROW(13), ROW(14), ROW(15), ROW(16), ROW(17), ROW(18),
#undef ROW
    {nullptr, nullptr, 0, 0, 0, nullptr},
};

// Takes the word without its '$' and ignores letter case, so "kv112_cor1" finds the first row.
// $FPU has no row here.
const KVN_CONTROL *kvn_find_control(const char *word)
{
    for (const KVN_CONTROL *c = kvn_controls; c->name; c++)
        if (strcasecmp(c->name, word) == 0 || (c->alt && *c->alt && strcasecmp(c->alt, word) == 0))
            return c;
    return nullptr;
}

// Returns the number of characters consumed, leading blanks included: " ON" gives the word "ON"
// and 3. At the end of the line it returns 0, and after reporting error 244 it returns -1; in both
// cases the word buffer is left unwritten.
int32_t kvn_control_word(char *word, size_t size, const char *text)
{
    int32_t n = 0;
    while (text[n] == ' ' || text[n] == '\t' || text[n] == '\f' || text[n] == '\r')
        n++;
    if (text[n] == 0 || text[n] == '\n')
        return 0;
    if (!std::isalpha((unsigned char)text[n]) && text[n] != '_') {
        std::string rest(text + n);
        // The line end is cut off so that it does not get into the message.
        while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r'))
            rest.pop_back();
        report_error(run_msgs(), here(), 244, rest.c_str());
        return -1;
    }
    size_t k = 0;
    while (std::isalnum((unsigned char)text[n]) || text[n] == '_') {
        // An overlong word is cut to size - 1 characters, but n still counts all of them, so the
        // caller resumes behind the whole word. The size must be at least 1 for the terminator.
        if (k + 1 < size)
            word[k++] = text[n];
        n++;
    }
    word[k] = 0;
    return n;
}

// Only the exact upper-case words ON and OFF pass without a warning. A missing word or any other
// one, "off" included, gives warning 115 and turns the check on.
void kvn_defect_on_off(const char *word, int index)
{
    int32_t value = 1;
    if (word && std::strcmp(word, "OFF") == 0)
        value = 0;
    else if (!word || std::strcmp(word, "ON") != 0)
        report_warning(run_msgs(), here(), 115, "");
    kvn_set_defect_state(index, value);
}

int32_t kvn_control_defect(const KVN_CONTROL *row, const char *text)
{
    char word[256];
    int32_t n = kvn_control_word(word, sizeof word, text);
    if (n < 0)
        return -1;
    // Row values are 4097 plus the defect's index: 4105 gives 8, which is KV112_COR17.
    int index = row->value - 4097;
    if (index < 0 || index >= KVN_DEFECT_COUNT)
        return -1;
    kvn_defect_on_off(n == 0 ? nullptr : word, index);
    return n;
}

// Reads control and argument pairs until the line ends. For "$KV112_COR1 ON" the name takes 10
// characters, the handler takes the 3 of " ON", and the next read returns 0. Further controls on
// the line follow without a '$', since a second one is reported as error 244.
void kvn_parse_controls(const char *text)
{
    if (*text == '$')
        text++;
    char word[256];
    for (;;) {
        int32_t n = kvn_control_word(word, sizeof word, text);
        if (n <= 0)
            return;
        text += n;
        const KVN_CONTROL *c = kvn_find_control(word);
        if (!c) {
            report_error(run_msgs(), here(), 244, word);
            return;
        }
        // A handler may return 0 when its argument is missing; the loop still ends, because each
        // round has consumed at least the control's name.
        int32_t used = c->handler(c, text);
        if (used < 0)
            return;
        text += used;
    }
}

void kvn_control_hook(void *, const char *line)
{
    if (!line)
        return;
    // The control keyword is the first word of the line that begins with
    // '$'.
    const char *p = std::strchr(line, '$');
    if (!p)
        return;
    size_t n = 1;
    while (std::isalnum((unsigned char)p[n]) || p[n] == '_')
        n++;
    std::string kw(p + 1, n - 1);
    if (strcasecmp(kw.c_str(), "fpu") == 0) {
        // Once a section is active, $FPU is refused with a warning, and both the flag and the
        // symbol keep their values.
        if (g_asm && sect_is_active(&g_asm->active)) {
            report_warning(run_msgs(), here(), 101, "$FPU");
            return;
        }
        // Only an earlier $FPU control counts as a duplicate; the -FPU option does not set this
        // mark.
        if (kvn_fpu_control_seen)
            report_warning(run_msgs(), here(), 170, "$FPU");
        undefine_symbol("_FPU");
        define_symbol("_FPU", "1");
        kvn_fpu_flag = 1;
        kvn_fpu_control_seen = 1;
        return;
    }
    // An unknown keyword is passed over without a message here; error 244 arises only for later
    // words of a line whose first control is known.
    if (kvn_find_control(kw.c_str()))
        kvn_parse_controls(p);
}

// ------------------------------------------------------------ attributes

enum { ATTR_ORG, ATTR_CODE, ATTR_DATA, ATTR_DIRECT, ATTR_ABS18, ATTR_ABS24, ATTR_ROMDATA, ATTR_COUNT };

// The rows must stay in the order of the ATTR_ values, because the row number is used as the index
// into attr_flag. cls picks the class_count entry in which the word is counted, and -1 leaves it
// uncounted.
static const struct {
    const char *word;
    int cls;
} attr_table[ATTR_COUNT] = {
    {".ORG", -1}, {"CODE", 0}, {"DATA", 0}, {"DIRECT", 1}, {"ABS18", 1}, {"ABS24", 1}, {"ROMDATA", -1},
};

static int32_t attr_flag[ATTR_COUNT];
static int32_t class_count[2];
static IVL address_limit = {(int32_t)0x80000000, 0x7FFFFFFF};

int kvn_sect_attr_words(const char *const *words, const int32_t *values, uint32_t pos, MSG_OBJ *msgs)
{
    std::memset(attr_flag, 0, sizeof attr_flag);
    class_count[0] = class_count[1] = 0;
    int result = 0;
    for (int i = 0; words && words[i]; i++) {
        int row = -1;
        for (int r = 0; r < ATTR_COUNT && row < 0; r++)
            if (strcasecmp(words[i], attr_table[r].word) == 0)
                row = r;
        if (row >= 0) {
            attr_flag[row] = 1;
            if (attr_table[row].cls >= 0)
                class_count[attr_table[row].cls]++;
            // A value of -1 means that the word came without a number. A number makes the result
            // -1, but the word's flag stays set.
            if (values && values[i] != -1) {
                report_warning(msgs, pos, 104, "a number");
                result = -1;
            }
            continue;
        }
        // The word is shown in lower case (the caller's text is turned to
        // lower case in place where it is writable).
        std::string lower(words[i]);
        for (char &c : lower)
            c = (char)std::tolower((unsigned char)c);
        // With position 0 an unknown word gives no message, and the caller learns of it only from
        // the result.
        if (pos)
            report_error(msgs, pos, 226, lower.c_str());
        result = -1;
    }
    return result;
}

// The order of the tests decides between competing words: ABS24 with ABS18 gives 2, and CODE with
// ABS18 gives 3. DIRECT counts only together with CODE or DATA; alone it gives 0.
int kvn_addressing_class(void)
{
    address_limit = ivl_all();
    if (attr_flag[ATTR_ABS24] || (attr_flag[ATTR_CODE] && attr_flag[ATTR_DIRECT]))
        return 2;
    if (attr_flag[ATTR_ABS18] || (attr_flag[ATTR_DATA] && attr_flag[ATTR_DIRECT]))
        return 3;
    if (attr_flag[ATTR_CODE] || attr_flag[ATTR_DATA])
        return 1;
    return 0;
}

// Merges the attribute letters with the words and rewrites the letters: X and W become flags and
// are dropped, the others are kept, and the result is added at the end. No letters with the words
// CODE and DIRECT become "XRY2".
int kvn_sect_attr_hook(void *, DSTR *letters, const char *const *words, const int32_t *values, uint32_t pos,
                       MSG_OBJ *msgs)
{
    int result = kvn_sect_attr_words(words, values, pos, msgs);
    std::string kept;
    const char *text = letters ? dstr_cstr(letters) : "";
    for (const char *p = text; *p; p++) {
        if (*p == 'X') {
            attr_flag[ATTR_CODE] = 1;
            class_count[0]++;
        } else if (*p == 'W') {
            attr_flag[ATTR_DATA] = 1;
            class_count[0]++;
        } else {
            if (*p == 'R')
                attr_flag[ATTR_ROMDATA] = 1;
            kept += *p;
        }
    }
    if (class_count[0] == 0) {
        // ROMDATA implies DATA and is tried first; .ORG alone implies CODE.
        if (attr_flag[ATTR_ROMDATA]) {
            attr_flag[ATTR_DATA] = 1;
            class_count[0]++;
        } else if (attr_flag[ATTR_ORG]) {
            attr_flag[ATTR_CODE] = 1;
            class_count[0]++;
        }
    }
    // With neither CODE nor DATA this adds "W", which agrees with the DATA assumed after error 242
    // below.
    if (!attr_flag[ATTR_ROMDATA])
        kept += attr_flag[ATTR_CODE] ? "XR" : "W";
    if (class_count[0] == 0) {
        report_error(msgs, pos, 242, "CODE or DATA");
        attr_flag[ATTR_DATA] = 1;
    } else if (class_count[0] > 1) {
        report_error(msgs, pos, 229, "CODE and DATA");
        // Where both were given, CODE alone goes on to decide the addressing class.
        attr_flag[ATTR_DATA] = 0;
    }
    if (class_count[1] > 1) {
        std::string list;
        for (int r = ATTR_DIRECT; r <= ATTR_ABS24; r++) {
            if (!attr_flag[r])
                continue;
            if (!list.empty())
                list += ", ";
            list += attr_table[r].word;
        }
        report_error(msgs, pos, 229, list.c_str());
    }
    int cls = kvn_addressing_class();
    if (cls != 0)
        kept += "Y" + std::to_string(cls);
    if (letters)
        dstr_assign(letters, kept.c_str());
    // Errors 242 and 229 do not show in the result, which speaks for the words only.
    return result;
}

// Returns 0 even if the section does not exist. The noncode bit is only ever set here, not
// cleared.
int kvn_sect_create_hook(int32_t index)
{
    SECTION *s = sect_get((int16_t)index);
    if (!s)
        return 0;
    if (!attr_flag[ATTR_CODE])
        s->flags |= KVN_SECT_NONCODE;
    s->limit = address_limit;
    if (sect_has_attr(s, 'J'))
        s->page_size = 0x10000;
    return 0;
}

int kvn_symbol_attr_class(int has_code_flag, int has_data_flag, const char *const *words, const int32_t *values,
                          uint32_t pos, MSG_OBJ *msgs, int *result)
{
    *result = kvn_sect_attr_words(words, values, pos, msgs);
    // The symbol's own flags are used only when the words name neither CODE nor DATA. If both
    // flags are set, code wins, because the second test then finds CODE set; error 229 can
    // therefore come only from the words.
    if (!attr_flag[ATTR_DATA] && has_code_flag && !attr_flag[ATTR_CODE]) {
        attr_flag[ATTR_CODE] = 1;
        class_count[0]++;
    }
    if (!attr_flag[ATTR_CODE] && has_data_flag && !attr_flag[ATTR_DATA]) {
        attr_flag[ATTR_DATA] = 1;
        class_count[0]++;
    }
    if (class_count[0] > 1)
        report_error(msgs, pos, 229, "CODE and DATA");
    return kvn_addressing_class();
}

// The symbol layer gives the class to the symbol (its type class, MAU bits
// 0) and its address range (unbounded); until it is part of the build the
// hook only checks the words.
void (*kvn_symbol_set_class)(MUFOM *sym, int cls, IVL range);
int (*kvn_symbol_class_flags)(MUFOM *sym);

int kvn_symbol_attr_hook(MUFOM *sym, const char *const *words, const int32_t *values, uint32_t pos, MSG_OBJ *msgs)
{
    // Bit 4 stands for code and bit 8 for data. Without the callback the words alone decide.
    int flags = kvn_symbol_class_flags ? kvn_symbol_class_flags(sym) : 0;
    int result = 0;
    int cls = kvn_symbol_attr_class(flags & 4, flags & 8, words, values, pos, msgs, &result);
    // The class is handed over even when a word was rejected and the result is -1.
    if (kvn_symbol_set_class)
        kvn_symbol_set_class(sym, cls, address_limit);
    return result;
}
