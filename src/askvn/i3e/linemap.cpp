// The line map.
#include "linemap.h"

#include "cont.h"
#include "mmi.h"

#include <cstring>

// Maps global line numbers to a file and a line in it. Entries store the difference between the
// two numbers, so one entry covers a run of consecutive lines; a flagged entry instead holds one
// file line shared by several global lines. Entries sit in blocks kept in a tree by first line,
// and files in two trees, by name and by index. Adding extends the latest entry where it can,
// using the last_ fields of the map, and lookups find the block, then the entry, then the file. A
// map must be initialised before use.
void linemap_init(LINEMAP *map)
{
    if (map)
        std::memset(map, 0, sizeof *map);
}

static int cmp_name(const void *key, const void *elem)
{
    return std::strcmp(static_cast<const LINEMAP_FILE *>(key)->key,
                       static_cast<const LINEMAP_FILE *>(elem)->key);
}

static int cmp_index(const void *key, const void *elem)
{
    int32_t a = static_cast<const LINEMAP_FILE *>(key)->index;
    int32_t b = static_cast<const LINEMAP_FILE *>(elem)->index;
    return a < b ? -1 : a > b;
}

// Blocks are compared by their first line, which is also the first word of
// a search key.
static int cmp_block(const void *key, const void *elem)
{
    uint32_t a = *static_cast<const uint32_t *>(key);
    uint32_t b = static_cast<const LINEMAP_BLOCK *>(elem)->first;
    return a < b ? -1 : a > b;
}

static void free_file(void *e)
{
    LINEMAP_FILE *f = static_cast<LINEMAP_FILE *>(e);
    dstr_free(f->name);
    mmi_free(f, sizeof *f);
}

static void free_block(void *e)
{
    mmi_free(e, sizeof(LINEMAP_BLOCK));
}

void linemap_free(LINEMAP *map)
{
    if (!map)
        return;
    // Both file trees point to the same records, so only the name tree frees them.
    avl_free(map->files_by_index, nullptr);
    avl_free(map->files_by_name, free_file);
    avl_free(map->blocks, free_block);
    linemap_init(map);
}

LINEMAP_FILE *linemap_file_index(LINEMAP *map, const char *file_name)
{
    LINEMAP_FILE key{file_name ? file_name : "", nullptr, 0};
    if (void *f = avl_find(map->files_by_name, &key, cmp_name))
        return static_cast<LINEMAP_FILE *>(f);
    LINEMAP_FILE *f = static_cast<LINEMAP_FILE *>(mmi_calloc(sizeof *f));
    f->name = dstr_from_cstr(key.key);
    // The key borrows the text of the record's own name, so the name must live as long as the
    // record is in the tree.
    f->key = dstr_cstr(f->name);
    // Indexes count from 0 in order of first use.
    f->index = map->file_count++;
    map->files_by_name = avl_insert(map->files_by_name, f, cmp_name);
    map->files_by_index = avl_insert(map->files_by_index, f, cmp_index);
    return f;
}

static LINEMAP_BLOCK *block_at(const LINEMAP *map, uint32_t line)
{
    return static_cast<LINEMAP_BLOCK *>(avl_find_le(map->blocks, &line, cmp_block));
}

int linemap_find(const LINEMAP *map, int32_t global_line, int32_t *difference, int32_t *file_index)
{
    if (!map)
        return 0;
    const LINEMAP_BLOCK *b = block_at(map, (uint32_t)global_line);
    if (!b || b->count == 0)
        return 0;
    uint32_t d = (uint32_t)global_line - b->first;
    // [low, high) holds the last entry whose offset is not above d.
    uint32_t low = 0, high = b->count;
    // Stops at two entries, because there mid + 1 equals high and the range would no longer
    // shrink.
    while (high - low > 2) {
        uint32_t mid = (low + high) / 2;
        if (b->entries[mid].offset <= d)
            low = mid;
        else
            high = mid + 1;
    }
    uint32_t at = low;
    if (high - low == 2 && b->entries[low + 1].offset <= d)
        at = low + 1;
    const LINEMAP_ENTRY &e = b->entries[at];
    if (e.offset > d)
        return 0;
    int32_t diff = e.difference;
    if (e.file & LINEMAP_FIXED) {
        uint32_t line = (uint32_t)e.difference;
        if ((uint32_t)global_line > map->last_added)
            line += (uint32_t)global_line - map->last_added;
        diff = (int32_t)((uint32_t)global_line - line);
    }
    if (difference)
        *difference = diff;
    if (file_index)
        *file_index = e.file & ~LINEMAP_FIXED;
    return 1;
}

