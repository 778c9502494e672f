// Statement processor: the location symbol, name concatenation, labels and
// temporary labels, symbol assignment and the directive dispatcher with the
// section, binding, conditional and macro-control directives.
#include <cstring>

#include "asycp.h"
#include "debuginfo.h"
#include "genstmt.h"
#include "listing.h"
#include "xfloat.h"

namespace asycp {

// Takes tokenized statements one at a time through process_stmt, which refreshes the location
// symbol, joins concatenated names, defines leading labels and hands the rest to an assignment, a
// directive, a macro call or the target's instruction hook. The int32_t results are the bytes a
// statement adds to the current section. Pass 1 settles addresses and sizes; pass 2 repeats the
// walk and writes the bytes, so both must count label statements and displacement bits alike.
// Conditional state, the special section and the temporary label list persist between statements,
// and reset_pass_state rewinds the counters and the list cursor for another walk.
CondState cond;

namespace {

// While open is set, labels, data, space and alignment work on counter instead of the section's
// location and put out no bytes. The current section stays selected underneath, so closing needs
// no switch back.
struct Special {
    bool open = false;
    int kind = 0;
    uint32_t counter = 0;
    uint32_t step = 1;
} g_special;

// One temporary label. count holds label_stmt_count at the definition, which ties the record to
// the same statement in later passes. prev and next are indexes into g_tmp, not pointers, because
// push_back may move the records.
struct TmpRec {
    uint16_t number = 0;
    int32_t count = 0;
    ExprValue val;
    int prev = -1, next = -1;
};
std::vector<TmpRec> g_tmp(1);  // record 0 is the fixed head
// Cursor into the list; it moves forward with the statements, so a lookup starts near the current
// one instead of at the head.
int g_tmp_cur = 0;
// Last record appended. It is not rewound between passes, since records are added in the first
// subpass of pass 1 alone.
int g_tmp_tail = 0;


bool skipping() { return cond.skip_depth != 0; }

// Returned by reference, so callers can advance the current section in place; the result changes
// meaning as soon as cur_section does.
uint32_t &location() { return sect_st[size_t(cur_section)].location; }

bool is_sym(const Token *t) { return t->code == TOK_SYM; }

// A directive named as an operand (".align .word", ".section x, .text").
int directive_code_of(const Token *t) {
    if (t->code != TOK_SYM)
        return -1;
    // The name is tried as written first and then with ASCII capitals lowered, so ".WORD" finds
    // ".word" unless a directive is spelled in capitals itself. The result is the same code that
    // do_directive switches on, or -1.
    SymEntry *d = sym_find(t->v.sym->name, 1u << 31);
    if (!d) {
        std::string low(t->v.sym->name);
        for (char &c : low)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        d = sym_find(low.c_str(), 1u << 31);
    }
    return d ? int(d->val.w0) : -1;
}

void require_end(const Token *t) {
    if (t->code != TOK_END)
        diag_eol(t);
}

// n is a copy, so switch_section(prev_section) exchanges the two sections, and a second such call
// goes back. debug_section_set runs last, when cur_section already names the new section, and is
// told the one just left.
void switch_section(int n) {
    int previous = cur_section;
    prev_section = cur_section;
    cur_section = n;
    debug_section_set(previous);
}

// Nothing is written in pass 1 or for a bss section; the caller still has to count the n bytes.
// Output goes in blocks of at most 256: n = 600 gives 256, 256 and 88.
void write_zeros(uint32_t n) {
    if (pass != 2 || n == 0 || sect_is_bss(cur_section))
        return;
    static const uint8_t zeros[256] = {};
    out_place();
    while (n) {
        uint32_t k = n < 256 ? n : 256;
        out_write(zeros, k);
        n -= k;
    }
}

// The caller must have called out_place before.
void write_repeated(const uint8_t *item, size_t size, uint32_t times) {
    for (uint32_t i = 0; i < times; i++)
        out_write(item, size);
}

// ---- Temporary labels ----

void tmp_define(uint16_t number, const Token *tok) {
    int rec;
    // The first subpass of pass 1 builds the list in source order, linking each new record behind
    // the tail. Order matters, as lookups walk it by statement count.
    if (pass == 1 && subpass == 1) {
        TmpRec r;
        r.number = number;
        r.count = label_stmt_count;
        r.prev = g_tmp_tail;
        g_tmp.push_back(r);
        rec = int(g_tmp.size() - 1);
        g_tmp[size_t(g_tmp_tail)].next = rec;
        g_tmp_tail = rec;
    } else {
        // Later walks find the existing record again. The search begins after the cursor, so two
        // temporary labels on one statement, which share a count, get their own records one after
        // the other.
        rec = g_tmp[size_t(g_tmp_cur)].next;
        while (rec >= 0 && g_tmp[size_t(rec)].count != label_stmt_count)
            rec = g_tmp[size_t(rec)].next;
        if (rec < 0)
            panic("bad tmp chain");
    }
    g_tmp_cur = rec;
    TmpRec &r = g_tmp[size_t(rec)];
    // Pass 1 refreshes the address in every subpass, since sizes may still change; pass 2 merely
    // compares it with the current location. The comparison is dropped once an error has been
    // reported.
    if (pass == 1) {
        r.val = dot_sym->val;
    } else if (error_count == 0 &&
               (r.val.w0 != dot_sym->val.w0 || r.val.type != dot_sym->val.type ||
                r.val.sect != dot_sym->val.sect)) {
        std::printf("was %x now %x", r.val.w0, dot_sym->val.w0);
        diag_at_token("phase error [tmp label]", tok);
    }
}

// ---- Labels ----

} // namespace

// Gives s the current location, or the special section's counter. Multiple definition and type
// change are tested in the first subpass alone, because afterwards the symbol legitimately carries
// its own earlier definition.
void define_label(SymEntry *s, const Token *tok) {
    if (pass == 1 && subpass == 1) {
        if (s->def_stmt)
            diag_at_token("multiply defined", tok);
        s->def_stmt = stmt_count;
        if (s->val.type != T_UNDEF)
            diag_at_token("illegal label type change", tok);
    }
    // In a special section a label is a plain absolute constant: with counter at 12 the label is
    // 12, with no section attached.
    if (g_special.open) {
        s->val = ExprValue{};
        s->val.type = T_CONST;
        s->val.rel = R_ABS;
        s->val.w0 = g_special.counter;
        s->val.flags = F_V1D;
    } else {
        // The address that pass 1 left in the symbol must equal the one reached now. A difference
        // means that some statement had another size in the two passes, and references already
        // written with the old value would be wrong.
        if (pass == 2) {
            bool here = is_section_type(s->val.type) && s->val.sect == cur_section;
            if (!here)
                std::printf("?? %s segment was %d now %d ??\n", s->name, s->val.sect, cur_section);
            if (here && s->val.w0 != location() && error_count == 0) {
                std::printf("was %x now %x", s->val.w0, location());
                diag_at_token("phase error [label]", tok);
            }
        }
        // The whole value is copied from the location symbol, so type, section and relocation kind
        // come along with the address. dot_sym must therefore be current before labels are
        // defined.
        s->val = dot_sym->val;
        s->val.flags &= ~0x200000u;
    }
    s->val.flags2 &= ~0x40u;
    // The first place of definition is kept, so later passes do not overwrite it.
    if (!s->def_file) {
        s->def_file = msg_file;
        s->def_line = line_no + line_offset;
    }
}

namespace {

// Debug information of a label; the location symbol survives the
// statements that it generates.
void label_debug(SymEntry *s) {
    if (!opt.debug || g_special.open)
        return;
    ExprValue dot = dot_sym->val;
    debug_label(s, (s->flags & A_GLOBAL) != 0);
    dot_sym->val = dot;
}

// Consumes every leading label and leaves t at the first token after them. Labels can be stacked,
// and all of them on one statement get the same address.
void define_labels(const Token *&t) {
    // Statements generated for debug information or by the assembler itself are not counted.
    // Temporary labels are matched by this number, so it must come out the same for a source
    // statement in each pass.
    if (!debug_label_guard_held() && gen_stmt_depth == 0)
        label_stmt_count++;
    // The symbol of a TOK_EQU assignment is marked as defined here, so that a label of the same
    // name later in the first subpass is reported as multiply defined.
    if (pass == 1 && subpass == 1 && is_sym(t) && t[1].code == TOK_EQU)
        t->v.sym->def_stmt = stmt_count;
    while ((t->code == TOK_SYM || t->code == TOK_INT) && t[1].code == TOK_COLON) {
        if (t->code == TOK_SYM) {
            SymEntry *s = t->v.sym;
            define_label(s, t);
            t += 2;
            // A second colon makes the label global, as in "name::". A ">" after the colon instead
            // enters it in the symbol table as a local one, in pass 2 and only when it is not
            // global already.
            if (t->code == TOK_COLON) {
                t++;
                make_global(s);
            } else if (t->code == TOK_GT) {
                t++;
                if (pass == 2 && !(s->flags & A_GLOBAL))
                    elf_sym_local(s);
            }
            if ((s->flags & A_GLOBAL) && trace_on('n'))
                std::printf("%d %5d  %s:", pass, line_no + line_offset, s->name);
            label_debug(s);
        } else {
            // The label number is cut to 16 bits, the width kept in TmpRec.
            tmp_define(uint16_t(t->v.num), t);
            t += 2;
        }
    }
}

// ---- Assignment ----

int32_t assign_symbol(SymEntry *s, const Token *t) {
    // Sets s to the expression at t. The result is nonzero only when s is the location symbol and
    // moves forward; it is then the number of bytes skipped.
    if (!s->def_file) {
        s->def_file = msg_file;
        s->def_line = line_no + line_offset;
    }
    // A colon right after the assignment operator makes the symbol global before its value is
    // known; the value assigned below then replaces what bind_global put there.
    if (t->code == TOK_COLON) {
        t++;
        make_global(s);
    }
    ExprValue v = expr_parse(t);
    if (s == dot_sym) {
        // Assigning to the location symbol in a special section just sets the counter, which may
        // also go down.
        if (g_special.open) {
            g_special.counter = v.w0;
            return 0;
        }
        // The new location must lie in the current section and not before the present one. The gap
        // is filled with zeros and returned: from 0x10 to 0x18 gives 8. location() is not changed
        // here, because the caller gets the count.
        if (is_section_type(v.type) && v.sect == cur_section) {
            require_end(t);
            if (v.w0 < location())
                diag_abort("dot cannot decrease");
            uint32_t d = v.w0 - location();
            sect_check_extent(d, t);
            write_zeros(d);
            return int32_t(d);
        }
        diag_position();
        std::printf("from %s to %s...\n", hook_exnames(s->val.type), hook_exnames(v.type));
        diag_at_token("illegal assignment type change", t);
    }
    if (s->flags & A_WEAK) {
        // v would overwrite vsym, which ties a weak symbol to its symbol table entry, so it is
        // saved and put back. An undefined value is accepted in the first subpass, where the
        // operand may be defined further on.
        SymEntry *keep = s->val.vsym;
        if (!(pass == 1 && subpass == 1) && v.type == T_UNDEF)
            diag_at_token("weak symbol cannot be set to undefined symbol", t);
        s->val = v;
        s->val.vsym = keep;
    } else {
        s->val = v;
    }
    s->val.flags &= ~0x200000u;
    require_end(t);
    return 0;
}

void check_equ_redefinition(SymEntry *s) {
    SymEntry *e = s->next;
    // Passed entries are unlinked from the chain for good as the loop moves on, so s->next ends at
    // the first entry that is not skipped.
    while (e && (e->flags & A_SKIPBIT) && !is_section_type(e->val.type)) {
        e = e->next;
        s->next = e;
    }
    if (e && (e->val.type != T_UNDEF || (e->val.flags & 0x10000)) && std::strcmp(e->name, s->name) == 0) {
        // w1 is the mark that process_stmt leaves for TOK_EQU, so it must be set before this call.
        // If either entry has the mark, both must have it and the values must agree: 5 and 5 pass,
        // while 5 and 6 stop, as does a marked 5 beside an unmarked 5.
        bool sm = s->val.w1 != 0, em = e->val.w1 != 0;
        if ((sm || em) && (s->val.w0 != e->val.w0 || sm != em))
            diag_abort(".equ symbol may not be redefined");
    }
}

// After .reg or .freg: the entry linked after the symbol, when it has the
// same name, must hold the same value (an undefined one is still being
// defined in pass 1).
void check_reg_redefinition(SymEntry *s) {
    SymEntry *e = s->next;
    if (e && std::strcmp(e->name, s->name) == 0 && e->val.w0 != s->val.w0 &&
        !(pass == 1 && e->val.type == T_UNDEF))
        diag_abort(".reg or .freg symbol may not be redefined");
}

// "name .reg expression" and "name .freg expression": a register-list
// symbol (type 23).  The target turns the operand into the value; the YCP
// target gives the operand's value word.
void reg_assign(SymEntry *s, int32_t opcode, const Token *t) {
    ExprValue v = expr_parse(t);
    require_end(t);
    s->val.type = T_REGLIST;
    // The value has to be stored before check_reg_redefinition, which compares w0 with the next
    // entry.
    s->val.w0 = uint32_t(tfuncs.reglisttoint1(&v, opcode == TOK_REG ? 1 : 0));
    s->val.flags |= F_V1D;
    check_reg_redefinition(s);
}

// The result of assign_symbol is passed on, since the name may be the location symbol and the
// statement then takes up room.
int32_t set_directive(const Token *t) {
    if (!is_sym(t))
        diag_at_token("expected identifier", t);
    SymEntry *s = t->v.sym;
    t++;
    if (t->code != TOK_COMMA)
        diag_at_token("expected comma", t);
    t++;
    return assign_symbol(s, t);
}

// Gives consecutive constants to a list of names. "a, b = 5, c" makes a 0, b 5 and c 6. In a
// special section counting starts at its counter with its step, and the counter takes over the
// value after the last name.
void enum_directive(const Token *t) {
    uint32_t step = 1, value = 0;
    if (g_special.open) {
        step = g_special.step;
        value = g_special.counter;
    }
    while (is_sym(t)) {
        SymEntry *s = t->v.sym;
        t++;
        if (t->code == TOK_EQ) {
            t++;
            const Token *at = t;
            ExprValue v = expr_parse(t);
            if (v.type != T_CONST)
                diag_at_token("constant required", at);
            value = v.w0;
        }
        s->val = ExprValue{};
        s->val.type = T_CONST;
        s->val.rel = R_ABS;
        s->val.w0 = value;
        s->val.flags = F_V1D;
        value += step;
        // The loop ends by itself when no symbol follows the comma, so a trailing comma before the
        // end of the statement is accepted.
        if (t->code == TOK_COMMA) {
            t++;
            continue;
        }
        if (t->code == TOK_END)
            break;
        diag_eol(t);
    }
    if (g_special.open)
        g_special.counter = value;
    require_end(t);
}

// ---- Data ----

bool has_repeat_prefix(const Token *t) {
    // Tells "[3] 7", three items of 7, from a bracketed expression such as "[3], 7". The matching
    // bracket decides: if a comma or the end follows it, the brackets belong to the value.
    if (t->code != TOK_LBRACK)
        return false;
    int depth = 0;
    for (; t->code != TOK_END; t++) {
        if (t->code == TOK_LBRACK)
            depth++;
        else if (t->code == TOK_RBRACK && --depth == 0)
            return t[1].code != TOK_COMMA && t[1].code != TOK_END;
    }
    // With no matching bracket the answer is still yes, so rundata parses a count and reports the
    // missing ']'.
    return true;
}

// Moves t past the expression. The value must be known already in pass 1, because the size of the
// statement depends on it.
uint32_t count_operand(const Token *&t) {
    const Token *at = t;
    ExprValue c = expr_parse(t);
    if (c.type != T_CONST || !(c.flags & F_V1D))
        diag_at_token("constant required", at);
    if (int32_t(c.w0) < 0)
        diag_at_token("repeat count must not be negative", at);
    return c.w0;
}

// The sum is made in 64 bits, so a large repeat count cannot wrap round to a small size. The bound
// is the largest int32_t, the type in which statement sizes are returned.
uint32_t grow(uint32_t total, uint64_t add, const Token *at) {
    uint64_t next = uint64_t(total) + add;
    if (next > 0x7FFFFFFFu)
        diag_at_token("data too large", at);
    sect_check_extent(next, at);
    return uint32_t(next);
}

void data_dump(const uint8_t *b, size_t n, const Stmt *st) {
    if (!trace_on('l'))
        return;
    char letter = cur_section == 0 ? 't' : cur_section == 1 ? 'd' : cur_section == 2 ? 'b' : 's';
    std::printf("%c %08x ", letter, location());
    std::fflush(stdout);
    diag_tokens(st->toks, nullptr, false);
    std::printf("\t   ");
    // Bytes are printed from the last to the first, so a little-endian item reads as a number.
    for (size_t i = n; i-- > 0;)
        std::printf("%02x ", b[i]);
    std::printf("\n");
}

// Handles the data directives. size is the bytes per item, code picks the special formats, and
// leading allows a count before the value, as "3, 7" for three items of 7. Bytes are built in pass
// 1 too but written in pass 2 only; the total is counted in both.
int32_t rundata(Stmt *st, const Token *t, int code, int size, bool leading) {
    uint32_t total = 0;
    bool out = pass == 2 && !sect_is_bss(cur_section) && !g_special.open;
    if (out)
        out_place();
    // One item's bytes; the room is kept from statement to statement.
    static std::vector<uint8_t> item;
    for (;;) {
        uint32_t n = 1;
        const Token *item_tok = t;
        // The count form is taken only if the item begins with an integer token; otherwise a
        // bracketed count or a single item is read, even when leading is set.
        if (leading && t->code == TOK_INT) {
            n = count_operand(t);
            if (t->code != TOK_COMMA)
                diag_at_token("expected ','", t);
            t++;
        } else if (has_repeat_prefix(t)) {
            t++;
            n = count_operand(t);
            if (t->code != TOK_RBRACK)
                diag_at_token("expected ']'", t);
            t++;
        }
        item.clear();
        if (t->code == TOK_STRING) {
            const StrRec *s = t->v.str;
            t++;
            // Each character becomes a whole item, sign-extended: in 2-byte items the byte 0x80 is
            // stored as the value 0xFF80, and "ab" takes 4 bytes.
            item.resize(size_t(s->len) * size_t(size));
            uint8_t *p = item.data();
            for (uint32_t i = 0; i < s->len; i++)
                p = put_value_bytes(p, int32_t(static_cast<signed char>(s->text[i])), size);
        } else {
            ExprValue e = expr_parse(t);
            int ty = e.type;
            if (!(ty == T_CONST || ty == T_FLOAT || is_section_type(ty) || ty == T_UNDEF || ty == T_INT64))
                diag_at_token("wrong type", t);
            item.resize(size_t(size));
            if (ty == T_FLOAT || ty == T_INT64) {
                // The two words are those of an IEEE double (a 64-bit
                // constant is stored the same way).
                const uint32_t d[2] = {e.w0, e.w1};
                // Codes 151 and 152 turn the value into fixed-point fractions of 16 and 32 bits;
                // other 4-byte items take a single-precision number.
                if (size == 2 && code == 151) {
                    put_value_bytes(item.data(), int32_t(double_to_fract16(d)), 2);
                } else if (size == 4 && code == 152) {
                    put_value_bytes(item.data(), int32_t(double_to_fract32(d)), 4);
                } else if (size == 4) {
                    put_value_bytes(item.data(), int32_t(double_to_single(d)), 4);
                } else if (size == 8) {
                    // w1 is the high word, so it goes first in big-endian output, and w0 goes
                    // first otherwise.
                    put_value_bytes(item.data(), int32_t(opt.big_endian ? d[1] : d[0]), 4);
                    put_value_bytes(item.data() + 4, int32_t(opt.big_endian ? d[0] : d[1]), 4);
                } else {
                    diag_abort("float not allowed here");
                }
            } else {
                // A value that is not a constant leaves zero in the field at first; the relocation
                // added below is given the expression itself.
                uint32_t stored = ty == T_CONST ? e.w0 : 0;
                if (e.rel != R_ABS && pass == 1 && ty == T_UNDEF) {
                    // Not known yet: only note that the section may need
                    // relocations; the item is judged when it is known.
                    add_relocation(total, e, size, 6);
                } else if (e.rel != R_ABS) {
                    int rtype = 0;
                    if (size == 1 || size == 8) {
                        // No relocation fills an 8-byte field.
                        diag_abort("relocation macro illegal here");
                    } else if (size == 2) {
                        // A 2-byte field cannot take a full address, so the operand must say which
                        // part it wants through its relocation macro.
                        if (e.auxreloc == TOK_PAGE)
                            rtype = 266;
                        else if (e.auxreloc == TOK_TEXT)
                            rtype = 268;
                        else
                            diag_abort("relocation macro illegal here");
                    } else {
                        rtype = e.auxreloc == TOK_PAGE ? 266 : 6;
                    }
                    // total is the offset of this item from the start of the statement, so this
                    // has to run before total grows.
                    if (add_relocation(total, e, size, rtype) && opt.rel)
                        stored = e.w0;  // without addends the field carries it
                }
                if (size == 8) {
                    // An integer in an 8-byte item: the value in the low
                    // word, a zero high word, in the target byte order.
                    put_value_bytes(item.data() + (opt.big_endian ? 4 : 0), int32_t(stored), 4);
                } else {
                    put_value_bytes(item.data(), int32_t(stored), size);
                }
            }
        }
        uint32_t before = total;
        total = grow(total, uint64_t(item.size()) * n, item_tok);
        // The location symbol moves on after each item, so "." stands for the address of the item
        // it appears in: two 4-byte items "., ." at 0x100 hold 0x100 and 0x104.
        dot_sym->val.w0 += total - before;
        if (out) {
            write_repeated(item.data(), item.size(), n);
            data_dump(item.data(), item.size(), st);
        }
        if (t->code == TOK_COMMA) {
            t++;
            continue;
        }
        require_end(t);
        break;
    }
    // Code 7 ends the whole list with one zero byte, not each string: "a", "b" gives 61 62 00.
    if (code == 7) {
        total = grow(total, 1, t);
        if (out) {
            uint8_t z = 0;
            out_write(&z, 1);
        }
    }
    // In a special section the size goes to the counter and 0 is returned, so the underlying
    // section does not grow.
    if (g_special.open) {
        g_special.counter += total;
        return 0;
    }
    return int32_t(total);
}

// The value placed in a field of section f for e at location l: relative
// to l when pc-relative and e is a defined value of that section.  The
// expression type that the caller names plays no part in the value.
uint32_t reloc_value(int f, [[maybe_unused]] int type, int x, const ExprValue &e, uint32_t l,
                     bool pcrel) {
    if (e.type == T_UNDEF || x != f || !pcrel)
        return e.w0;
    return e.w0 - l;
}

// Writes a displacement in 1, 2 or 4 bytes, the shortest that fits if the value is known early
// enough. Pass 1 chooses the form and records it in two bits; pass 2 must read the same two bits,
// since later addresses depend on the length.
int32_t disp_directive(const Token *t, bool pcrel) {
    const Token *at = t;
    ExprValue e = expr_parse(t);
    require_end(t);
    uint32_t v;
    int noshrink;
    if (pcrel) {
        if (e.rel == R_ABS && !is_section_type(e.type) && e.type != T_UNDEF)
            diag_abort("address required");
        v = reloc_value(cur_section, e.type, e.sect, e, location(), true);
        // A target whose distance is not settled within this section follows opt.disp_size:
        // nonzero keeps the 4-byte form.
        noshrink = (is_section_type(e.type) && e.sect == cur_section) ? 0 : opt.disp_size;
    } else {
        v = reloc_value(cur_section, hook_rel2ex(e.rel), e.sect, e, location(), false);
        noshrink = e.rel == R_ABS ? 0 : opt.disp_size;
    }
    // A displacement has no ELF relocation type: it must be resolved here.
    if (pass == 2 && e.rel != R_ABS && !(pcrel && is_section_type(e.type) && e.sect == cur_section))
        diag_at_token("relocatable displacement not supported", at);
    // c is the form: 0 for 1 byte, 1 for 2 bytes and 2 for 4 bytes. The longest is the default,
    // and a shorter one is picked in the first subpass for a known value in signed 7-bit or 14-bit
    // range.
    int c = 2;
    if (pass == 1) {
        if (subpass == 1 && (e.flags & F_V1D) && !noshrink) {
            int32_t s = int32_t(v);
            if (s >= -64 && s <= 63)
                c = 0;
            else if (s >= -8192 && s <= 8191)
                c = 1;
        }
        // The first bit says longer than 1 byte, the second longer than 2, so their sum gives c
        // back: form 1 is stored as 1, 0. sdi_index must advance by two in either pass or all
        // later bits would be misread.
        sdi_bit_set(c > 0);
        sdi_index++;
        sdi_bit_set(c > 1);
        sdi_index++;
    } else {
        c = sdi_bit_get();
        sdi_index++;
        c += sdi_bit_get();
        sdi_index++;
    }
    uint8_t b[4];
    int len;
    // The top bits of the first byte tell the length: 0 for 1 byte, 10 for 2 and 11 for 4, high
    // byte first whatever the target's byte order. -2 becomes 7E, 100 becomes 80 64 and 10000
    // becomes C0 00 27 10.
    if (c == 0) {
        b[0] = uint8_t(v & 0x7F);
        len = 1;
    } else if (c == 1) {
        uint32_t w = (v & 0x3FFF) | 0x8000;
        b[0] = uint8_t(w >> 8);
        b[1] = uint8_t(w);
        len = 2;
    } else {
        uint32_t w = v | 0xC0000000u;
        b[0] = uint8_t(w >> 24);
        b[1] = uint8_t(w >> 16);
        b[2] = uint8_t(w >> 8);
        b[3] = uint8_t(w);
        len = 4;
    }
    if (pass == 2 && !sect_is_bss(cur_section)) {
        out_place();
        out_write(b, size_t(len));
    }
    return len;
}

// ---- Space, alignment, offset ----

int32_t space_directive(const Token *t, uint32_t unit, bool offset) {
    // Without an operand the count is one unit.
    uint32_t c = 1;
    const Token *at = t;
    if (t->code != TOK_END) {
        ExprValue e = expr_parse(t);
        if (pass == 2 && !((e.type == T_CONST || e.type == T_TEXT) && (e.flags & F_V1D)))
            diag_at_token("undefined", t);
        require_end(t);
        // An operand still undefined in pass 1 reserves nothing: a count becomes 0, and an offset
        // becomes the current location so that the difference below is 0.
        c = (e.type == T_UNDEF) ? (offset ? location() : 0) : e.w0;
    }
    if (offset) {
        if (c < location())
            diag_at_token(".offset directive cannot decrease current offset", at);
        // From here on c is a distance and no longer a position, so both forms share the rest.
        c -= location();
    } else if (int32_t(c) < 0) {
        diag_at_token("negative .space count", at);
    }
    // The product needs 64 bits: 0x20000000 units of 8 bytes would be 0 in 32 bits and slip past
    // the size test.
    uint64_t bytes = uint64_t(c) * unit;
    if (g_special.open) {
        g_special.counter += uint32_t(bytes * g_special.step);
        return 0;
    }
    if (bytes > 0x7FFFFFFFu)
        diag_at_token("data too large", at);
    sect_check_extent(bytes, at);
    write_zeros(uint32_t(bytes));
    return int32_t(bytes);
}

// n must not be zero, as it is a divisor; align_directive returns earlier in that case. The
// padding is returned and not added to the section.
int32_t align_location(uint32_t n, uint32_t fill) {
    if (g_special.open) {
        uint32_t r = g_special.counter % n;
        if (r)
            g_special.counter += n - r;
        return 0;
    }
    SectState &s = sect_st[size_t(cur_section)];
    // The section's own alignment must be at least the largest one asked for inside it, or the
    // padding would not hold once the section is placed.
    if (s.align < n)
        s.align = n;
    uint32_t r = s.location % n;
    // At location 10 with n = 8 the remainder is 2 and the padding 6; at 16 both are 0.
    uint32_t p = r ? n - r : 0;
    sect_check_extent(p, nullptr);
    if (pass == 2 && p && !sect_is_bss(cur_section)) {
        out_place();
        for (uint32_t i = 0; i < p; i++) {
            // The fill word is used lowest byte first and starts over every four bytes, counted
            // from the start of the padding: 0x11223344 gives 44 33 22 11 44 and so on.
            uint8_t b = uint8_t(fill >> (8 * (i % 4)));
            out_write(&b, 1);
        }
    }
    return int32_t(p);
}

int32_t align_directive(const Token *t) {
    const Token *at = t;
    int dcode = directive_code_of(t);
    // A directive name counts as the operand only when it stands alone; followed by anything else,
    // it is left to the expression parser.
    bool by_directive = dcode >= 0 && (t[1].code == TOK_END || t[1].code == TOK_COMMA);
    ExprValue b;
    if (by_directive)
        t++;
    else
        b = expr_parse(t);
    uint32_t fill = 0;
    if (t->code == TOK_COMMA) {
        if (g_special.open)
            diag_at_token("fill not allowed in special sections", t);
        t++;
        const Token *ft = t;
        ExprValue f = expr_parse(t);
        if (pass == 2 && f.type != T_CONST)
            diag_at_token("constant required", ft);
        fill = f.w0;
    }
    if (t->code != TOK_END)
        diag_at_token("syntax error", t);
    // A pending literal pool goes first; the alignment counts from its end.
    uint32_t pool = literal_pool_dump(0, lit_pool, location(), nullptr, nullptr);
    // Raises the location by the pool's size while the alignment is worked out and takes it back
    // on leaving the scope, because the returned count already includes the pool. At 0x104 with a
    // pool of 8 and alignment 16, padding runs from 0x10C: 4 bytes, so 12 are returned.
    struct Advance {
        uint32_t by;
        Advance(uint32_t n) : by(n) { location() += by; }
        ~Advance() { location() -= by; }
    } advance(pool);
    uint32_t n;
    if (by_directive) {
        // The sizes must stay in step with the item sizes that do_directive passes to rundata for
        // the same codes.
        switch (dcode) {
        case 0: case 66: n = 1; break;
        case 1: case 67: case 151: n = 2; break;
        case 2: case 3: case 5: case 68: case 152: n = 4; break;
        case 4: n = 8; break;
        default: diag_at_token("syntax error", at);
        }
    } else {
        // The alignment must be known in pass 1 as well, so a forward reference is refused.
        if (b.type != T_CONST || !(b.flags & F_V1D) || int32_t(b.w0) < 0)
            diag_at_token("constant required", at);
        // Alignment 0 pads nothing, but a pool that was put out still has to be counted.
        if (b.w0 == 0)
            return int32_t(pool);
        n = b.w0;
    }
    return int32_t(pool) + align_location(n, fill);
}

// ---- Binding and common symbols ----

// The part of making a symbol global that .weak shares.
void bind_global(SymEntry *s) {
    // An undefined symbol points to itself through vsym and becomes external, so references can
    // name it in relocations; a defined one needs no such link. Repeating the call in later passes
    // does no harm.
    s->flags |= A_GLOBAL;
    if (s->val.type == T_UNDEF) {
        s->val.vsym = s;
        s->val.rel = R_EXT;
    } else {
        s->val.vsym = nullptr;
    }
}

void make_weak(SymEntry *s) {
    bind_global(s);
    s->flags |= A_WEAK;
    s->val.flags2 |= 0x80;
    // The symbol table is told in pass 2 only, after the flags are set.
    if (pass == 2)
        elf_sym_weak(s);
}

// Code 148 makes the names weak, any other code global. The commas between names may be left out.
void linkage_directive(const Token *t, int code) {
    while (is_sym(t)) {
        if (code == 148)
            make_weak(t->v.sym);
        else
            make_global(t->v.sym);
        t++;
        if (t->code == TOK_COMMA)
            t++;
    }
    require_end(t);
}

// Codes 19 and 129 reserve room for a local symbol at once; the other two declare a common symbol
// for the linker to place. Codes 128 and 129 use .sbss instead of section 2.
void comm_directive(const Token *t, int code) {
    bool local = code == 19 || code == 129;
    bool small = code == 128 || code == 129;
    int target = small ? new_section(".sbss", 0x80, false, 0) : 2;
    if (!is_sym(t))
        diag_at_token("expected name", t);
    const Token *name_tok = t;
    SymEntry *s = t->v.sym;
    t++;
    if (t->code == TOK_COMMA)
        t++;
    const Token *size_tok = t;
    ExprValue sz = expr_parse(t);
    if (pass == 2 && (sz.type != T_CONST || !(sz.flags & F_V1D)))
        diag_at_token("constant required", size_tok);
    if (sz.type == T_CONST && int32_t(sz.w0) < 0)
        diag_at_token("negative size", size_tok);
    uint32_t size = sz.type == T_CONST ? sz.w0 : 0;
    int32_t a = -1;
    if (t->code == TOK_COMMA) {
        t++;
        if (t->code != TOK_INT)
            diag_at_token("expected constant", t);
        a = int32_t(t->v.num);
        t++;
    }
    // A global symbol already defined outside bss keeps its definition, and the declaration is
    // checked for syntax and then dropped.
    if (is_section_type(s->val.type) && !sect_is_bss(s->val.sect) && (s->flags & A_GLOBAL)) {
        if (t->code != TOK_END)
            diag_at_token("syntax error", t);
        return;
    }
    SectState &ts = sect_st[size_t(target)];
    if (local) {
        if (pass == 1 && subpass == 1 && s->val.type != T_UNDEF)
            diag_at_token("symbol previously defined", name_tok);
        // Without an alignment, the largest of 8, 4 and 2 that divides the size is used, else 1:
        // size 12 gives 4, size 6 gives 2, size 0 gives 1.
        if (a <= 0)
            a = (size % 8 == 0 && size) ? 8 : (size % 4 == 0 && size) ? 4 : (size % 2 == 0 && size) ? 2 : 1;
        uint32_t r = ts.location % uint32_t(a);
        uint64_t pad = r ? uint32_t(a) - r : 0;
        // Added up in 64 bits so that a huge size cannot wrap and pass the limit.
        if (ts.location + pad + uint64_t(size) > sect_limit(target))
            diag_at_token("data too large", size_tok);
        // The target need not be the current section, so its location is moved here and nothing is
        // returned. With location 5 and size 12, the padding is 3, the symbol gets 8 and the
        // location ends at 20.
        ts.location += uint32_t(pad);
        if (ts.align < uint32_t(a))
            ts.align = uint32_t(a);
        s->val = ExprValue{};
        s->val.type = T_BSS;
        s->val.rel = R_SECT;
        s->val.sect = target;
        s->val.w0 = ts.location;
        s->val.flags = F_V1D;
        if (!s->def_stmt)
            s->def_stmt = stmt_count;
        else if (pass == 1 && subpass == 1 && s->def_stmt != stmt_count)
            diag_at_token("symbol redefined", name_tok);
        ts.location += size;
    } else {
        if (pass == 1 && subpass == 1 && s->val.type != T_UNDEF)
            diag_at_token("symbol previously defined", name_tok);
        // A power of two has a single bit set, so a & (a - 1) is 0; for 12 it is 12 & 11 = 8 and
        // the value is refused.
        if (a > 0 && (a & (a - 1)))
            diag_at_token("alignment must be a power of two", t - 1);
        s->val.w0 = 0;
        // w1 holds the size of a common symbol. The type stays undefined, so the symbol may be
        // declared again, and the largest size wins: 4 and then 16 leaves 16.
        if (size > s->val.w1)
            s->val.w1 = size;
        s->val.rel = R_EXT;
        s->val.vsym = s;
        s->flags |= A_GLOBAL;
        if (pass == 2) {
            elf_sym_common(s, small, a > 0 ? uint32_t(a) : 0);
            if (a > 0 && ts.align < uint32_t(a))
                ts.align = uint32_t(a);
        }
    }
    if (t->code != TOK_END)
        diag_at_token("syntax error", t);
}

// ---- Sections ----

uint32_t absolute_operand(const Token *&t) {
    const Token *at = t;
    ExprValue v = expr_parse(t);
    if (v.type != T_CONST || v.rel != R_ABS)
        diag_at_token("constant required", at);
    return v.w0;
}

void section_directive(const Token *t) {
    std::string name;
    if (t->code == TOK_STRING)
        name = t->v.str->text;
    else if (t->code == TOK_SYM)
        name = t->v.sym->name;
    else if (t->code == TOK_IDENT)
        name = t->v.text;
    else
        diag_at_token(".section requires a quoted name", t);
    t++;
    uint32_t flags = is_debug_section_name(name.c_str()) ? 0 : 0x40;
    std::string attrs;
    // Separates an attribute string that was given, even an empty one, from none at all; only the
    // latter gets the defaults chosen by name.
    bool given = false;
    if (t->code == TOK_COMMA) {
        t++;
        if (t->code == TOK_END)
            diag_at_token("expected section attributes", t);
        int dcode = directive_code_of(t);
        // Codes 8 and 9 are those that do_directive uses for the text and data sections, so naming
        // either directive copies its kind of section.
        if (dcode >= 0) {
            if (dcode == 8) {
                flags = 0x20;
                attrs = "ax";
            } else if (dcode == 9) {
                flags = 0x40;
                attrs = "aw";
            } else {
                diag_at_token(".section attribute must be .text, .data, or .bss", t);
            }
            given = true;
            t++;
        } else if (t->code == TOK_STRING) {
            attrs = t->v.str->text;
            given = true;
            t++;
        }
    } else if (t->code == TOK_STRING) {
        diag_at_token("expected comma", t);
    }
    if (!given)
        attrs = name == ".rodata" ? "a" : name == ".text" ? "ax" : "";
    bool absolute = false;
    uint32_t address = 0;
    if (t->code == TOK_GT) {
        t++;
        address = absolute_operand(t);
        absolute = true;
    }
    if (t->code != TOK_END)
        diag_at_token(".section attribute needs \">\" for address", t);
    // The section is created or found first and given its attributes by index; switching comes
    // last, after all syntax errors have been ruled out.
    int idx = new_section(name.c_str(), flags, absolute, address);
    section_attributes(idx, name.c_str(), attrs.c_str());
    switch_section(idx);
}

void comment_directive(const Token *t) {
    if (t->code != TOK_STRING)
        diag_at_token("expected string", t);
    const StrRec *s = t->v.str;
    int idx = new_section(".comment", 0x200, false, 0);
    int saved = cur_section;
    // cur_section is set by hand and restored, not through switch_section, so the previous section
    // and the debug state stay untouched. out_place takes no argument and has to find the right
    // section selected.
    cur_section = idx;
    if (pass == 2) {
        out_place();
        out_write(reinterpret_cast<const uint8_t *>(s->text), s->len);
        uint8_t z = 0;
        out_write(&z, 1);
    }
    // The room is counted in both passes and includes the closing zero byte.
    sect_st[size_t(idx)].location += s->len + 1;
    cur_section = saved;
}

void fcomm_directive(const Token *t) {
    g_special = Special{true, 2, 0, 1};
    if (!is_sym(t))
        diag_at_token("Expected identifier", t);
    SymEntry *s = t->v.sym;
    if (pass == 2 && !s->val.vsym)
        diag_abort("undefined symbol used");
    std::string name = std::string("~") + s->name;
    SymEntry *f = sym_lookup(name.c_str(), name.size(), 0x7ffffd7f);
    f->flags |= A_GLOBAL;
    // The type is set before make_global, so bind_global sees a defined symbol and does not turn
    // it into an external one.
    f->val.type = T_CONST;
    f->val.rel = R_ABS;
    make_global(f);
}

// ---- Conditionals ----

void check_cond_open(const Token *t) {
    if (cond.if_depth == 0)
        diag_at_token("unmatched conditional assembly directive", t);
}

// Shared by the opening directive and code 97. A false condition records the current depth in
// skip_depth; skipping lasts until a directive at that same depth clears it.
void cond_condition(const Token *t) {
    const Token *at = t;
    ExprValue v = expr_parse(t);
    if (v.type != T_CONST)
        diag_at_token("constant required", at);
    if (v.w0 == 0)
        cond.skip_depth = cond.if_depth;
    require_end(t);
}

void cond_directive(const Token *t, int code, const Token *dir) {
    switch (code) {
    case 40:
        // Nested conditionals are counted even while skipping, so that each closing directive is
        // paired with the right opening one. Their conditions are not evaluated then.
        cond.if_depth++;
        if (cond.skip_depth)
            return;
        cond_condition(t);
        return;
    case 96:
    case 97:
        check_cond_open(dir);
        if (cond.skip_depth) {
            // The alternative is assembled only if skipping began at this very depth and no
            // earlier branch was taken. A skip that began further out stays as it is.
            if (cond.skip_depth == cond.if_depth && cond.else_depth == 0)
                cond.skip_depth = 0;
        } else {
            // A branch has just been assembled, so the rest is skipped, and else_depth remembers
            // that. With a true condition at depth 1, both fields become 1, and later alternatives
            // at depth 1 find else_depth set and stay skipped.
            cond.skip_depth = cond.else_depth = cond.if_depth;
        }
        if (code == 96) {
            require_end(t);
            return;
        }
        // The condition of a branch that cannot be taken is not parsed, so it may hold symbols
        // without a value.
        if (cond.skip_depth)
            return;
        cond_condition(t);
        return;
    case 41:
        check_cond_open(dir);
        // Only the directive that closes the depth where skipping began ends it; both comparisons
        // need if_depth before it is lowered.
        if (cond.skip_depth == cond.if_depth)
            cond.skip_depth = 0;
        if (cond.else_depth && cond.else_depth == cond.if_depth)
            cond.else_depth = 0;
        cond.if_depth--;
        require_end(t);
        return;
    }
}

// Packs the token array in place: out never runs ahead of i, so tokens still to be read are not
// overwritten.
void concat_names(Stmt *st) {
    int out = 0;
    for (int i = 0; i < st->ntok; i++) {
        Token t = st->toks[i];
        if (t.code == TOK_SYM && i + 2 < st->ntok && st->toks[i + 1].code == TOK_GTLT) {
            const Token &x = st->toks[i + 2];
            std::string name = t.v.sym->name;
            if (x.code == TOK_INT) {
                name += strprintf("%d", int32_t(x.v.num));
            } else if (x.code == TOK_STRING) {
                // A symbol on the right adds its name if it is undefined or an address, and its
                // decimal value if it is a constant: with n = 7, "x><n" gives x7, while an
                // undefined n gives xn.
                name += x.v.str->text;
            } else if (x.code == TOK_SYM && (x.v.sym->val.type == T_UNDEF || is_section_type(x.v.sym->val.type))) {
                name += x.v.sym->name;
            } else if (x.code == TOK_SYM && x.v.sym->val.type == T_CONST) {
                name += strprintf("%d", int32_t(x.v.sym->val.w0));
            } else {
                diag_at_token("illegal >< concatenation operand", &x);
            }
            t.v.sym = sym_lookup(name.c_str(), name.size(), 0x7ffffe7f);
            st->toks[out++] = t;
            i += 2;
            continue;
        }
        st->toks[out++] = t;
    }
    st->ntok = out;
}

// ---- Messages, the temporary register, debug functions ----

void print_directive(const Token *t) {
    // Operands after a directive resolve as values; a macro is looked up by
    // its name.
    if (t->code == TOK_SYM || t->code == TOK_IDENT) {
        const char *name = t->code == TOK_SYM ? t->v.sym->name : t->v.text;
        SymEntry *m = sym_lookup(name, std::strlen(name), 1u << T_MACRO, false);
        if (m && m->val.type == T_MACRO) {
            macro_print(m);
            return;
        }
    }
    ExprValue v = expr_parse(t);
    hook_eprint(&v);
}

void atmp_directive(const Token *t) {
    if (t->code == TOK_END)
        return;
    // The operand is checked to be a register and then dropped.
    ExprValue v = expr_parse(t);
    if (v.type != T_REG)
        diag_at_token("expected register expression", t);
}

void func_directive(const Token *t, int code) {
    std::string name;
    if (t->code == TOK_STRING)
        name.assign(t->v.str->text, t->v.str->len);
    else if (t->code == TOK_SYM)
        name = t->v.sym->name;
    else if (t->code == TOK_IDENT)
        name = t->v.text;
    else
        diag_at_token(code == 50 ? ".bfunc takes a name parameter" : ".efunc takes a name parameter", t);
    // The debug routines may generate statements, and each of those resets the location symbol, so
    // its value is kept over the call.
    ExprValue dot = dot_sym->val;
    if (code == 50)
        debug_bfunc(name.c_str());
    else
        debug_efunc();
    dot_sym->val = dot;
}

// ---- Include files ----

void include_directive(const Token *t) {
    if (t->code == TOK_END)
        return;
    if (t->code != TOK_STRING)
        diag_at_token("syntax error", t);
    // Checked before the push, so nothing may follow the name on the statement.
    require_end(t + 1);
    // Every double quote goes, not only those at the ends.
    std::string name;
    for (uint32_t i = 0; i < t->v.str->len; i++)
        if (t->v.str->text[i] != '"')
            name.push_back(t->v.str->text[i]);
    incl_push(name.c_str());
}

int32_t do_directive(Stmt *st, const Token *t, SymEntry *dir, const Token *dir_tok) {
    int code = int(dir->val.w0);
    if (trace_on('k'))
        std::printf("%d: %s\n", line_no + line_offset, dir->name);
    // While skipping, the four conditional directives still have to run, or the depth would be
    // lost and the skip could not end.
    if (skipping() && code != 40 && code != 41 && code != 96 && code != 97)
        return 0;
    switch (code) {
    case 0: case 6: return rundata(st, t, code, 1, false);
    case 1: return rundata(st, t, code, 2, false);
    case 2: return rundata(st, t, code, 4, false);
    case 7: return rundata(st, t, code, 1, false);
    case 66: return rundata(st, t, code, 1, true);
    case 67: return rundata(st, t, code, 2, true);
    case 68: return rundata(st, t, code, 4, true);
    case 3: return rundata(st, t, code, 4, false);
    case 4: return rundata(st, t, code, 8, false);
    case 151: return rundata(st, t, code, 2, false);
    case 152: return rundata(st, t, code, 4, false);
    case 43: return disp_directive(t, false);
    case 44: return disp_directive(t, true);
    case 15: return space_directive(t, 1, false);
    case 16: return space_directive(t, 2, false);
    case 17: return space_directive(t, 4, false);
    case 27: return space_directive(t, 8, false);
    case 131: return space_directive(t, 1, true);
    case 11: return align_directive(t);
    case 100: return set_directive(t);
    case 23: enum_directive(t); return 0;
    case 18: case 148: linkage_directive(t, code); return 0;
    case 10: case 19: case 128: case 129: comm_directive(t, code); return 0;
    case 8: switch_section(0); return 0;
    case 9:
        // With opt.R set the directive has no effect and the current section stays selected.
        if (!opt.R)
            switch_section(1);
        return 0;
    case 127: section_directive(t); return 0;
    case 126: {
        uint32_t addr = absolute_operand(t);
        switch_section(new_section(nullptr, 0x40, true, addr));
        return 0;
    }
    case 133: switch_section(prev_section); return 0;
    case 98: case 99: comment_directive(t); return 0;
    // Opening starts again from a fresh record, so the counter is 0 whatever an earlier special
    // section left behind.
    case 13: g_special = Special{true, 0, 0, 1}; return 0;
    case 101: fcomm_directive(t); return 0;
    case 14: case 102: g_special.open = false; return 0;
    case 40: case 41: case 96: case 97: cond_directive(t, code, dir_tok); return 0;
    case 33: case 38: macro_directive(st, t, dir); return 0;
    // There is no break here or return after the default case: both rely on diag_at_token not
    // returning.
    case 35: case 39: diag_at_token(".endx must match .macro/.rept and begin the line", dir_tok);
    case 34:
        if (macro_exitm() == 0)
            diag_at_token(".exitm must be invoked inside a macro", dir_tok);
        return 0;
    case 48: warnings_on = true; return 0;
    case 49: warnings_on = false; return 0;
    case 52: include_directive(t); return 0;
    case 12: print_directive(t); return 0;
    case 24: list_page_directive(); return 0;
    case 25: case 26: list_title(code, t); return 0;
    case 20: case 21: case 36: case 37: case 53: list_control(code, t); return 0;
    case 42: vers_check(t); return 0;
    case 57: atmp_directive(t); return 0;
    case 50: case 51: func_directive(t, code); return 0;
    default:
        diag_at_token("syntax error", dir_tok);
    }
}

} // namespace

// Finds the nearest temporary label with this number before or after the current statement. For
// labels 1 at counts 3 and 9 and a statement at 6, backward gives the first and forward the
// second. In the first subpass a forward search fails, as later records do not exist yet.
bool tmp_label_find(bool forward, uint16_t number, ExprValue &out) {
    int cur = g_tmp_cur;
    // Moves the cursor to the last record before the current statement and stops short of records
    // belonging to it, so tmp_define can still find those after the cursor.
    while (g_tmp[size_t(cur)].count < label_stmt_count) {
        int nx = g_tmp[size_t(cur)].next;
        if (nx < 0 || g_tmp[size_t(nx)].count >= label_stmt_count)
            break;
        cur = nx;
    }
    g_tmp_cur = cur;
    int r;
    if (forward)
        r = g_tmp[size_t(cur)].count <= label_stmt_count ? g_tmp[size_t(cur)].next : cur;
    else
        r = cur;
    // The walk ends at record 0, the head, going back, or at -1 going forward. The head has number
    // 0 but is not compared, so it cannot match a label 0.
    while (r > 0 && g_tmp[size_t(r)].number != number)
        r = forward ? g_tmp[size_t(r)].next : g_tmp[size_t(r)].prev;
    if (r <= 0)
        return false;
    out = g_tmp[size_t(r)].val;
    return true;
}


// Needed before every new walk over the source: the cursor and sdi_index only move forward, and
// the statement counts must repeat the same values. The temporary label records themselves are
// kept.
void reset_pass_state() {
    stmt_count = 0;
    label_stmt_count = 0;
    g_tmp_cur = 0;
    sdi_index = 0;
}

void make_global(SymEntry *s) {
    bind_global(s);
    if (pass == 2)
        elf_sym_global(s);
}

// The location symbol gets type T_TEXT in whichever section is current; sect and rsect tell the
// real one.
void dot_at_statement() {
    ExprValue &dot = dot_sym->val;
    if (g_special.open) {
        dot = ExprValue{};
        dot.type = T_CONST;
        dot.rel = R_ABS;
        dot.w0 = g_special.counter;
        dot.flags = F_V1D;
    } else {
        dot = ExprValue{};
        dot.type = T_TEXT;
        dot.w0 = location();
        dot.sect = cur_section;
        dot.rsect = cur_section;
        dot.rel = R_SECT;
        dot.flags = F_V1D;
    }
}

// Processes one statement and returns the bytes it adds to the current section.
int32_t process_stmt(Stmt *st, uint8_t *listing) {
    (void)listing;
    ExprValue &dot = dot_sym->val;
    dot_at_statement();
    if (trace_on('i'))
        std::printf("i=%d o=%d e=%d", cond.if_depth, cond.skip_depth, cond.else_depth);
    if (st->gtlt && !skipping())
        concat_names(st);
    if (st->ntok == 0)
        panic("runcode");
    cur_tokens = st->toks;
    const Token *t = st->toks;
    if (!skipping()) {
        // A label of the source lays a pending pool down; the labels of the
        // debug information do not move code.
        if ((t->code == TOK_SYM || t->code == TOK_IDENT) && t[1].code == TOK_COLON &&
            gen_stmt_depth == 0 && literal_pool_pending()) {
            uint32_t size = literal_pool_dump(0, lit_pool, location(), listing, st);
            // The pool is added to the location and to the location symbol here, before the labels
            // are defined, so a label gets the address behind the pool. It is not part of the
            // returned count.
            location() += size;
            dot.w0 += size;
        }
        define_labels(t);
        if (t->code == TOK_END)
            return 0;
        if (t->code != TOK_SYM)
            diag_at_token("syntax error", t);
    } else if (t->code != TOK_SYM) {
        return 0;
    }
    SymEntry *op = t->v.sym;
    const Token *op_tok = t;
    t++;
    // Tested before the type of the name, so the operator alone makes a statement an assignment.
    if (!skipping() && (t->code == TOK_EQ || t->code == TOK_EQU || t->code == TOK_SET)) {
        int32_t opcode = t->code;
        list_assignment = true;
        int32_t r = assign_symbol(op, t + 1);
        // w1 marks a TOK_EQU symbol for check_equ_redefinition. In a floating-point value w1 is
        // half of the number and must be left alone.
        if (op->val.type != T_FLOAT)
            op->val.w1 = opcode == TOK_EQU ? 1 : 0;
        check_equ_redefinition(op);
        if (opcode == TOK_SET && !st->set_rewritten)
            diag_warning("syntax is obsolete");
        return r;
    }
    if (!skipping() && (t->code == TOK_REG || t->code == TOK_FREG)) {
        list_assignment = true;
        reg_assign(op, t->code, t + 1);
        return 0;
    }
    if (op->val.type == T_DIRECTIVE)
        return do_directive(st, t, op, op_tok);
    if (skipping())
        return 0;
    if (op->val.type == T_MACRO) {
        macro_call(op, t);
        return 0;
    }
    // Labels, directives, assignments and macro calls have been dealt with above; an instruction
    // cannot go into a special section.
    if (g_special.open)
        diag_abort("special section not closed");
    if (op->val.type == T_INSN)
        return hook_iasm(st, t, op, listing);
    diag_at_token("syntax error", op_tok);
}

} // namespace asycp
