// The picture of the CT scan; see ScanResult.h.
#include "ScanResult.h"

#include "physics/qzPhysicsSimE40301/model/ScanMath.h"
#include "runtime/display/Bitmap.h"

namespace qzPhysicsSimE40301 {

void ScanResult::onConstructed() {
    stop();
    // The side is read before the layer and the mask are added, so that the art alone decides it.
    m_paramA = width();
    m_imageContainer = std::make_shared<rt::Sprite>();
    addChild(m_imageContainer);
    m_containerMask = std::make_shared<rt::Shape>();
    m_containerMask->graphics().beginFill(0x000000);
    m_containerMask->graphics().drawRect(0, 0, m_paramA, m_paramA);
    m_containerMask->graphics().endFill();
    addChild(m_containerMask);
    m_imageContainer->setMask(m_containerMask);
    // Up to 20 turned strips take about 20 ms to compose; the composed picture is kept between
    // frames and composed again only when a strip comes or goes.
    m_imageContainer->setCacheAsBitmap(true);
}

std::shared_ptr<rt::BitmapData> ScanResult::drawPart(const rt::MovieClip& part, int angle, double sideA) {
    const int side = static_cast<int>(sideA);
    auto drawing = rt::BitmapData::create(side, side, true, 0);
    // The part's origin lands in the middle of the bitmap, at (150, 150) for A = 300. Turning by
    // -angle brings the beam upright, so that each pixel column follows it.
    drawing->draw(part, rt::Matrix::compose(SCAN_SCALE, SCAN_SCALE, -angle, sideA / 2, sideA / 2));
    return drawing;
}

std::shared_ptr<rt::BitmapData> ScanResult::stripOf(const rt::BitmapData& drawing, double sideA,
                                                    std::string_view label) {
    const int side = drawing.width();
    auto strip = rt::BitmapData::create(side, drawing.height(), true, 0);
    // Opaque pixels are the same premultiplied, so the counted colours compare with the raw words.
    const uint32_t* pixels = drawing.data();
    for (int x = 0; x < side; ++x) {
        int black = 0, grey = 0;
        for (int y = 0; y < drawing.height(); ++y) {
            // Pixels lie row by row, side words to a row. Only exact matches count, so a blended
            // edge pixel adds nothing.
            const uint32_t p = pixels[static_cast<size_t>(y) * side + x];
            black += p == COUNTED_BLACK;
            grey += p == COUNTED_GREY;
        }
        // With A = 300, 30 black and 60 grey pixels count as 42, which gives a transparency of
        // about 0.976 and an alpha of 6. An empty column gets 22, or 15 for "bone", so the more a
        // column holds, the fainter its strip is.
        const auto alpha = static_cast<uint32_t>(columnAlpha(black, grey, sideA, label));
        strip->fillRect({double(x), 0, 1, double(strip->height())}, (alpha << 24) | STRIP_RGB);
    }
    return strip;
}

void ScanResult::scan(const rt::MovieClip& part, int angle) {
    if (!m_imageContainer) return;
    auto drawing = drawPart(part, angle, m_paramA);
    auto bitmap = std::make_shared<rt::Bitmap>(stripOf(*drawing, m_paramA, part.currentFrameLabel()));
    // The strip is a bitmap of its own, so the drawing can be freed once the strip is made.
    drawing->dispose();
    // The bitmap is shifted by half a side inside its holder and the holder is placed at half a
    // side, so the rotation turns the strip about the square's centre and not about its corner.
    bitmap->setX(-m_paramA / 2);
    bitmap->setY(-m_paramA / 2);
    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(bitmap);
    holder->setRotation(angle);
    holder->setX(m_paramA / 2);
    holder->setY(m_paramA / 2);
    m_imageContainer->addChild(holder);
}

void ScanResult::init() {
    if (!m_imageContainer) return;
    while (m_imageContainer->numChildren() > 0) {
        // The holder is kept in a shared pointer across its removal, so its bitmap can still be
        // reached and freed. Removing it before the checks makes sure the loop moves on whatever
        // the child is.
        auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(m_imageContainer->getChildAt(0));
        m_imageContainer->removeChildAt(0);
        if (!holder || holder->numChildren() == 0) continue;
        if (auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(holder->getChildAt(0)))
            if (bitmap->bitmapData()) bitmap->bitmapData()->dispose();
    }
}

} // namespace qzPhysicsSimE40301
