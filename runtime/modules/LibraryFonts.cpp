/*
 * Looks a font asset up by name and hands its bytes to the shared registry, returning the family
 * the registry reports, which can differ from the asset name.
 */
#include "runtime/modules/LibraryFonts.h"

#include "runtime/assets/NameSpace.h"
#include "runtime/core/Debug.h"
#include "runtime/text/FontRegistry.h"

namespace rt {

Result<std::string> registerFontAsset(const NameSpace& names, const std::string& name) {
    auto asset = names.font(name);
    if (!asset || !asset->bytes) return fail("no font asset named " + rt::quoted(name));
    auto family = FontRegistry::shared().registerBytes(*asset->bytes, name);
    if (!family) return fail("the font asset " + rt::quoted(name) + " is not a readable font");
    return *family;
}

} // namespace rt