static void add_entry(LINEMAP *map, uint32_t g, int32_t diff, LINEMAP_FILE *f)
{
    LINEMAP_BLOCK *b = block_at(map, g);
    if (!b || b->count == b->capacity || g - b->first > 0xFFFF) {
        b = static_cast<LINEMAP_BLOCK *>(mmi_calloc(sizeof *b));
        b->first = g;
        b->capacity = LINEMAP_BLOCK_ENTRIES;
        map->blocks = avl_insert(map->blocks, b, cmp_block);
        map->block_count++;
    }
    LINEMAP_ENTRY &e = b->entries[b->count++];
    e.offset = (uint16_t)(g - b->first);
    e.file = (uint16_t)f->index;
    e.difference = diff;
    // The new entry is the last one only when it starts after every other.
    bool last = map->last_file ? g >= map->last_first : map->block_count == 1 && b->count == 1;
    // Once an entry lands before the latest one, last_file stays null until the map is initialised
    // again, and the shortcuts in linemap_add are off.
    map->last_file = last ? f : nullptr;
    map->last_first = g;
    map->last_difference = diff;
    map->last_entry = &e;
    map->last_fixed = false;
}

void linemap_add(LINEMAP *map, int32_t global_line, int32_t file_line, const char *file_name)
{
    if (!map)
        return;
    // Differences wrap like the 32-bit words they are stored in.
    int32_t diff = (int32_t)((uint32_t)global_line - (uint32_t)file_line);
    uint32_t g = (uint32_t)global_line;
    const char *name = file_name ? file_name : "";
    bool same_file = map->last_file && std::strcmp(map->last_file->key, name) == 0;
    bool next = map->last_file && g == map->last_added + 1;
    if (map->last_fixed) {
        // Another global line at the same fixed file line only moves last_added.
        if (same_file && next && (uint32_t)file_line == (uint32_t)map->last_entry->difference) {
            map->last_added = g;
            return;
        }
        // Lines skipped after the entry go on from its line as a run.
        if (map->last_file && g > map->last_added + 1) {
            uint32_t from = map->last_added + 1;
            add_entry(map, from, (int32_t)(map->last_added - (uint32_t)map->last_entry->difference),
                      map->last_file);
        }
    } else if (same_file && next && g - 1 == map->last_first && diff != map->last_difference &&
               (uint32_t)file_line == map->last_first - (uint32_t)map->last_difference &&
               map->last_file->index < LINEMAP_FIXED) {
        // The second line of an entry at the same line of the file as its
        // first: the entry becomes one of a fixed line.
        map->last_entry->file |= LINEMAP_FIXED;
        map->last_entry->difference = file_line;
        map->last_fixed = true;
        map->last_added = g;
        return;
    }
    // Raised before the lookup below, which would otherwise extend a fixed entry to this line,
    // take it as already mapped and add no entry. Later additions would then turn it back to the
    // fixed line.
    if (g > map->last_added)
        map->last_added = g;
    if (!map->last_fixed && same_file && g >= map->last_first && diff == map->last_difference)
        return;
    LINEMAP_FILE *f = linemap_file_index(map, file_name);
    int32_t have_diff, have_file;
    // An entry that already gives this file and line makes a new one needless.
    if (linemap_find(map, global_line, &have_diff, &have_file) && have_diff == diff && have_file == f->index)
        return;
    add_entry(map, g, diff, f);
}

// Returns 0 and leaves both outputs untouched when no entry covers the line. The name handed out
// still belongs to the map.
int linemap_lookup(const LINEMAP *map, int32_t global_line, int32_t *file_line, DSTR **file_name)
{
    int32_t diff, index;
    if (!map || !linemap_find(map, global_line, &diff, &index))
        return 0;
    if (file_line)
        *file_line = (int32_t)((uint32_t)global_line - (uint32_t)diff);
    if (file_name) {
        LINEMAP_FILE key{nullptr, nullptr, index};
        LINEMAP_FILE *f = static_cast<LINEMAP_FILE *>(avl_find(map->files_by_index, &key, cmp_index));
        *file_name = f ? f->name : nullptr;
    }
    return 1;
}

// The key is a global line number. The file text is borrowed from the map, so it must not be used
// after linemap_free.
int linemap_msg_lookup(void *map, uint32_t key, int32_t *line, const char **file)
{
    DSTR *name = nullptr;
    if (!linemap_lookup(static_cast<const LINEMAP *>(map), (int32_t)key, line, &name))
        return 0;
    if (file)
        *file = name ? dstr_cstr(name) : nullptr;
    return 1;
}
