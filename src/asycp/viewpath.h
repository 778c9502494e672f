// View path and the file functions of the support library.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace asycp {

void gen_viewpathing(int mode);  // 0 off, 1 slow, 2 fast
void V_get_vpath();
void vp_reset();
bool vp_is_active();
void V_compath(std::string &path);
// The path relative to the top node; false when it lies outside.
bool vp_relpath(const char *path, std::string &rel);
// Whether the name lies in the directory (byte comparison, then one of the
// separators); the rest after the separators, or "." for the directory.
bool path_below(const std::string &dir, const std::string &name, const char *separators,
                std::string &rel);
// The name to use for an access: 0 read, 1 write with copy-up, 2 write.
std::string vp_locate(const char *path, int action);
int vp_access(const char *path, int amode);
int vp_copy_up(const char *path);
int vp_mkdir_like(const char *dir);
std::string gen_add_commit(const char *mode);

int gen_open(const char *path, int flags, int perm);
FILE *gen_fopen(const char *path, const char *mode);
FILE *gen_freopen(const char *path, const char *mode, FILE *stream);
int gen_stat(const char *path, struct stat *st);
int gen_remove(const char *path);
int gen_mkdir(const char *dir, int perm);
int gen_fclose(const char *name, const char *context, FILE *stream);
int gen_fseek(const char *name, FILE *stream, int32_t offset, int origin);

} // namespace asycp
