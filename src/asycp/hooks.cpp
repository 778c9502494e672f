// Target-hook table: twenty routine slots filled by the target set-up, one
// wrapper per named hook, and the stop for a hook that was never set.
#include "asycp.h"

namespace asycp {

// Routes calls for target-specific work through the function pointers in tfuncs. The target set-up
// must fill a slot before its wrapper is first used; each wrapper tests its slot, then passes the
// arguments on unchanged, and returns the routine's result if there is one.
TFuncs tfuncs;

namespace {

[[noreturn]] void badfunc(const char *hook) {
    std::string m = strprintf("%s: %s", hook, "tfuncs not initialized");
    panic(m.c_str());
}

} // namespace

// Must stand before the call in each wrapper, since calling an empty slot is undefined. #slot
// turns the member name into text, so an unset eval stops with "eval: tfuncs not initialized".
#define HOOK_OR_BAD(slot) \
    if (!tfuncs.slot)     \
        badfunc(#slot)

void hook_eprint(const ExprValue *v) {
    HOOK_OR_BAD(eprint);
    tfuncs.eprint(v);
}
int hook_iasm(Stmt *st, const Token *t, SymEntry *row, uint8_t *listing) {
    HOOK_OR_BAD(iasm);
    return tfuncs.iasm(st, t, row, listing);
}
void hook_priinit() {
    HOOK_OR_BAD(priinit);
    tfuncs.priinit();
}
int hook_typecheck(int op, ExprValue *a, ExprValue *b) {
    HOOK_OR_BAD(typecheck);
    return tfuncs.typecheck(op, a, b);
}
// expr_binary ignores the returned int, so for that caller the routine has to leave its result in
// *l.
int hook_eval(int op, ExprValue *l, ExprValue *r, const Token *tok) {
    HOOK_OR_BAD(eval);
    return tfuncs.eval(op, l, r, tok);
}
void hook_thelp() {
    HOOK_OR_BAD(thelp);
    tfuncs.thelp();
}
int hook_tinit() {
    HOOK_OR_BAD(tinit);
    return tfuncs.tinit();
}
void hook_tinit1() {
    HOOK_OR_BAD(tinit1);
    tfuncs.tinit1();
}
void hook_tflags(int argc, char **argv) {
    HOOK_OR_BAD(tflags);
    tfuncs.tflags(argc, argv);
}
void hook_iinit() {
    HOOK_OR_BAD(iinit);
    tfuncs.iinit();
}
int hook_rel2ex(int rel) {
    HOOK_OR_BAD(rel2ex);
    return tfuncs.rel2ex(rel);
}
const char *hook_exnames(int type) {
    HOOK_OR_BAD(exnames);
    return tfuncs.exnames(type);
}
void hook_fixup_tokens(Stmt *st) {
    HOOK_OR_BAD(fixup_tokens);
    tfuncs.fixup_tokens(st);
}

#undef HOOK_OR_BAD

} // namespace asycp
