// The command-line options and the driver's state that every stage reads,
// with the few driver services the stages call.
#pragma once
#include <cstdint>
#include <cstdio>

// Letter sets: the bit of a letter is its position in the set.
constexpr const char *DRV_A_LETTERS = " cklprstv";
constexpr const char *DRV_O_LETTERS = " acefilpstuvwyz";
constexpr const char *DRV_E_LETTERS = ".mcipx";
constexpr const char *DRV_G_LETTERS = ".nfl";

enum : uint32_t {
    A_C = 1u << 1, A_K = 1u << 2, A_L = 1u << 3, A_P = 1u << 4,
    A_R = 1u << 5, A_S = 1u << 6, A_T = 1u << 7, A_V = 1u << 8,
};
enum : uint32_t {
    O_A = 1u << 1, O_C = 1u << 2, O_E = 1u << 3, O_F = 1u << 4, O_I = 1u << 5,
    O_L = 1u << 6, O_P = 1u << 7, O_S = 1u << 8, O_T = 1u << 9, O_U = 1u << 10,
    O_V = 1u << 11, O_W = 1u << 12, O_Y = 1u << 13, O_Z = 1u << 14,
};
enum : uint32_t { E_ANY = 1, E_M = 2, E_C = 4, E_I = 8, E_P = 16, E_X = 32 };
enum : uint32_t { G_ANY = 1, G_N = 2, G_F = 4, G_L = 8 };

// Option settings.
extern uint32_t drv_a_on, drv_a_allowed, drv_a_word;
extern uint32_t drv_o_on, drv_o_allowed, drv_o_word;
extern uint32_t drv_e_word;
extern uint32_t drv_g_word;
extern int drv_to_stdout;       // -n, -E
extern int drv_merge_source;    // -s
extern int drv_times;           // -t (lines/min report)
extern int drv_times_seen;      // the first -t of the run was seen
extern int drv_unsigned_char;   // -u
extern int drv_remove_outputs;  // -e
extern int drv_err_file;        // -err
extern int drv_multiline;       // multi-line macros (-E letter l), 2 when on
extern int drv_old_call_check;  // type checking of old-style calls (-K clears)
extern int drv_proto_synth;     // prototypes synthesised from old-style calls (-K clears)
extern int drv_small_enum;      // enumerations take their smallest size
extern int drv_const_strings;   // string literals are const (-c)
extern int drv_const_floats;    // floating constants are const (-c)

// Name lists kept in command-line order.
struct DRV_LIST {
    DRV_LIST *next;
    char *text;
};
extern DRV_LIST *drv_include_dirs; // -I
extern DRV_LIST *drv_extra_includes; // -H

// Run and per-file state of the driver that the stages read.
extern const char *drv_program;   // argv[0]
extern FILE *drv_output;          // output stream of the file (file or stdout)
extern char *drv_dep_base;        // -Em target base name

constexpr const char *DRV_PROGRAM_NAME = "ckvn";
constexpr const char *DRV_PRODUCT = "Korvane C compiler";
constexpr const char *DRV_VERSION = "2.3";
constexpr const char *DRV_DEPEND_FORMAT = "%s.obj :\t%s\n";

// The driver's services that the stages call (its own entries are in
// driver/driver.h).
// Ends the run (fatal messages, -builtin): closes or removes the outputs as
// the options ask and exits with the code.
[[noreturn]] void drv_exit(int signal, int code);
const char *drv_base_name(const char *path);
// Reads one command-line option (the target applies its option presets,
// such as -O2, through it).
void drv_option(char *text);
// The letter reader.  With DECIDED, the bits set there are left as they are,
// and the bits that this option sets or clears are added to it.
void drv_flag_letters(char *text, const char *set, uint32_t *on, uint32_t *allowed,
                      uint32_t *decided = nullptr);
// Parses a C-notation unsigned number; returns the character after it or
// null when there is none.
const char *drv_read_number(const char *text, uint32_t *value);
