// orvi: the project manager.
#include "orvi/ui/start.h"

int main(int argc, char** argv) { return orvi::runOrvi(argc, argv); }
