// The file layer: opening files with failure callbacks, closing with a
// write-error check, the long-line reader, temporary files, and the twelve
// work streams that live in memory blocks and spill to a temporary file.
#ifndef ASKVN_FIO_H
#define ASKVN_FIO_H

#include <cstdint>
#include <cstdio>

struct DSTR;

typedef void *(*fio_alloc_fn)(int32_t bytes);
typedef void (*fio_free_fn)(void *block);
typedef void (*fio_name_cb)(const char *name);
typedef void (*fio_fatal_cb)(int code);
typedef char *(*fio_line_filter_fn)(char *line);
typedef void (*fio_poll_fn)(void);

void fio_set_hooks(fio_alloc_fn alloc, fio_free_fn release, int verbose,
                   fio_name_cb open_fail, fio_fatal_cb fatal, int write_code);
void fio_set_line_hooks(fio_alloc_fn alloc, fio_free_fn release, fio_line_filter_fn filter);
// Called by the line reader before every line: the driver acts there on a
// pending interrupt.
void fio_set_poll(fio_poll_fn poll);
// Calls the registered poll function: the long loops of the run (lines,
// item walks) call it so that an interrupt is acted on wherever it comes.
void fio_poll(void);
// The name of the output whose write failed last (the fatal callback's
// code then is the write-error code); empty when not known.
const char *fio_failed_name(void);

FILE *fio_open(const char *name, const char *mode, const char *kind, fio_name_cb fail);
FILE *fio_open_input(const char *name, fio_name_cb fail);
// The output, error and list files are written to a temporary beside the
// target and renamed into place by fio_close when no write failed; a
// target that is no regular file (a device) is written in place.
FILE *fio_open_output(const char *name, fio_name_cb fail);
FILE *fio_open_error(const char *name, fio_name_cb fail);
FILE *fio_open_list(const char *name, fio_name_cb fail);
int fio_probe(const char *name, const char *ext, DSTR *buffer);
void fio_close(FILE **fp, int flush);
// Closes an output without putting it into place: its temporary goes.
void fio_discard(FILE **fp);
char *fio_read_line(FILE **fp);

// Temporary files are made exclusively (mkstemp) in TMPDIR, or in the
// current directory when it is unset or empty, with the prefix "As_".
// Their names are remembered until fio_remove_temp, and every one still
// present is removed by fio_remove_all_temps (at exit).
enum { FIO_TEMP_OWNED = 0x10 };
FILE *fio_temp_name_open(const char *prefix, char **name, uint32_t *flags);
FILE *fio_open_temp(char **name, uint32_t *flags, fio_name_cb fail);
int fio_reopen_temp(const char *name, FILE **fp);
void fio_remove_temp(const char *name);
void fio_remove_all_temps(void);

// Work streams.
enum { WS_SLOTS = 12, WS_BLOCK_DATA = 10220 };

struct WS_BLOCK {
    int32_t free;           // free bytes; -1 once a byte had to go to the next block
    WS_BLOCK *next;
    unsigned char data[WS_BLOCK_DATA];
};

struct WSTREAM {
    WS_BLOCK *first;
    WS_BLOCK *cur;
    int32_t pos;
    FILE *spill;
    char *spill_name;
    int32_t open;
    uint32_t temp_flags;
};

void ws_set_hooks(fio_alloc_fn alloc, fio_free_fn release, fio_name_cb temp_fail,
                  fio_fatal_cb fatal, int mem_code, int io_code, int verbose);
int ws_open(void);
void ws_putc(int byte, int slot);
// Bytes in one piece; the same as ws_putc of each.
void ws_write(const uint8_t *bytes, int n, int slot);
WSTREAM *ws_slot(int slot);
int ws_index(const WSTREAM *s);
void ws_copy_to(int slot, FILE *dest, int final);
void ws_clear_slot(int slot);
// Drops a stream that is not needed: its blocks and its spill file go, the
// slot is free again.
void ws_discard(int slot);

#endif
