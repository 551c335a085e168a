// One of the four libraries the main document carries; constructing it is all the shelf asks of it.
#pragma once

namespace qzPhyLib {

class ReadPhyLib {
public:
    ReadPhyLib() = default;
};

} // namespace qzPhyLib
