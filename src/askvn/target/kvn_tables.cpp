// Transcribed mechanically from the Korvane target tables by a one-off script; edit by hand only to fix a transcription error.
#include "kvn_target.h"
#include "tokens.h"

// Holds the constant tables of the Korvane target: names, keywords, number prefixes, the option
// summary and message texts. kvn_fill_target puts most of them into the target description, while
// the message texts are read by kvn_message_text. The position of a name in this first table is
// the defect's index throughout the target: kvn_defects, the control values from 4097 on and the
// recorded switches all use it. The first nine entries, 0 to 8, must be the KV112 ones, because
// the -z group names split the table at KVN_KV112_LAST.
const char *const kvn_defect_names[KVN_DEFECT_COUNT] = {
    "KV112_COR1",
    "KV112_COR4",
    "KV112_COR6",
    "KV112_COR10",
    "KV112_COR13",
    "KV112_COR14",
    "KV112_COR15",
    "KV112_COR16",
    "KV112_COR17",
    "KV113_PMU1",
    "KV113_PMU3",
    "KV113_CPU5",
    "KV113_CPU9",
    "KV113_CPU11",
    "KV113_CPU13",
    "KV113_CPU14",
    "KV113_DMU1",
    "KV113_LFI2",
    "KV113_LFI3",
};

// Pairs a keyword's plain name with its spelling on this target, which is also the one the option
// summary shows. The new name can't be formed by just adding a dot: dw becomes .half, ds becomes
// .space and defsect becomes .sdecl. @sfract and @fract differ only in their first character from
// the .sfract and .fract directives of kvn_keyword_rows. The null pair marks the end, so new rows
// go before it.
const KW_RENAME kvn_keyword_renames[] = {
    {"dw", ".half"},
    {"db", ".byte"},
    {"ascii", ".ascii"},
    {"asciz", ".asciiz"},
    {"set", ".set"},
    {"equ", ".equ"},
    {"align", ".align"},
    {"radix", ".radix"},
    {"comment", ".comment"},
    {"ds", ".space"},
    {"global", ".global"},
    {"local", ".local"},
    {"extern", ".extern"},
    {"defsect", ".sdecl"},
    {"sect", ".sect"},
    {"msg", ".message"},
    {"fail", ".fail"},
    {"warn", ".warning"},
    {"end", ".end"},
    {"macro", ".macro"},
    {"pmacro", ".pmacro"},
    {"exitm", ".exitm"},
    {"endm", ".endm"},
    {"dup", ".dup"},
    {"dupa", ".dupa"},
    {"dupc", ".dupc"},
    {"dupf", ".dupf"},
    {"include", ".include"},
    {"define", ".define"},
    {"undef", ".undef"},
    {"if", ".if"},
    {"elif", ".elif"},
    {"else", ".else"},
    {"endif", ".endif"},
    {"name", ".name"},
    {"calls", ".calls"},
    {"symb", ".symb"},
    {"@frc", "@sfract"},
    {"@lfr", "@fract"},
    {nullptr, nullptr},
};

// The '$' rows carry the same numbers as the control table in kvn_controls.cpp, 4097 plus the
// defect's index: 4106 for $KV113_PMU1 is index 9. $fpu has 4096, just below that range, and is
// handled by kvn_control_hook itself. A defect added at the end needs a name in kvn_defect_names,
// a row here, a ROW entry in the control table and a higher KVN_DEFECT_COUNT. The three fractional
// directives share the token TK_FRACT, so only the columns after it tell them apart.
const KW_TROW kvn_keyword_rows[] = {
    {"@askvn", TK_FUNCTION, 1, 422, 0},
    {"@hi", TK_FUNCTION, 1, 427, 0},
    {"@lo", TK_FUNCTION, 1, 428, 0},
    {"@his", TK_FUNCTION, 1, 429, 0},
    {"@los", TK_FUNCTION, 1, 430, 0},
    {".org", TK_ORG, 0, 0, 0},
    {".word", TK_WORD, 0, 0, 0},
    {".double", TK_DOUBLE, 0, 0, 0},
    {".float", TK_FLOAT, 0, 0, 0},
    {".sfract", TK_FRACT, 0, 0, 16},
    {".fract", TK_FRACT, 0, 0, 32},
    {".accum", TK_FRACT, 0, 17, 64},
    {".saferc", TK_SAFERC, 0, 0, 0},
    {"$fpu", TK_TCONTROL, 4, 4096, 0},
    {"$KV112_COR1", TK_TCONTROL, 4, 4097, 0},
    {"$KV112_COR4", TK_TCONTROL, 4, 4098, 0},
    {"$KV112_COR6", TK_TCONTROL, 4, 4099, 0},
    {"$KV112_COR10", TK_TCONTROL, 4, 4100, 0},
    {"$KV112_COR13", TK_TCONTROL, 4, 4101, 0},
    {"$KV112_COR14", TK_TCONTROL, 4, 4102, 0},
    {"$KV112_COR15", TK_TCONTROL, 4, 4103, 0},
    {"$KV112_COR16", TK_TCONTROL, 4, 4104, 0},
    {"$KV112_COR17", TK_TCONTROL, 4, 4105, 0},
    {"$KV113_PMU1", TK_TCONTROL, 4, 4106, 0},
    {"$KV113_PMU3", TK_TCONTROL, 4, 4107, 0},
    {"$KV113_CPU5", TK_TCONTROL, 4, 4108, 0},
    {"$KV113_CPU9", TK_TCONTROL, 4, 4109, 0},
    {"$KV113_CPU11", TK_TCONTROL, 4, 4110, 0},
    {"$KV113_CPU13", TK_TCONTROL, 4, 4111, 0},
    {"$KV113_CPU14", TK_TCONTROL, 4, 4112, 0},
    {"$KV113_DMU1", TK_TCONTROL, 4, 4113, 0},
    {"$KV113_LFI2", TK_TCONTROL, 4, 4114, 0},
    {"$KV113_LFI3", TK_TCONTROL, 4, 4115, 0},
    {nullptr, 0, 0, 0, 0},
};

