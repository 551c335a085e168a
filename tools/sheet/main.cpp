// kestrova-sheet LIBRARY.xml OUT.png: a contact sheet of an asset library. Every symbol gets a row
// with one cell per frame (a button: its up, over, down and hit states), drawn by the runtime's
// renderer and captioned with the symbol's name, the frame and the instance names placed there.
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Debug.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/render/CairoHandles.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/render/Renderer.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Art is scaled down to fit 256 x 192 but never enlarged; its grey box is at least 24 on each
// side.
constexpr double kMaxArtWidth = 256;
constexpr double kMaxArtHeight = 192;
constexpr double kMinArtSide = 24;
constexpr double kGap = 16;
constexpr double kCaptionWidth = 160;
constexpr double kSheetWidth = 2400;

// One frame or button state with its caption. The width is never below the caption's, so
// neighbouring captions cannot run into each other.
struct Cell {
    std::shared_ptr<rt::DisplayObject> art; // null for a frame that draws nothing
    rt::Rectangle bounds;
    double scale{1};
    std::shared_ptr<rt::TextField> caption;
    double width() const { return std::max({bounds.width * scale, kMinArtSide, kCaptionWidth}); }
    double artHeight() const { return std::max(bounds.height * scale, kMinArtSide); }
    double height() const { return artHeight() + 4 + caption->height(); }
};

// Points into the rows built in main, which must stay unchanged until drawing is over.
struct Placed {
    const Cell* cell;
    double x, y;
};

// Lists direct children only, in child order and separated by spaces; names deeper in the tree are
// left out.
std::string instanceNames(const rt::DisplayObject& object) {
    std::string out;
    if (auto container = dynamic_cast<const rt::DisplayObjectContainer*>(&object))
        for (int i = 0; i < container->numChildren(); ++i) {
            const std::string& n = container->getChildAt(i)->name();
            if (n.empty()) continue;
            out += (out.empty() ? "" : " ") + n;
        }
    return out;
}

// The text wraps at a fixed width and the field sizes itself, because Cell::height() reads the
// caption's height to lay out the lines.
std::shared_ptr<rt::TextField> captionOf(const std::string& heading, const std::string& names) {
    auto field = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.font = "Noto Sans";
    format.size = 12;
    format.color = 0x1F2933;
    field->setDefaultTextFormat(format);
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setWidth(kCaptionWidth);
    field->setAutoSize(rt::TextFieldAutoSize::Left);
    field->setText(names.empty() ? heading : heading + "\n" + names);
    return field;
}

// The caption is made first, so a missing or empty state still gets a labelled cell. Its art stays
// null and only the grey box is drawn. The early return also keeps zero sizes out of the divisions
// below.
Cell cellOf(std::shared_ptr<rt::DisplayObject> art, const std::string& heading) {
    Cell cell;
    cell.caption = captionOf(heading, art ? instanceNames(*art) : "");
    if (!art) return cell;
    cell.bounds = art->getBounds(art.get());
    if (cell.bounds.width <= 0 || cell.bounds.height <= 0) return cell;
    // Art of 512 x 100 gives min(1, 0.5, 1.92) = 0.5 and is drawn at 256 x 50; art of 40 x 30
    // keeps scale 1.
    cell.scale = std::min({1.0, kMaxArtWidth / cell.bounds.width, kMaxArtHeight / cell.bounds.height});
    cell.art = std::move(art);
    return cell;
}

// Only the first cell of a row carries the symbol's name; the others show just their state or
// frame.
std::vector<Cell> rowOf(rt::NameSpace& names, const std::string& name) {
    std::vector<Cell> row;
    auto object = names.createDisplay(name);
    if (auto button = std::dynamic_pointer_cast<rt::SimpleButton>(object)) {
        row.push_back(cellOf(button->upState(), name + " · up"));
        row.push_back(cellOf(button->overState(), "over"));
        row.push_back(cellOf(button->downState(), "down"));
        row.push_back(cellOf(button->hitTestState(), "hit"));
    } else if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(object)) {
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            // The cells keep their art until the whole sheet is drawn, so each frame needs a clip
            // of its own. One shared clip would show its last frame in every cell.
            auto frame = f == 1 ? clip : names.create<rt::MovieClip>(name);
            frame->gotoAndStop(f);
            std::string label = frame->currentFrameLabel();
            std::string heading =
                (f == 1 ? name + " · " : "") + std::to_string(f) + (label.empty() ? "" : " " + label);
            row.push_back(cellOf(frame, heading));
        }
    } else {
        row.push_back(cellOf(object, name));
    }
    return row;
}

