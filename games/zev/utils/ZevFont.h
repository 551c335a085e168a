// The library's two embedded fonts by name. The constant of the thin face is spelt without the
// underscore that its asset's name has; getFont() maps one to the other.
#pragma once

#include "runtime/assets/MediaAsset.h"
#include "runtime/assets/NameSpace.h"

#include <memory>
#include <string>

namespace zev {

class ZevFont {
public:
    static constexpr const char* FONT_KIDS_PLAIN = "Kids_Plain";
    static constexpr const char* FONT_VAGROUNDEDSTD_THIN = "VAGRoundedStdThin";

    // The font assets of games/zev/assets/library.xml.
    static constexpr const char* ASSET_KIDS_PLAIN = "Kids_Plain";
    static constexpr const char* ASSET_VAGROUNDEDSTD_THIN = "VAGRoundedStd_Thin";

    // A new copy of the embedded font of that name from the name space that holds the library;
    // null for any other name, or when the library is not loaded.
    static std::shared_ptr<rt::FontAsset> getFont(const rt::NameSpace& names, const std::string& name);
};

} // namespace zev
