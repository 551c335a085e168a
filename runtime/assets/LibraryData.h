// What a parsed asset library holds before it is registered: symbol definitions with their frames
// and display items, and the declared media.
#pragma once

#include "runtime/assets/MediaAsset.h"
#include "runtime/assets/TextFieldDef.h"
#include "runtime/core/ColorTransform.h"
#include "runtime/core/Matrix.h"
#include "runtime/display/Filter.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rt {

// How an item stands on a frame.
struct Placement {
    std::string name;
    Matrix matrix;
    double alpha{1};
    ColorTransform colorTransform;
    FilterList filters;
    bool visible{true};
    std::optional<bool> mouseEnabled;
    std::optional<bool> mouseChildren;
    bool operator==(const Placement&) const = default;
};

using PathOp = std::variant<gfx::MoveTo, gfx::LineTo, gfx::CurveTo, gfx::CubicTo, gfx::Close>;

struct ShapePath {
    LineStyle line;
    FillStyle fill;
    std::vector<PathOp> ops;
};

enum class ItemKind { Instance, Shape, Text, Image };

struct ItemDef {
    ItemKind kind{ItemKind::Instance};
    // Items with equal source build interchangeable objects (see TimelineItem::source).
    std::string source;
    Placement placement;
    std::string ref; // instance: the symbol's name; image: the bitmap's name
    std::vector<ShapePath> paths;
    TextFieldDef text;
};

enum class ButtonState { Up = 0, Over = 1, Down = 2, Hit = 3 };

struct SymbolDef {
    enum class Kind { Clip, Button } kind{Kind::Clip};
    std::string name;
    std::string className; // the code class linked to the symbol
    std::string baseClass; // a code class to use when className is not registered
    std::string file;      // where it was defined, for diagnostics
    int line{0};
    std::optional<Rectangle> scale9Grid;
    std::shared_ptr<const TimelineData> timeline;
    std::array<std::vector<std::shared_ptr<const TimelineItem>>, 4> states; // buttons, by ButtonState
    std::array<bool, 4> hasState{};
    std::vector<std::string> places; // the names its instances refer to, each once
};

struct ParsedLibrary {
    std::vector<std::shared_ptr<const SymbolDef>> symbols;
    std::vector<BitmapAsset> bitmaps;
    std::vector<SoundAsset> sounds;
    std::vector<FontAsset> fonts;
    std::vector<int> mediaLines; // line of each media declaration, bitmaps then sounds then fonts
};

} // namespace rt
