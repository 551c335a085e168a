// SVG path data of the asset libraries' shapes.
#include "fuzz/FuzzSupport.h"
#include "runtime/assets/SvgPath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietDebug();
    std::vector<rt::PathOp> ops;
    std::string error;
    bool ok = rt::parseSvgPath(fuzz::text(data, size), ops, error);
    if (!ok && !ops.empty()) __builtin_trap(); // a refused path leaves nothing of itself
    return 0;
}
