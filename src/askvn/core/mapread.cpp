// The reader of the locator's map file: the located addresses of public
// and external symbols and of this module's relocatable sections.
#include "dir.h"

#include "asm.h"
#include "fio.h"
#include "msg.h"
#include "sect.h"
#include "util.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

// Takes final addresses from a map file in one forward pass, so the symbol list must come before
// the section list, and the module's own heading after "Sections:". Each "name - address" line
// goes through split_line, and map_read hands the address to a symbol by way of the expression
// stack. A missing heading ends in fail, which closes the file; values set up to then stay.
void open_failed(const char *name)
{
    msg_fatal(g_asm ? g_asm->msgs : nullptr, nullptr, 403, "map", name);
}

// Only a bare newline ends a list; a line of blanks does not.
bool is_empty_line(const char *line)
{
    return line[0] == '\n';
}

// name - address: the name before the first '-' without the white space
// around it, the address read in base 16 as an unsigned conversion does.
bool split_line(const char *line, std::string *name, uint32_t *address)
{
    // The first dash separates, so a name ends before any '-' of its own.
    const char *dash = std::strchr(line, '-');
    if (!dash)
        return false;
    const char *b = line, *e = dash;
    while (b < e && std::isspace((unsigned char)*b))
        b++;
    while (e > b && std::isspace((unsigned char)e[-1]))
        e--;
    name->assign(b, (size_t)(e - b));
    const char *p = dash + 1;
    while (*p == ' ' || *p == '\t' || *p == '\f' || *p == '\v' || *p == '\r')
        p++;
    if (*p == '+')
        p++;
    else if (*p == '-')
        p++;
    // The position test keeps the separating dash from counting as a sign: "a -10" gives 0x10, "a
    // - -10" gives 0xFFFFFFF0.
    bool negative = p > dash + 1 && p[-1] == '-';
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && std::isxdigit((unsigned char)p[2]))
        p += 2;
    uint64_t v = 0;
    for (; std::isxdigit((unsigned char)*p); p++) {
        int d = std::isdigit((unsigned char)*p) ? *p - '0' : (std::tolower((unsigned char)*p) - 'a' + 10);
        v = v * 16 + (uint64_t)d;
        if (v > 0xFFFFFFFFu)
            v = 0xFFFFFFFFu;   // saturates as an unsigned conversion does
    }
    uint32_t a = (uint32_t)v;
    *address = negative ? (uint32_t)(0u - a) : a;
    return true;
}

int fail(FILE **fp, DSTR *error, DSTR *text)
{
    if (error && text)
        msg_prefer_error(error, text);
    fio_close(fp, 0);
    return -1;
}

} // namespace

int map_read(const char *map_name, const char *module, MSG_OBJ *msgs, DSTR *error)
{
    FILE *fp = fio_open_input(map_name, open_failed);
    if (!fp)
        return -1;
    const char *line;
    while ((line = fio_read_line(&fp)) && std::strncmp(line, "Symbols:", 8) != 0) {
    }
    if (!line)
        return fail(&fp, error, msg_error_text(msgs, 282, map_name));
    // Drops the two lines after the heading; the loop below reads a fresh line before it looks at
    // one.
    for (int i = 0; i < 2 && line; i++)
        line = fio_read_line(&fp);
    while (line && (line = fio_read_line(&fp)) && !is_empty_line(line)) {
        std::string name;
        uint32_t address = 0;
        if (!split_line(line, &name, &address))
            continue;
        ASM_SYM *s = lbl_find(name.c_str());
        if (!s || !(s->flags & (SYM_GLOBAL | SYM_EXTERN)))
            continue;
        exp_push_uint(address);
        sym_set_value(s, exp_pop());
    }
    while (line && (line = fio_read_line(&fp)) && std::strncmp(line, "Sections:", 9) != 0) {
    }
    if (!line)
        return fail(&fp, error, msg_error_text(msgs, 283, map_name));
    size_t mlen = std::strlen(module ? module : "");
    // The colon test stops module "main" from matching "main2:". It runs only after the prefix
    // matched, so line[mlen] is within the string.
    while ((line = fio_read_line(&fp)) &&
           !(std::strncmp(line, module ? module : "", mlen) == 0 && line[mlen] == ':')) {
    }
    if (!line)
        return fail(&fp, error, msg_error_text(msgs, 284, module ? module : "", map_name));
    while ((line = fio_read_line(&fp)) && !is_empty_line(line)) {
        std::string name;
        uint32_t address = 0;
        if (!split_line(line, &name, &address))
            continue;
        int16_t index = sectab_find(name.c_str());
        SECTION *sec = index > 0 ? sect_get(index) : nullptr;
        if (!sec || (sec->flags & SECT_ABSOLUTE))
            continue;
        // Also makes a later line for the same section skip, so the first address wins.
        sec->flags |= SECT_ABSOLUTE;
        int created = 0;
        MUFOM *l = mf_create_at('L', (uint32_t)index, sym_init, &created);
        // An 'L' variable that already existed keeps its value.
        if (l && created) {
            sym_of(l)->section = index;
            exp_push_uint(address);
            sym_set_value(sym_of(l), exp_pop());
        }
        int rc = 0;
        MUFOM *r = mf_create_at('R', (uint32_t)index, sym_init, &rc);
        if (r) {
            // 'R' is set to a reference to the section's 'L', not to the address itself, and this
            // happens even if 'R' existed before.
            exp_push_var('L', (uint32_t)index);
            sym_set_value(sym_of(r), exp_pop());
        }
    }
    fio_close(&fp, 0);
    return 0;
}
