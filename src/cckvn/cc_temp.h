// Temporary directory and unique file names of the process-start layer.
#ifndef CCKVN_CC_TEMP_H
#define CCKVN_CC_TEMP_H

#include <cstdint>
#include <optional>
#include <string>

// One unique file name; the file was created (empty, mode 0600) when the
// name was made.  fd is the open descriptor when the maker was asked to
// keep it, else -1.
struct tmp_name {
    std::string text;
    int fd = -1;
};

// A new file named after the pattern, each placeholder character of the
// pattern replaced by a base-36 digit of the unique-name counter.  The file
// is created exclusively; with keep_open its descriptor (read and write,
// close-on-exec) stays open in the record.  Null when no file could be made.
tmp_name *tmp_unique_name(const char *directory, const char *pattern, char placeholder,
                          bool keep_open = false);
const char *tmp_name_str(const tmp_name *name);
void tmp_name_delete(tmp_name *name);   // deletes the file, frees the record
void tmp_name_free(tmp_name *name);     // frees the record, keeps the file

// The temporary directory: found on the first call and kept for the run.
const char *tmp_dir(void);
std::optional<std::string> tmp_dir_find(const char *given);
std::optional<std::string> tmp_dir_check(const char *path);
int tmp_force_delete(const char *path);

// The unique-name counter (for tests).
extern uint32_t tmp_counter;

#endif
