/*
 * Fills a name space's factories with functions that build text fields, bitmaps and sounds from
 * library definitions. The bitmap and sound functions each keep a cache keyed by the address of
 * the asset's bytes, held by shared pointer so that copies of a function use the same cache.
 */
#include "runtime/modules/StandardFactories.h"

#include "runtime/assets/NameSpace.h"
#include "runtime/display/Bitmap.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/sound/Sound.h"
#include "runtime/text/TextField.h"

#include <map>

namespace rt {

namespace {

TextFormatAlign alignOf(TextAlign a) {
    switch (a) {
    case TextAlign::Center:
        return TextFormatAlign::Center;
    case TextAlign::Right:
        return TextFormatAlign::Right;
    case TextAlign::Justify:
        return TextFormatAlign::Justify;
    case TextAlign::Left:
        break;
    }
    return TextFormatAlign::Left;
}

} // namespace

void installStandardFactories(NameSpace& names) {
    AssetFactories& f = names.factories();
    // Captured as a plain pointer, so the text field function must not run after the name space is
    // gone.
    NameSpace* ns = &names;
    f.textField = [ns](const TextFieldDef& spec) -> std::shared_ptr<DisplayObject> {
        auto field = std::make_shared<TextField>();
        field->setName(spec.name);
        field->setBox({0, 0, spec.width, spec.height});
        TextFormat format = TextFormat::defaults();
        if (!spec.font.empty()) {
            // A name that matches no font asset is taken as a family name itself.
            auto asset = ns->font(spec.font);
            format.font = asset ? asset->family : spec.font;
        }
        format.size = spec.size;
        format.color = spec.color;
        format.bold = spec.bold;
        format.italic = spec.italic;
        format.align = alignOf(spec.align);
        field->setDefaultTextFormat(format);
        field->setMultiline(spec.multiline);
        field->setWordWrap(spec.wordWrap);
        field->setSelectable(spec.selectable);
        field->setType(spec.input ? TextFieldType::Input : TextFieldType::Dynamic);
        if (!spec.restrict.empty()) field->setRestrict(spec.restrict);
        field->setMaxChars(spec.maxChars);
        if (spec.html)
            field->setHtmlText(spec.text);
        else
            field->setText(spec.text);
        return field;
    };
    // Decoded pixels are shared by every instance of one bitmap asset.
    auto decoded = std::make_shared<std::map<const Bytes*, std::shared_ptr<BitmapData>>>();
    f.bitmap = [decoded](const BitmapAsset& asset) -> std::shared_ptr<DisplayObject> {
        if (!asset.bytes) return nullptr;
        // The reference writes the decoded pixels back into the cache. A failed decode leaves the
        // entry null, so the next call tries again.
        auto& data = (*decoded)[asset.bytes.get()];
        if (!data) data = decodeImage(*asset.bytes);
        if (!data) return nullptr;
        return std::make_shared<Bitmap>(data, true);
    };
    auto sounds = std::make_shared<std::map<const Bytes*, std::shared_ptr<Sound>>>();
    f.sound = [sounds](const SoundAsset& asset) -> std::shared_ptr<EventDispatcher> {
        if (!asset.bytes) return nullptr;
        auto& sound = (*sounds)[asset.bytes.get()];
        // Unlike bitmaps, which get a new Bitmap over shared pixels, callers asking for one sound
        // asset receive the same Sound object.
        if (!sound) sound = Sound::fromBytes(*asset.bytes);
        return sound;
    };
}

} // namespace rt
