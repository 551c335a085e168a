#include "shelf/parts/gamebutton.h"

#include "runtime/assets/Part.h"
#include "runtime/display/Bitmap.h"

namespace shelf {

void gamebutton::onConstructed() {
    stop();
    n = rt::part<rt::TextField>(*this, "n");
    // The button, not its parts, is what a press hits.
    setMouseChildren(false);
}

void gamebutton::construct(const std::string& thumbnail, const std::string& name, PictureSource& pictures) {
    if (n) n->setText(name);
    LoadImage(thumbnail, pictures);
}

void gamebutton::LoadImage(const std::string& path, PictureSource& pictures) {
    std::weak_ptr<gamebutton> weak = self<gamebutton>();
    pictures.load(path, [weak](std::shared_ptr<rt::BitmapData> picture) {
        if (auto self = weak.lock()) self->loader_ok(std::move(picture));
    });
}

void gamebutton::loader_ok(std::shared_ptr<rt::BitmapData> picture) {
    if (!picture) return;
    addChildAt(std::make_shared<rt::Bitmap>(std::move(picture), true), std::min(1, numChildren()));
}

} // namespace shelf
