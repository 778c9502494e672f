// The Korvane target description and its small hooks.
#include "kvn_target.h"

#include "ins.h"
#include "msg.h"

#include "qlr.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

// Describes the Korvane target to the assembler and starts it. askvn_main fills this one
// description and hands it to asm_main, which gets the target's tables and hooks through it. Order
// matters: kvn_fill_target clears the FPU flag and defect switches, kvn_option_hook sets them from
// the command line, and kvn_pre_parse turns them into preprocessor symbols.
static TARGET_DESC kvn_target;

// The result lies in a static buffer that the next call overwrites. 0x1F gives "0000001F".
const char *kvn_format_address(uint32_t address)
{
    static char buf[16];
    std::snprintf(buf, sizeof buf, "%8.8lX", (unsigned long)address);
    return buf;
}

int kvn_hook_none(ASM_CONTEXT *, const char *, uint32_t, MSG_OBJ *)
{
    return -1;
}

void kvn_init(ASM_CONTEXT *ctx)
{
    ins_install();
    if (ctx->msgs)
        ctx->msgs->abs_path = 0;
    ctx->list_flags &= ~LF_N;
}

// A defect control met later in the source changes its switch but not the symbol defined here;
// $FPU redefines _FPU itself.
void kvn_pre_parse(ASM_CONTEXT *)
{
    kvn_define_fpu_symbol();
    kvn_define_defect_symbols();
}

static void defect_on(int index)
{
    kvn_set_defect(index, 1);
}

// Returns the length of an option it has taken, or -1 for one that is not its own, which includes
// -z with an unknown name. Names must match in letter case.
int kvn_option_hook(ASM_CONTEXT *, const char *word, const char *, int32_t, MSG_OBJ *)
{
    if (word[0] != '-')
        return -1;
    int32_t len = (int32_t)std::strlen(word);
    if (std::strcmp(word, "-FPU") == 0) {
        kvn_fpu_flag = 1;
        return 4;
    }
    if (word[1] != 'z')
        return -1;
    const char *name = word + 2;
    if (std::strcmp(name, "KV112_DEFECTS") == 0) {
        // The KV112 group covers indexes 0 to 8, the KV113 group 9 to 18.
        for (int i = 0; i <= KVN_KV112_LAST; i++)
            defect_on(i);
        return len;
    }
    if (std::strcmp(name, "KV113_DEFECTS") == 0) {
        for (int i = KVN_KV112_LAST + 1; i < KVN_DEFECT_COUNT; i++)
            defect_on(i);
        return len;
    }
    for (int i = 0; i < KVN_DEFECT_COUNT; i++) {
        if (std::strcmp(name, kvn_defect_name(i)) == 0) {
            defect_on(i);
            return len;
        }
    }
    return -1;
}

void kvn_fill_target(TARGET_DESC *t)
{
    std::memset(t, 0, sizeof *t);
    // This also gives the entries their names, and it would wipe switches set by options if it ran
    // after them.
    for (int i = 0; i < KVN_DEFECT_COUNT; i++)
        kvn_defects[i] = KVN_DEFECT{kvn_defect_names[i], 0, 0};
    kvn_fpu_flag = 0;
    kvn_fpu_control_seen = 0;
    t->target_name = "KVN";
    t->program_name = "askvn";
    t->include_var = "ASKVNINC";
    t->predef_symbol = "_ASKVN";
    t->keyword_renames = kvn_keyword_renames;
    t->keyword_rows = kvn_keyword_rows;
    t->control_hook = kvn_control_hook;
    t->sect_attr_hook = kvn_sect_attr_hook;
    t->sect_create_hook = kvn_sect_create_hook;
    t->sect_switch_hook = kvn_record_defect_states;
    t->symbol_attr_hook = kvn_symbol_attr_hook;
    t->operator_hook = kvn_operator_hook;
    t->post_pass_hook = kvn_defect_scan_all;
    t->usage_summary = kvn_option_summary;
    t->option_hook = kvn_option_hook;
    t->model_hook = kvn_hook_none;
    t->address_order = 'L';
    t->mau_bits = 8;
    t->mau_bytes = 1;
    t->maus_per_address = 4;
    t->half_size = 2;
    t->word_size = 4;
    t->number_prefixes = kvn_number_prefixes;
    t->leading_point_numbers = 1;
    t->blank_skipping = 1;
    t->ident_start = "@ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz._";
    // Digits may continue an identifier but not begin one, which keeps 0x1F a number.
    t->ident_chars = "@ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz._0123456789";
    t->address_header = "ADDR    ";
    t->address_formatter = kvn_format_address;
    t->code_column_width = 12;
    t->line_column_width = 5;
    t->grouped_code = 1;
    t->init_hook = kvn_init;
    t->pre_parse_hook = kvn_pre_parse;
    t->message_text_hook = kvn_message_text;
    t->location_char = '*';
    t->debug_block_value = 1;
}

// The FPU option written in another letter case ("-fpu") is a mistyped
// option, not the argument file "pu": it stays on the command line, where
// it is reported as an illegal option.
static int kvn_argfile_prescan(char **arg, char **)
{
    return *arg && strcasecmp(*arg, "-fpu") == 0 ? 1 : 0;
}

int askvn_main(int argc, char **argv)
{
    qlr_product_line = "Korvane assembler";
    qlr_argfile_set_prescan(kvn_argfile_prescan);
    kvn_fill_target(&kvn_target);
    return asm_main(&kvn_target, argc, argv);
}