void fillRect(cairo_t* cr, double x, double y, double w, double h, double grey) {
    cairo_set_source_rgb(cr, grey, grey, grey);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

} // namespace

// Works in passes: load the library, build and measure all cells, place them, then draw. The image
// size is known only after placing, so no surface exists before that.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kestrova-sheet LIBRARY.xml OUT.png\n";
        return 2;
    }
    std::filesystem::path library(argv[1]);
    // Nothing advances this clock, so no timed change can alter the art between measuring and
    // drawing.
    rt::VirtualClock clock;
    rt::ClockScope clockScope(clock);
    rt::setDebugSink([](std::string_view line) { std::cerr << "debug: " << line << "\n"; });
    rt::NameSpace names;
    rt::installStandardFactories(names);
    auto loaded = names.loadFolder(library.parent_path(), library.filename().string());
    if (!loaded) {
        std::cerr << loaded.error() << "\n";
        return 1;
    }

    std::vector<std::vector<Cell>> groups;
    for (const auto& name : *loaded)
        if (names.kindOf(name) == rt::AssetKind::Symbol || names.kindOf(name) == rt::AssetKind::Bitmap)
            groups.push_back(rowOf(names, name));

    // Symbols flow left to right in lines no wider than the sheet (a wider symbol has a line alone).
    std::vector<Placed> placed;
    double x = kGap, y = kGap, lineHeight = 0, width = 0;
    for (const auto& group : groups) {
        // Starts one gap below zero because each cell adds a gap after itself: three cells of 160
        // come to 512, not 528.
        double groupWidth = -kGap;
        for (const auto& cell : group)
            groupWidth += cell.width() + kGap;
        // The first test keeps a group wider than the sheet from breaking an empty line. At x =
        // 1800 a group of 512 ends at 2312 and stays; at 1900 it would end at 2412 and moves to
        // the next line.
        if (x > kGap && x + groupWidth > kSheetWidth) {
            x = kGap;
            y += lineHeight + 2 * kGap;
            lineHeight = 0;
        }
        for (const auto& cell : group) {
            placed.push_back({&cell, x, y});
            x += cell.width() + kGap;
            lineHeight = std::max(lineHeight, cell.height());
        }
        // x already includes the gap after the last cell, which becomes the right margin. A line
        // that ends exactly at 2400 therefore makes the image 2416 wide.
        width = std::max(width, x);
        // A second gap, so symbols stand 32 apart and the cells of one symbol 16.
        x += kGap;
    }
    int pixelsWide = static_cast<int>(std::ceil(width)),
        pixelsHigh = static_cast<int>(std::ceil(y + lineHeight + kGap));
    rt::SurfaceHandle surface = rt::makeImageSurface(pixelsWide, pixelsHigh);
    rt::CairoHandle cr(cairo_create(surface.get()));
    fillRect(cr.get(), 0, 0, pixelsWide, pixelsHigh, 1);
    rt::Renderer renderer;
    for (const auto& [cell, cx, cy] : placed) {
        // The box has the art's scaled size, not the cell's width, so it shows the measured bounds
        // even where the caption is wider.
        fillRect(cr.get(), cx, cy, std::max(cell->bounds.width * cell->scale, kMinArtSide), cell->artHeight(),
                 0.85);
        if (cell->art) {
            rt::RenderOptions options;
            // Brings the bounds' corner to the origin, scales, then moves to the cell. With
            // bounds.x = -20, scale 0.5 and cx = 16, the left edge goes from -20 to 0 and then to
            // 16.
            options.matrix = rt::Matrix::translation(-cell->bounds.x, -cell->bounds.y)
                                 .concat(rt::Matrix::scaling(cell->scale, cell->scale))
                                 .concat(rt::Matrix::translation(cx, cy));
            renderer.render(cr.get(), *cell->art, options);
        }
        rt::RenderOptions captionAt;
        // The 4 is the same space that Cell::height() counts between art and caption; change both
        // together.
        captionAt.matrix = rt::Matrix::translation(cx, cy + cell->artHeight() + 4);
        renderer.render(cr.get(), *cell->caption, captionAt);
    }
    // Cairo requires a flush before the pixels are read directly. The stride is in bytes and the
    // encoder gets 32-bit pixels, hence the division by 4.
    cairo_surface_flush(surface.get());
    auto png = rt::encodePng(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get())),
                             pixelsWide, pixelsHigh, cairo_image_surface_get_stride(surface.get()) / 4);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // An empty result from the encoder counts as a failure too, though the output file has been
    // opened and truncated by then.
    if (png.empty() || !out) {
        std::cerr << "cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
