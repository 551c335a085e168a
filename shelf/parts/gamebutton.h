// A grid button: the entry's thumbnail and name, and the entry's record in `ginfo`.
#pragma once

#include "shelf/model/CatalogueEntry.h"
#include "shelf/pictures/PictureSource.h"

#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

#include <memory>
#include <string>

namespace shelf {

class gamebutton : public rt::MovieClip {
public:
    // Shows the name and starts loading the thumbnail (relative to the application folder).
    void construct(const std::string& thumbnail, const std::string& name, PictureSource& pictures);
    void LoadImage(const std::string& path, PictureSource& pictures);

    void onConstructed() override;
    std::string className() const override { return "gamebutton"; }

    CatalogueEntry ginfo;
    std::shared_ptr<rt::TextField> n;

private:
    // A loaded thumbnail goes at its own size directly above the bottom-most part; one that cannot
    // be loaded leaves the cell without a picture.
    void loader_ok(std::shared_ptr<rt::BitmapData> picture);
};

} // namespace shelf
