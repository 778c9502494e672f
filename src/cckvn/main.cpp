// cckvn: the control program of the Korvane tool chain.
#include "cckvn.h"

int main(int argc, char **argv)
{
    return cc_main(argc, argv);
}
