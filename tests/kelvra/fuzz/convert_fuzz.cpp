// Fuzz target of kelvra's line conversion: any line converts without a
// fault and grows by at most 7 characters.
#include "kelvra.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const char *const heads[] = {"", "ckvn", "askvn", "asycp"};
    std::string line;
    if (size > 0)
        line = heads[data[0] % 4];
    if (size > 1)
        line.append(reinterpret_cast<const char *>(data + 1), size - 1);
    size_t before = line.size();
    kelvra_convert(line);
    if (line.size() > before + 7)
        std::abort();
    return 0;
}
