// Debug source roots and the dependency file writer.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace asycp {

extern bool dbg_use_vp_root;
int dbg_source_roots_set(const char *list);
bool dbg_root_match(const std::string &root, const std::string &name, std::string &rel);
// The name relative to the root that holds it, and the root's number.
bool dbg_source_relpath(const char *name, std::string &rel, int &root);

int dep_put_be32(uint32_t value, FILE *stream);
FILE *dep_file_create(const char *name);
FILE *dep_file_append(const char *name);
void dep_file_add(FILE *stream, const char *name);
void dep_file_line(FILE *stream, const char *name);
int dep_file_close(FILE *stream);

} // namespace asycp
