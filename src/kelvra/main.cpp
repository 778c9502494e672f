/*
 * Process entry point; its exit status is whatever kelvra_main returns.
 */
#include "kelvra.h"

int main(int argc, char **argv)
{
    return kelvra_main(argc, argv);
}
