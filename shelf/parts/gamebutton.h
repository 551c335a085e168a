// A grid button: the entry's thumbnail and name, and the entry's record in `ginfo`. The thumbnail
// is decoded only while the grid wants it (the button is in or near the scrolled view), so a
// catalogue of thousands of entries decodes the pictures of one screen at start.
#pragma once

#include "shelf/model/CatalogueEntry.h"
#include "shelf/pictures/PictureSource.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

#include <cstdint>
#include <memory>
#include <string>

namespace shelf {

class gamebutton : public rt::MovieClip {
public:
    // Shows the name and remembers the thumbnail (relative to the application folder).
    void construct(const std::string& thumbnail, const std::string& name);
    // Starts loading the thumbnail unless it is shown or on its way; without `wanted`, drops it
    // (and a load under way) so that its pixels can go, to load again when wanted again.
    void wantThumbnail(bool wanted, PictureSource& pictures);
    bool thumbnailWanted() const { return m_wanted; }

    void onConstructed() override;
    std::string className() const override { return "gamebutton"; }

    CatalogueEntry ginfo;
    std::shared_ptr<rt::TextField> n;

private:
    // A loaded thumbnail goes at its own size directly above the bottom-most part; one that cannot
    // be loaded leaves the cell without a picture.
    void loader_ok(std::uint64_t load, std::shared_ptr<rt::BitmapData> picture);

    std::string m_thumbnail;
    bool m_wanted{false};
    std::uint64_t m_load{0}; // a load answered after the thumbnail was dropped is ignored
    std::shared_ptr<rt::Bitmap> m_picture;
};

} // namespace shelf
