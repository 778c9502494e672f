// Sign-on and banner of the console tools.
#include "qlr.h"

#include <cstdlib>
#include <cstring>

const char *qlr_product_line = "Korvane tool";
const char *qlr_version = "1.0";
const char *qlr_revision = "1";

// The maker's notice; the banner places it so that its newline is the
// 78th character of the line.
const char *const qlr_maker_notice = "(c) 2026 Quelsar\n";
const char *const qlr_maker_word = "QUELSAR";

static bool qlr_usage_when_empty = false;

void qlr_usage_if_no_args(void)
{
    qlr_usage_when_empty = true;
}

const char *qlr_banner(void)
{
    enum { WIDTH = 79, END = 78 };
    static char buf[WIDTH + 1];
    char version[32];

    std::memset(buf, ' ', WIDTH);
    buf[WIDTH] = '\0';
    std::snprintf(version, sizeof version, " v%.7s r%.2s",
                  qlr_version ? qlr_version : "", qlr_revision ? qlr_revision : "");
    size_t vlen = std::strlen(version);
    size_t mlen = std::strlen(qlr_maker_notice);
    size_t mstart = END - mlen;

    // The product line, cut where the maker part begins.
    const char *product = qlr_product_line ? qlr_product_line : "";
    size_t plen = std::strlen(product);
    if (plen > mstart)
        plen = mstart;
    std::memcpy(buf, product, plen);

    // The version part directly behind the product line, but never into
    // the maker part.
    size_t vstart = mstart >= vlen ? mstart - vlen : 0;
    if (plen < vstart)
        vstart = plen;
    std::memcpy(buf + vstart, version, vlen);

    std::memcpy(buf + mstart, qlr_maker_notice, mlen + 1);
    return buf;
}

void qlr_print_banner(void)
{
    std::fprintf(stderr, "%s", qlr_banner());
}

const char *qlr_signon(int *argc, char ***argv, qlr_usage_fn usage)
{
    static const char stop[] = "";
    bool version = false;
    bool want_usage;

    qlr_argfile_expand(argc, argv);
    want_usage = *argc <= 1 && qlr_usage_when_empty;
    for (int i = 1; i < *argc; ++i) {
        const char *a = (*argv)[i];
        if (!a)
            continue;
        if (std::strcmp(a, "-V") == 0)
            version = true;
        else if (std::strcmp(a, "-?") == 0)
            want_usage = true;
    }

    const char *word = std::getenv("COPYRIGHT");
    if (version || want_usage || !word || std::strcmp(word, qlr_maker_word) != 0)
        qlr_print_banner();
    if (want_usage && usage)
        usage(stdout);
    if (version || want_usage) {
        std::fflush(stdout);
        return stop;
    }
    return nullptr;
}
