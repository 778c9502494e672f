// Temporary files: cckvn's own intermediate names (cc_temp_name) and the
// unique names of the process-start layer (tmp_unique_name).
//
// Every name is taken by creating its file exclusively (O_CREAT|O_EXCL,
// mode 0600) when it is made, so two runs sharing a temporary directory
// never share a file and nothing already there is followed or overwritten.
#include "cc_temp.h"
#include "cckvn.h"
#include "qlr.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

uint32_t tmp_counter = 0;

static const char tmp_digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// How many names are tried before giving up.  Only names that already
// exist are skipped; a directory that refuses files ends the search at once.
enum { TMP_MAX_TRIES = 1 << 22, TMP_MAX_PLACES = 31 };

tmp_name *tmp_unique_name(const char *directory, const char *pattern, char placeholder,
                          bool keep_open)
{
    std::string dir = directory ? directory : "";
    std::string text = dir;
    if (!dir.empty() && dir.back() != '/')
        text += '/';
    size_t head = text.size();
    text += pattern;

    size_t places[TMP_MAX_PLACES];
    int nplaces = 0;
    for (size_t i = head; i < text.size() && nplaces < TMP_MAX_PLACES; ++i)
        if (text[i] == placeholder)
            places[nplaces++] = i;

    // Re-seed from the time and the process id, keeping the low byte, so
    // that names made in one second by one process still differ.
    uint32_t now = static_cast<uint32_t>(std::time(nullptr));
    uint32_t pid = static_cast<uint32_t>(getpid());
    tmp_counter = (now << 24) | (pid << 8) | (tmp_counter & 0xffu);

    for (uint32_t tries = 0; tries < TMP_MAX_TRIES; ++tries) {
        uint32_t value = tmp_counter++;
        for (int p = 0; p < nplaces; ++p) {
            text[places[p]] = tmp_digits[value % 36u];
            value /= 36u;
        }
        int fd = open(text.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            tmp_name *name = new tmp_name;
            name->text = text;
            if (keep_open)
                name->fd = fd;
            else
                close(fd);
            return name;
        }
        if (errno != EEXIST || nplaces == 0)
            return nullptr;
    }
    return nullptr;
}

const char *tmp_name_str(const tmp_name *name)
{
    return name->text.c_str();
}

void tmp_name_free(tmp_name *name)
{
    if (!name)
        return;
    if (name->fd >= 0)
        close(name->fd);
    delete name;
}

void tmp_name_delete(tmp_name *name)
{
    if (!name)
        return;
    tmp_force_delete(tmp_name_str(name));
    tmp_name_free(name);
}

int tmp_force_delete(const char *path)
{
    // The file is ours (created 0600); make sure it is writable for the
    // owner, then remove the name.
    chmod(path, S_IRUSR | S_IWUSR);
    return unlink(path) == 0 ? 0 : -1;
}

std::optional<std::string> tmp_dir_check(const char *path)
{
    if (!path || !*path)
        return std::nullopt;
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    // A path with a prefix of its own ("//host/...") or a root is taken as
    // it is; a relative one is joined to the current directory, read here
    // and not from the shared module's cache, which keeps the first one.
    char *rest = nullptr;
    char *copy = qlr_path_split_drive(path, &rest);
    if (!copy)
        return std::nullopt;
    bool absolute = rest != copy || *rest == '/';
    std::free(copy);
    if (absolute)
        return std::string(path);
    char *cwd = getcwd(nullptr, 0);
    if (!cwd)
        return std::nullopt;
    char *full = qlr_path_join(cwd, path);
    std::free(cwd);
    if (!full)
        return std::nullopt;
    std::string r = full;
    std::free(full);
    return r;
}

std::optional<std::string> tmp_dir_find(const char *given)
{
    std::optional<std::string> tmpdir = cc_getenv("TMPDIR");
    std::optional<std::string> temp = cc_getenv("TEMP");
    const char *candidates[] = {given, tmpdir ? tmpdir->c_str() : nullptr,
                                temp ? temp->c_str() : nullptr, "/tmp", "/var/tmp"};
    for (const char *c : candidates)
        if (auto r = tmp_dir_check(c))
            return r;
    return std::nullopt;
}

const char *tmp_dir(void)
{
    static bool searched = false;
    static std::optional<std::string> dir;
    if (!searched) {
        dir = tmp_dir_find(nullptr);
        searched = true;
    }
    return dir ? dir->c_str() : nullptr;
}

std::string cc_temp_name(cc_state &st, const char *suffix)
{
    std::optional<std::string> dir = cc_getenv("TMPDIR");
    char *name = qlr_temp_name(dir ? dir->c_str() : nullptr, "cc", suffix);
    if (!name) {
        // Names are taken by creating the file, so a directory that takes
        // no files fails here too; say which of the two it was.
        if (access(dir ? dir->c_str() : ".", W_OK | X_OK) != 0)
            cc_error("can't access temporary directory");
        cc_error("out of memory");
    }
    std::string r = name;
    std::free(name);
    st.temporaries.push_back(r);
    return r;
}
