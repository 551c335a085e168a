// SVG path data of the asset libraries' shapes.
#include "fuzz/FuzzSupport.h"
#include "runtime/assets/SvgPath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietDebug();
    rt::Result<std::vector<rt::PathOp>> ops = rt::parseSvgPath(fuzz::text(data, size));
    (void)ops;
    return 0;
}
