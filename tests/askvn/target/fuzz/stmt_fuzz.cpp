// Fuzz target: each line of the input is an instruction statement for the
// engine (mnemonic lookup, form matching, operand expressions through the
// operand parser and the scanner's lexer, records and their encodings).
#include "enc.h"
#include "expr.h"
#include "ins.h"
#include "kvn_target.h"
#include "kwtab.h"
#include "msg.h"
#include "scan.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<INSTR_REC *> g_records;

int keep(int16_t, uint32_t, int32_t, INSTR_REC *r)
{
    g_records.push_back(r);
    return 0;
}

// Every name is an external variable of its own.
EXPR_N *name_var(const char *name, int32_t length, int16_t, uint32_t)
{
    uint32_t h = 0;
    for (int32_t i = 0; i < length; i++)
        h = h * 31 + (unsigned char)name[i];
    exp_push_var('X', h % 1000 + 1);
    return exp_pop();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TARGET_DESC t;
    static MSG_OBJ *msgs;
    static SCANNER *scan;
    if (!msgs) {
        kvn_fill_target(&t);
        expr_register_usr();
        msgs = msg_create(dstr_from_cstr("askvn"), kvn_message_text, nullptr, nullptr, nullptr);
        scan = scan_create(nullptr, nullptr, kw_base_rows, t.number_prefixes, 1, nullptr, nullptr, msgs, nullptr,
                           nullptr);
        scan_configure(scan, &t);
        scan_configure_syntax(scan, &t);
    }
    ins_emit_record = keep;
    ins_name_expr = name_var;
    std::string text(reinterpret_cast<const char *>(data), size);
    size_t at = 0;
    for (int line = 0; at < text.size() && line < 64; line++) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string stmt = text.substr(at, end - at);
        at = end + 1;
        if (stmt.find('\0') != std::string::npos)
            continue;
        ins_assemble_statement(stmt.c_str(), line & 1, 0, 1, (uint32_t)line + 1, 0, &t, scan, msgs);
    }
    for (INSTR_REC *r : g_records) {
        ENC_RECORD *e = ins_variant_encoding(r, 0);
        if (e) {
            enc_hex_image(e);
            for (int32_t c = 0; c <= enc_bits(e) / 64; c++)
                enc_chunk_relocs(e, c);
        }
        ins_release(r);
    }
    g_records.clear();
    msg_clear(msgs);
    ins_emit_record = nullptr;
    ins_name_expr = nullptr;
    return 0;
}
