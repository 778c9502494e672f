// The line map: global line numbers (counted over the source and every
// included file) back to a file name and the line within that file.  Runs
// of lines of one file with one fixed difference are kept as entries of
// blocks of 128, each block covering at most 0xFFFF lines after its first.
#ifndef ASKVN_LINEMAP_H
#define ASKVN_LINEMAP_H

#include "rtval.h"

#include <cstdint>

struct AVL_NODE;

struct LINEMAP_FILE {
    const char *key;        // the name's characters (owned by name)
    DSTR *name;
    int32_t index;
};

// An entry with LINEMAP_FIXED in its file maps every line it covers to one
// line of the file (the lines a macro call or repeat expands to stand at
// the line of the call): its difference is that line.  Past the last line
// added it goes on as a run.
enum { LINEMAP_FIXED = 0x8000 };

struct LINEMAP_ENTRY {
    uint16_t offset;        // global line - the block's first line
    uint16_t file;
    int32_t difference;     // global line - line within the file
};

enum { LINEMAP_BLOCK_ENTRIES = 128 };

struct LINEMAP_BLOCK {
    uint32_t first;
    uint32_t count;
    uint32_t capacity;
    LINEMAP_ENTRY entries[LINEMAP_BLOCK_ENTRIES];
};

struct LINEMAP {
    AVL_NODE *files_by_name;
    AVL_NODE *files_by_index;
    int32_t file_count;
    AVL_NODE *blocks;
    int32_t block_count;
    // The entry added last when no entry starts after it (else no file):
    // every line from its first on maps through it, so that a source read
    // line by line adds a line of the same run without a search.
    LINEMAP_FILE *last_file;
    uint32_t last_first;
    int32_t last_difference;
    // The entry added last, the highest line added, and whether that
    // entry holds one line of the file (then last_difference means nothing).
    LINEMAP_ENTRY *last_entry;
    uint32_t last_added;
    bool last_fixed;
};

void linemap_init(LINEMAP *map);
// Frees every file record and block (the map is left cleared).
void linemap_free(LINEMAP *map);
void linemap_add(LINEMAP *map, int32_t global_line, int32_t file_line, const char *file_name);
LINEMAP_FILE *linemap_file_index(LINEMAP *map, const char *file_name);
int linemap_find(const LINEMAP *map, int32_t global_line, int32_t *difference, int32_t *file_index);
int linemap_lookup(const LINEMAP *map, int32_t global_line, int32_t *file_line, DSTR **file_name);
// The message layer's lookup: line and name text of a position key.
int linemap_msg_lookup(void *map, uint32_t key, int32_t *line, const char **file);

#endif
