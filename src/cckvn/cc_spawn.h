// Process start: one tool run on an argument vector, its standard output
// and standard error captured into a temporary file.
#ifndef CCKVN_CC_SPAWN_H
#define CCKVN_CC_SPAWN_H

#include "cc_temp.h"
#include "cckvn.h"

// Flag bits of a start context.
enum {
    SPAWN_CAPTURE_READ = 0x2,    // capture, and read the capture file back
    SPAWN_CAPTURE = 0x4,         // capture standard output and error
    SPAWN_SAME_CONSOLE = 0x400   // the tool shares cckvn's terminal
};
// The flag word cckvn uses for every tool.
enum { CC_SPAWN_FLAGS = 0x4c7 };

// Results of spawn_run besides an exit code 0..255.
enum {
    SPAWN_NOT_STARTED = -1,      // the program could not be started
    SPAWN_NO_OUTPUT = 127,       // the capture file could not be read back
    SPAWN_INTERRUPTED = 256      // ended by SIGINT, SIGTERM or SIGHUP
};
// A tool killed by another signal ends with SPAWN_SIGNAL_BASE + the signal.
enum { SPAWN_SIGNAL_BASE = 128 };

struct spawn_ctx {
    unsigned flags = 0;
    tmp_name *capture = nullptr;
};

using spawn_output_fn = void (*)(void *user, int fd);

spawn_ctx *spawn_open(unsigned flags);
void spawn_close(spawn_ctx *ctx);
int spawn_run(spawn_ctx *ctx, const cc_list &argv, spawn_output_fn callback, void *user);
int spawn_process(spawn_ctx *ctx, const cc_list &argv);

int cc_spawn_cmdline(const cc_list &argv);
void cc_show_output(void *user, int fd);

#endif
