// One of the four libraries the main document carries; constructing it is all the shelf asks of it.
#pragma once

namespace QZRead36Libs {

class Read36Libs {
public:
    Read36Libs() = default;
};

} // namespace QZRead36Libs
