// Fuzz target: each line of the input is an instruction statement for the
// engine (mnemonic lookup, form matching, operand expressions through the
// operand parser and the scanner's lexer, records and their encodings).
#include "../../fuzz/fuzz_run.h"
#include "enc.h"
#include "expr.h"
#include "ins.h"
#include "kwtab.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The program's services once; a fresh run state for every input (the
    // symbols and items of one input are freed with it).  The statements
    // go into one code section, names become the symbol layer's references.
    TARGET_DESC &t = askvn_fuzz::services();
    askvn_fuzz::Run run(t);
    ASM_CONTEXT &ctx = run.ctx;
    if (ctx.target.init_hook)
        ctx.target.init_hook(&ctx);
    int st;
    int16_t code = sect_define("code", "CX", &st, ctx.msgs);
    ctx.active.current = code;
    SCANNER *scan = scan_create(nullptr, nullptr, kw_base_rows, t.number_prefixes, 1, nullptr, nullptr, ctx.msgs,
                                nullptr, nullptr);
    scan_configure(scan, &ctx.target);
    scan_configure_syntax(scan, &ctx.target);
    MSG_OBJ *msgs = ctx.msgs;
    ins_emit_record = keep;
    std::string text(reinterpret_cast<const char *>(data), size);
    size_t at = 0;
    for (int line = 0; at < text.size() && line < 16; line++) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string stmt = text.substr(at, end - at);
        at = end + 1;
        if (stmt.find('\0') != std::string::npos)
            continue;
        ins_assemble_statement(stmt.c_str(), line & 1, 0, code, (uint32_t)line + 1, 0, &ctx.target, scan, msgs);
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
    enc_chunk_relocs(nullptr, 0);
    ins_emit_record = nullptr;
    scan_free(scan);
    sectab_reset();
    return 0;
}
