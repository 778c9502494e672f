// Object modules of any bytes: the reader refuses or reads them, and a
// module that reads is placed and linked with its references checked.
#include <cstddef>
#include <cstdint>

#include "sim.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    kvnsim::Module m;
    std::string err;
    if (!kvnsim::read_module(bytes, m, err)) return 0;
    kvnsim::Program p;
    p.modules.push_back(m);
    p.link(err);
    return 0;
}
