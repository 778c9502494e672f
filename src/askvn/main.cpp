// askvn: the Korvane assembler.
#include "kvn_target.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

// A large source's records are written once and touched page by page: at
// 100,000 lines the page faults of the allocator's fresh memory took a third
// of the run.  The C library's allocator asks the kernel for large pages
// when its tunable says so, and tunables are read only when a program
// starts: so the program starts itself once more with the tunable added.
// Where that cannot be done the run simply goes on with small pages.
static void use_large_pages(char **argv)
{
    const char *key = "glibc.malloc.hugetlb";
    const char *now = std::getenv("GLIBC_TUNABLES");
    if (now && std::strstr(now, key))
        return;
    std::string tunables = now && *now ? std::string(now) + ":" : std::string();
    tunables += std::string(key) + "=1";
    if (setenv("GLIBC_TUNABLES", tunables.c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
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
