// Test driver of the shared start-up code: signs on as one of the three
// console tools (QLR_DRIVER=ckvn|askvn|cckvn, default ckvn) and prints the
// expanded arguments, one per line in brackets.
#include "qlr.h"

#include <cstdlib>
#include <cstring>

static void driver_usage(FILE *out)
{
    std::fputs("usage: driver [option]... file\n", out);
}

// The control program keeps -fptrap and -f0 .. -f4 as options.
static int driver_prescan(char **arg, char **)
{
    const char *a = *arg;
    if (std::strncmp(a, "-fptrap", 7) == 0)
        return 1;
    if (a[0] == '-' && a[1] == 'f' && a[2] >= '0' && a[2] <= '4')
        return 1;
    return 0;
}

int main(int argc, char **argv)
{
    const char *kind = std::getenv("QLR_DRIVER");
    int stop_status = 1;
    if (!kind || std::strcmp(kind, "ckvn") == 0) {
        qlr_product_line = "Korvane C compiler";
    } else if (std::strcmp(kind, "askvn") == 0) {
        qlr_product_line = "Korvane assembler";
        stop_status = 0;
    } else {
        qlr_product_line = "Korvane control program";
        qlr_argfile_set_prescan(driver_prescan);
        qlr_argfile_set_handler(nullptr, "cckvn");
    }
    qlr_usage_if_no_args();
    if (qlr_signon(&argc, &argv, driver_usage))
        return stop_status;
    for (int i = 1; i < argc; ++i)
        std::printf("[%s]\n", argv[i]);
    return 0;
}
