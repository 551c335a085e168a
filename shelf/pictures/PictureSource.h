// Where the host's pictures come from: a load by path relative to the application folder whose
// result (the pixels, or null when the picture cannot be loaded) arrives on a later turn.
#pragma once

#include "runtime/display/BitmapData.h"

#include <functional>
#include <memory>
#include <string>

namespace shelf {

class PictureSource {
public:
    using Done = std::function<void(std::shared_ptr<rt::BitmapData>)>;
    virtual ~PictureSource() = default;
    // Every load ends in exactly one call of `done`; loads complete in any order.
    virtual void load(const std::string& path, Done done) = 0;
};

} // namespace shelf
