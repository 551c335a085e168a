// The hooks through which other parts of the runtime turn library data into objects: text fields,
// bitmaps and sounds. The text, render and sound systems install them; a missing hook means the
// item is left out with a debug line.
#pragma once

#include "runtime/assets/MediaAsset.h"
#include "runtime/assets/TextFieldDef.h"
#include "runtime/core/EventDispatcher.h"

#include <functional>
#include <memory>

namespace rt {

class DisplayObject;

struct AssetFactories {
    // A text field sized def.width x def.height with the definition's text and format.
    std::function<std::shared_ptr<DisplayObject>(const TextFieldDef&)> textField;
    // A bitmap display object from the encoded image file. The bytes pointer is stable for the
    // asset's lifetime, so the hook may cache decoded pixels by it.
    std::function<std::shared_ptr<DisplayObject>(const BitmapAsset&)> bitmap;
    // A sound object from the sound file's bytes.
    std::function<std::shared_ptr<EventDispatcher>(const SoundAsset&)> sound;
};

} // namespace rt
