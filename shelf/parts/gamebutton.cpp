/*
 * Shows a name at once and a thumbnail on demand, matching each asynchronous picture answer to the
 * request that is still current.
 */
#include "shelf/parts/gamebutton.h"

#include "runtime/assets/Part.h"

namespace shelf {

void gamebutton::onConstructed() {
    stop();
    n = rt::part<rt::TextField>(*this, "n");
    // The button, not its parts, is what a press hits.
    setMouseChildren(false);
}

void gamebutton::construct(const std::string& thumbnail, const std::string& name) {
    if (n) n->setText(name);
    m_thumbnail = thumbnail;
}

void gamebutton::wantThumbnail(bool wanted, PictureSource& pictures) {
    if (wanted == m_wanted) return;
    m_wanted = wanted;
    // The number rises on dropping too: want, drop, want uses 1, 2 and 3, so a late answer to load
    // 1 no longer matches.
    std::uint64_t load = ++m_load;
    if (!wanted) {
        if (m_picture) removeChild(m_picture);
        m_picture.reset();
        return;
    }
    // A weak reference lets the button be destroyed while its picture is still loading.
    std::weak_ptr<gamebutton> weak = self<gamebutton>();
    pictures.load(m_thumbnail, [weak, load](std::shared_ptr<rt::BitmapData> picture) {
        if (auto self = weak.lock()) self->loader_ok(load, std::move(picture));
    });
}

void gamebutton::loader_ok(std::uint64_t load, std::shared_ptr<rt::BitmapData> picture) {
    if (!picture || load != m_load) return;
    m_picture = std::make_shared<rt::Bitmap>(std::move(picture), true);
    // Index 1, or 0 when the button has no children.
    addChildAt(m_picture, std::min(1, numChildren()));
}

} // namespace shelf