// The last column is the number base, so 0b101 is 5, 0d10 is 10 and 0x1F is 31. Each prefix is
// listed in both letter cases.
const NUM_PREFIX kvn_number_prefixes[] = {
    {"0b", 0, 3, 2},
    {"0B", 0, 3, 2},
    {"0d", 0, 3, 10},
    {"0D", 0, 3, 10},
    {"0x", 0, 3, 16},
    {"0X", 0, 3, 16},
    {nullptr, 0, 0, 0},
};

// This is display text only, and changing it changes no option. -FPU and -z are carried out by
// kvn_option_hook, which also accepts the group names KV112_DEFECTS and KV113_DEFECTS.
const char kvn_option_summary[] =
    "\nSummary of options:\n"
    "\t-?         display invocation syntax\n"
    "\t-V         display version header only\n"
    "\t-C <file>  include file before source\n"
    "\t-Dmac[=def] define preprocessor macro\n"
    "\t-FPU       allow use of FPU instructions\n"
    "\t-I<path>   add search path for include files\n"
    "\t-L[cdelmnpqswxy] remove from list file source lines containing:\n"
    "\t           lower case enables, upper case disables\n"
    "\t             c - assembler controls           ($page)\n"
    "\t             d - section directives           (.sdecl .sect)\n"
    "\t             e - symbol definition directives (.extern .global,\n"
    "\t                                               .local .calls)\n"
    "\t             l - cpp line information         (#line)\n"
    "\t             m - macro/dup definitions        (.macro .dup)\n"
    "\t             n - empty source lines           (newline)\n"
    "\t             p - conditional assembly         (.if .else .endif)\n"
    "\t             q - assembler equates            (.equ)\n"
    "\t             s - hll symbolic debug           (.symb)\n"
    "\t             w - wrapped source lines\n"
    "\t             x - macro/dup expansions\n"
    "\t             default: cDElMNPQsWX\n"
    "\t-c         switch to case insensitive mode\n"
    "\t-e         remove object file on assembly errors\n"
    "\t-err       redirect error messages\n"
    "\t-f <file>  read options from <file>\n"
    "\t-g[ahls]   select debug information:\n"
    "\t           lower case enables, upper case disables\n"
    "\t             a - assembler source line information\n"
    "\t             h - pass HLL debug information\n"
    "\t             l - local symbols debug information\n"
    "\t             s - always debug; either \"AhL\" or \"aHl\" automatically\n"
    "\t             default: AhLS (only HLL debug)\n"
    "\t-i[lg]     labels by default:\n"
    "\t             l - local (default)\n"
    "\t             g - global\n"
    "\t-l         generate listing file\n"
    "\t-o <file>  define output filename\n"
    "\t-t         section summary\n"
    "\t-v         verbose mode\n"
    "\t-w         suppress all warning messages\n"
    "\t-w<num>    suppress warning message with number <num>\n"
    "\t-z<defect> check on CPU functional defect with name <defect>\n";

// kvn_message_text searches by letter and number together and stops at the first null text, so the
// closing row must stay last. It copies a text without filling in its %s; for W170 the argument,
// such as "$FPU", is supplied by the caller of the message functions. Its buffer holds 300 bytes,
// which leaves 294 characters for a text after a three-digit number, a colon and a blank.
const KVN_MSG_TEXT kvn_message_texts[] = {
    {'W', 170, "duplicate control used: %s"},
    {'W', 171, "suspicious instruction concerning CPU functional defect KV112_COR1"},
    {'W', 172, "suspicious instruction concerning CPU functional defect KV112_COR4"},
    {'W', 173, "suspicious instruction concerning CPU functional defect KV112_COR10"},
    {'W', 174, "suspicious instruction concerning CPU functional defect KV112_COR13"},
    {'W', 175, "suspicious instruction concerning CPU functional defect KV112_COR17"},
    {'W', 176, "suspicious instruction concerning CPU functional defect KV113_CPU9"},
    {'W', 177, "suspicious instruction concerning CPU functional defect KV113_CPU11"},
    {'W', 178, "suspicious instruction concerning CPU functional defect KV113_CPU14"},
    {'W', 179, "suspicious instruction concerning CPU functional defect KV113_DMU1"},
    {'W', 180, "suspicious instruction concerning CPU functional defect KV113_LFI2"},
    {'W', 181, "suspicious instruction concerning CPU functional defect KV113_LFI3"},
    {'E', 350, ""},
    {'F', 450, ""},
    {0, 0, nullptr},
};
