/*
 * Translates a public font name, matched exactly and with case, into an asset name and looks that
 * up. An unknown name gives null silently, a missing asset null with a debug line.
 */
#include "games/zev/utils/ZevFont.h"

#include "runtime/core/Debug.h"

namespace zev {

std::shared_ptr<rt::FontAsset> ZevFont::getFont(const rt::NameSpace& names, const std::string& name) {
    const char* asset = nullptr;
    if (name == FONT_KIDS_PLAIN) asset = ASSET_KIDS_PLAIN;
    if (name == FONT_VAGROUNDEDSTD_THIN) asset = ASSET_VAGROUNDEDSTD_THIN;
    if (!asset) return nullptr;
    auto font = names.font(asset);
    if (!font) {
        rt::debug(std::string("ZevFont: the font ") + asset + " is not loaded");
        return nullptr;
    }
    return std::make_shared<rt::FontAsset>(*font);
}

} // namespace zev
