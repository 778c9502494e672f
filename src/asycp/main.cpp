// asycp: the YCP coprocessor assembler.
#include "asycp.h"

int main(int argc, char **argv) {
    int status = asycp::asycp_main(argc, argv);
    asycp::gen_hooks.exit(status);
    return status;
}
