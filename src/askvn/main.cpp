// askvn: the Korvane assembler.
#include "kvn_target.h"

int main(int argc, char **argv)
{
    return askvn_main(argc, argv);
}
