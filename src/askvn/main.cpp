// askvn: the Korvane assembler.
#include "kvn_target.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/auxv.h>
#include <unistd.h>

// A large source's records are written once and touched page by page: at
// 100,000 lines the page faults of the allocator's fresh memory took a third
// of the run.  The C library's allocator asks the kernel for large pages
// when its tunable says so, and tunables are read only when a program
// starts: so the program starts itself once more with the tunable added.
// It starts the file itself, not /proc/self/exe, so that the process keeps
// its name (ps, kill by name, the shell's job list); a program started with
// raised privileges is not started again (the C library drops tunables
// then, and the loop would not end).  askvn starts no other program, so
// the tunable reaches no one else.  Where that cannot be done the run
// simply goes on with small pages.
static void use_large_pages(char **argv)
{
    const char *key = "glibc.malloc.hugetlb";
    const char *now = std::getenv("GLIBC_TUNABLES");
    if ((now && std::strstr(now, key)) || getauxval(AT_SECURE))
        return;
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0 || n >= (ssize_t)sizeof self - 1)
        return;
    self[n] = 0;
    std::string tunables = now && *now ? std::string(now) + ":" : std::string();
    tunables += std::string(key) + "=1";
    if (setenv("GLIBC_TUNABLES", tunables.c_str(), 1) != 0)
        return;
    execv(self, argv);
    // Not started again: the environment is left as it was.
    if (now)
        setenv("GLIBC_TUNABLES", now, 1);
    else
        unsetenv("GLIBC_TUNABLES");
}

int main(int argc, char **argv)
{
    if (argc > 0)
        use_large_pages(argv);
    return askvn_main(argc, argv);
}
