// ckvn: the Korvane C compiler.
#include "drv.h"

int main(int argc, char **argv) { return drv_main(argc, argv); }
