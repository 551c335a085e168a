/*
 * Builds the symbol definitions and media declarations of one library from its XML.
 * LibraryParser::parse loads the text into a pugixml tree and hands the root to a Parse object,
 * which first checks the shape of the tree and then takes it element by element: symbols and
 * buttons go down through items to placements, paths, gradients and text, while media elements are
 * just noted with their line. A problem met on the way is thrown as a ParseError and becomes a
 * failed Result at the top. Parse keeps running totals for one library, so each parse needs a new
 * object.
 */
#include "runtime/assets/LibraryParser.h"

#include "runtime/assets/LibraryItem.h"
#include "runtime/assets/SvgPath.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace rt {

namespace {

// Thrown by Parse::fail from any depth of the walk and caught in LibraryParser::parse, which puts
// the file name in front. It must not leave that function, whose callers expect a Result.
struct ParseError {
    int line;
    std::string message;
};

// signature() leaves these out, so moving or renaming a shape does not change its source string.
// The list repeats the placement list in knownAttributes; a placement attribute added there has to
// be added here too, or items that differ in it alone would get different sources.
const std::set<std::string, std::less<>> kPlacementAttributes{
    "id",       "name",   "x",     "y",       "scaleX",       "scaleY",
    "rotation", "matrix", "alpha", "visible", "mouseEnabled", "mouseChildren"};
const std::set<std::string, std::less<>> kPlacementChildren{"colorTransform", "glow", "blur", "colorMatrix"};

using Names = std::vector<std::string_view>;

Names with(Names names, std::initializer_list<std::string_view> more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

// The attributes each element may carry; any other is refused, so a misspelt or unsupported one
// (a dash pattern, say) is an error and not a silent difference. Short lists searched in order:
// cheaper per element than a tree of strings.
const std::vector<std::pair<std::string_view, Names>>& knownAttributes() {
    static const Names placement{"id",       "name",   "x",     "y",       "scaleX",       "scaleY",
                                 "rotation", "matrix", "alpha", "visible", "mouseEnabled", "mouseChildren"};
    static const std::vector<std::pair<std::string_view, Names>> known{
        {"library", {}},
        {"symbol", {"name", "class", "base", "scale9"}},
        {"button", {"name", "class", "base", "scale9"}},
        {"bitmap", {"name", "file"}},
        {"sound", {"name", "file"}},
        {"font", {"name", "file", "family", "bold", "italic"}},
        {"frame", {"label", "duration"}},
        {"up", {}},
        {"over", {}},
        {"down", {}},
        {"hit", {}},
        {"instance", with(placement, {"symbol"})},
        {"image", with(placement, {"bitmap"})},
        {"shape", placement},
        {"text",
         with(placement, {"width", "height", "font", "size", "color", "bold", "italic", "align", "html",
                          "type", "multiline", "wordWrap", "selectable", "restrict", "maxChars"})},
        {"path",
         {"d", "fill", "fill-alpha", "fill-rule", "stroke", "stroke-width", "stroke-alpha", "caps", "joints",
          "miter-limit"}},
        {"linearGradient", {"matrix", "box", "spread", "focal"}},
        {"radialGradient", {"matrix", "box", "spread", "focal"}},
        {"stop", {"ratio", "color", "alpha"}},
        {"colorTransform",
         {"redMultiplier", "greenMultiplier", "blueMultiplier", "alphaMultiplier", "redOffset", "greenOffset",
          "blueOffset", "alphaOffset"}},
        {"glow", {"color", "alpha", "blurX", "blurY", "strength", "quality", "inner", "knockout"}},
        {"blur", {"blurX", "blurY", "quality"}},
        {"colorMatrix", {"values"}},
    };
    return known;
}

// Accepts a finite number that fills the whole text apart from outer spaces: " +2.5 " gives 2.5,
// while "12px", "inf" and "" fail. from_chars ignores the locale, so the decimal mark is a point
// on any machine, but it takes no leading plus, which is why that is cut off first. On failure out
// may or may not have been written, so use it only after true.
bool parseDouble(std::string_view s, double& out) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
}

// A run of separators counts as one, so "1, 2" gives two parts and a blank text gives none. The
// parts are views into s and live no longer than its buffer.
std::vector<std::string_view> splitList(std::string_view s) {
    auto separator = [](char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r'; };
    std::vector<std::string_view> parts;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && separator(s[i]))
            ++i;
        size_t start = i;
        while (i < s.size() && !separator(s[i]))
            ++i;
        if (i > start) parts.push_back(s.substr(start, i - start));
    }
    return parts;
}

class Parse {
public:
    // Notes where each line after the first begins. Only these offsets are kept, so the object
    // does not depend on xml afterwards.
    Parse(std::string_view xml, std::weak_ptr<NameSpaceCore> names) : m_names(std::move(names)) {
        for (size_t i = 0; i < xml.size(); ++i)
            if (xml[i] == '\n') m_lineStarts.push_back(i + 1);
    }

    int lineAt(std::ptrdiff_t offset) const {
        if (offset < 0) return 0;
        auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), static_cast<size_t>(offset));
        return static_cast<int>(it - m_lineStarts.begin()) + 1;
    }
    int lineOf(const pugi::xml_node& n) const { return lineAt(n.offset_debug()); }
    [[noreturn]] void fail(const pugi::xml_node& n, const std::string& message) const {
        throw ParseError{lineOf(n), message};
    }

    // Refuses documents nested deeper than the format ever needs, before anything recurses over
    // them, and attributes the format does not know. Walks the tree without recursion.
    void checkShape(const pugi::xml_node& root) const {
        // The root counts as level 1. The deepest chain the format has is library, symbol, frame,
        // shape, path, gradient, stop, which is 7 levels.
        int depth = 1;
        pugi::xml_node n = root;
        while (n) {
            if (n.type() == pugi::node_element) {
                if (depth > kMaxLibraryDepth)
                    fail(n, "elements nest deeper than " + std::to_string(kMaxLibraryDepth) + " levels");
                checkAttributes(n);
            }
            if (n.first_child()) {
                n = n.first_child();
                ++depth;
                continue;
            }
            // With no child to enter, climbs until a node has a next sibling, lowering depth with
            // each step up. Stopping at root keeps the walk inside its subtree, and a root without
            // children ends the loop at the break below.
            while (n && n != root && !n.next_sibling()) {
                n = n.parent();
                --depth;
            }
            if (!n || n == root) break;
            n = n.next_sibling();
        }
    }

    void library(const pugi::xml_node& root, ParsedLibrary& out, const std::string& file) {
        checkShape(root);
        std::set<std::string> names;
        // Symbols, buttons, bitmaps, sounds and fonts share one set of names, so a bitmap and a
        // symbol cannot both be called logo.
        auto claim = [&](const pugi::xml_node& n) {
            std::string name = required(n, "name");
            if (!names.insert(name).second) fail(n, "\"" + name + "\" is defined twice in this library");
            return name;
        };
        std::vector<int> bitmapLines, soundLines, fontLines;
        for (auto n : root.children()) {
            if (n.type() != pugi::node_element) continue;
            std::string tag = n.name();
            if (tag == "symbol" || tag == "button") {
                auto def = std::make_shared<SymbolDef>();
                def->name = claim(n);
                def->file = file;
                def->line = lineOf(n);
                def->className = n.attribute("class").value();
                def->baseClass = n.attribute("base").value();
                if (auto g = n.attribute("scale9")) def->scale9Grid = scale9(n, g.value());
                // The set belongs to one symbol. Left filled, it would keep a name placed by an
                // earlier symbol out of this one's places.
                m_placedBySymbol.clear();
                if (tag == "symbol") {
                    clip(n, *def);
                } else {
                    def->kind = SymbolDef::Kind::Button;
                    button(n, *def);
                }
                out.symbols.push_back(def);
            } else if (tag == "bitmap") {
                BitmapAsset b;
                b.name = claim(n);
                b.file = required(n, "file");
                out.bitmaps.push_back(b);
                bitmapLines.push_back(lineOf(n));
            } else if (tag == "sound") {
                SoundAsset s;
                s.name = claim(n);
                s.file = required(n, "file");
                out.sounds.push_back(s);
                soundLines.push_back(lineOf(n));
            } else if (tag == "font") {
                FontAsset f;
                f.name = claim(n);
                f.file = required(n, "file");
                f.family = n.attribute("family").empty() ? f.name : n.attribute("family").value();
                f.bold = boolean(n, "bold", false);
                f.italic = boolean(n, "italic", false);
                out.fonts.push_back(f);
                fontLines.push_back(lineOf(n));
            } else {
                fail(n, "unknown element <" + tag + "> in <library>");
            }
        }
        out.mediaLines = bitmapLines;
        out.mediaLines.insert(out.mediaLines.end(), soundLines.begin(), soundLines.end());
        out.mediaLines.insert(out.mediaLines.end(), fontLines.begin(), fontLines.end());
    }

private:
    void checkAttributes(const pugi::xml_node& n) const {
        const auto& known = knownAttributes();
        std::string_view element = n.name();
        auto it = std::find_if(known.begin(), known.end(), [&](const auto& k) { return k.first == element; });
        if (it == known.end()) return; // the element itself is refused where it stands
        for (auto a : n.attributes())
            if (std::find(it->second.begin(), it->second.end(), std::string_view(a.name())) ==
                it->second.end())
                fail(n, std::string("unknown attribute ") + a.name() + " on <" + n.name() + ">");
    }

    std::string required(const pugi::xml_node& n, const char* attr) const {
        auto a = n.attribute(attr);
        if (!a || !*a.value()) fail(n, std::string("<") + n.name() + "> needs a " + attr + " attribute");
        return a.value();
    }

    double number(const pugi::xml_node& n, const char* attr, double fallback) const {
        auto a = n.attribute(attr);
        if (!a) return fallback;
        double v;
        if (!parseDouble(a.value(), v)) fail(n, std::string(attr) + "=\"" + a.value() + "\" is not a number");
        return v;
    }

    // Reads through double, so "2.0" and "1e3" count as whole numbers, 2 and 1000. The limit of
    // 1e9 keeps the cast inside the range of a 32-bit int, where overflow would be undefined.
    int integer(const pugi::xml_node& n, const char* attr, int fallback) const {
        double v = number(n, attr, fallback);
        if (v != std::floor(v) || std::abs(v) > 1e9) fail(n, std::string(attr) + " must be a whole number");
        return static_cast<int>(v);
    }

    bool boolean(const pugi::xml_node& n, const char* attr, bool fallback) const {
        auto a = n.attribute(attr);
        if (!a) return fallback;
        std::string_view v = a.value();
        if (v == "true" || v == "1") return true;
        if (v == "false" || v == "0") return false;
        fail(n, std::string(attr) + "=\"" + a.value() + "\" is not true or false");
    }

    std::uint32_t color(const pugi::xml_node& n, const char* attr, std::uint32_t fallback) const {
        auto a = n.attribute(attr);
        if (!a) return fallback;
        // Exactly six hex digits must follow # or 0x: "#FF8000" gives 0xFF8000, and "#F80" is
        // refused for its length. A text with neither prefix is emptied so that the same length
        // check refuses it.
        std::string_view v = a.value();
        if (v.starts_with("#"))
            v.remove_prefix(1);
        else if (v.starts_with("0x") || v.starts_with("0X"))
            v.remove_prefix(2);
        else
            v = {};
        std::uint32_t c = 0;
        auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), c, 16);
        if (v.size() != 6 || ec != std::errc() || ptr != v.data() + v.size())
            fail(n, std::string(attr) + "=\"" + a.value() + "\" is not a colour like #RRGGBB");
        return c;
    }

    // A missing attribute reads as an empty list, so it fails on the count like one that is too
    // short or too long.
    std::vector<double> numbers(const pugi::xml_node& n, const char* attr, size_t count) const {
        std::vector<double> out;
        for (auto part : splitList(n.attribute(attr).value())) {
            double v;
            if (!parseDouble(part, v)) fail(n, std::string(attr) + " holds \"" + std::string(part) + "\"");
            out.push_back(v);
        }
        if (out.size() != count) fail(n, std::string(attr) + " needs " + std::to_string(count) + " numbers");
        return out;
    }

    Rectangle scale9(const pugi::xml_node& n, const char*) const {
        auto v = numbers(n, "scale9", 4);
        if (v[2] <= 0 || v[3] <= 0) fail(n, "scale9 needs a positive width and height");
        return {v[0], v[1], v[2], v[3]};
    }

    // Turns each frame element into as many timeline entries as its duration says. The item
    // objects are built once per element and shared by the copies.
    void clip(const pugi::xml_node& n, SymbolDef& def) {
        auto timeline = std::make_shared<TimelineData>();
        // Runs on through all frames of the symbol, so items without an id get a key no other
        // frame uses, while an id written in two frames gives both the same key.
        int autoKey = 0;
        for (auto f : n.children()) {
            if (f.type() != pugi::node_element) continue;
            if (std::string_view(f.name()) != "frame")
                fail(f, std::string("unknown element <") + f.name() + "> in <symbol>");
            int duration = integer(f, "duration", 1);
            if (duration < 1 || duration > kMaxFramesPerClip) fail(f, "duration must be 1 or more");
            // Labels count frames from 1 and mark the first of the span: after an opening frame
            // element with duration 5, a label on the next one gets 6.
            int number = static_cast<int>(timeline->frames.size()) + 1;
            if (auto l = f.attribute("label"); l && *l.value())
                timeline->labels.push_back({l.value(), number});
            auto slots = items(f, autoKey, def);
            // Every frame of the span holds its own copy of the slots: the counts are capped so that
            // a small file cannot ask for an unbounded number of copies.
            if (timeline->frames.size() + static_cast<size_t>(duration) >
                static_cast<size_t>(kMaxFramesPerClip))
                fail(f, "a symbol may have at most " + std::to_string(kMaxFramesPerClip) + " frames");
            // The added one charges for the frame itself, so long empty spans are capped too. Two
            // items held for 10 frames cost (2 + 1) * 10 = 30. The total is checked before the
            // copies are made.
            m_frameEntries += (slots.size() + 1) * static_cast<size_t>(duration);
            if (m_frameEntries > kMaxFrameEntriesPerLibrary)
                fail(f, "the frames of this library hold more than " +
                            std::to_string(kMaxFrameEntriesPerLibrary) + " frames and placed items in all");
            for (int i = 0; i < duration; ++i)
                timeline->frames.push_back(slots);
        }
        // A symbol without frame elements still gets one blank frame, so a parsed timeline is
        // never empty.
        if (timeline->frames.empty()) timeline->frames.emplace_back();
        def.timeline = timeline;
    }

    // States may come in any order and only up is required. The index into kStates is also the
    // index into hasState and states, so the order of the names there matters. Keys serve just to
    // catch a repeated id within a state, since the state lists keep the items alone.
    void button(const pugi::xml_node& n, SymbolDef& def) {
        static const char* const kStates[] = {"up", "over", "down", "hit"};
        int autoKey = 0;
        for (auto s : n.children()) {
            if (s.type() != pugi::node_element) continue;
            auto it = std::find_if(std::begin(kStates), std::end(kStates),
                                   [&](const char* name) { return std::string_view(s.name()) == name; });
            if (it == std::end(kStates))
                fail(s, std::string("unknown element <") + s.name() + "> in <button>");
            size_t index = static_cast<size_t>(it - std::begin(kStates));
            if (def.hasState[index]) fail(s, std::string("state ") + s.name() + " is given twice");
            def.hasState[index] = true;
            for (auto& slot : items(s, autoKey, def))
                def.states[index].push_back(slot.item);
        }
        if (!def.hasState[0]) fail(n, "a button needs an <up> state");
    }

    // Builds the slots of one frame or button state in document order. Written ids are 1 or more
    // and made-up keys count down from -1, so the two never meet. autoKey belongs to the caller,
    // which decides how far the made-up keys stay unique.
    std::vector<FrameSlot> items(const pugi::xml_node& parent, int& autoKey, SymbolDef& owner) {
        std::vector<FrameSlot> slots;
        std::set<int> keys;
        for (auto n : parent.children()) {
            if (n.type() != pugi::node_element) continue;
            int key = integer(n, "id", 0);
            if (n.attribute("id") && key < 1) fail(n, "id must be 1 or more");
            if (key == 0) key = --autoKey;
            if (!keys.insert(key).second)
                fail(n, "id " + std::to_string(key) + " is used twice in this frame");
            ItemDef def = item(n);
            // places gets each name once per symbol, however many frames place it. This has to
            // come before def is moved into the item below.
            if (def.kind == ItemKind::Instance && m_placedBySymbol.insert(def.ref).second)
                owner.places.push_back(def.ref);
            slots.push_back({key, std::make_shared<LibraryItem>(m_names, std::move(def))});
        }
        return slots;
    }

    // The source string stands for what the item shows, apart from how it is placed. Its prefix
    // keeps the kinds apart: symbol logo gives i:logo and bitmap logo gives b:logo.
    ItemDef item(const pugi::xml_node& n) {
        ItemDef def;
        std::string tag = n.name();
        def.placement = placement(n);
        if (tag == "instance") {
            def.kind = ItemKind::Instance;
            def.ref = required(n, "symbol");
            def.source = "i:" + def.ref;
        } else if (tag == "image") {
            def.kind = ItemKind::Image;
            def.ref = required(n, "bitmap");
            def.source = "b:" + def.ref;
        } else if (tag == "shape") {
            def.kind = ItemKind::Shape;
            for (auto p : n.children()) {
                if (p.type() != pugi::node_element || kPlacementChildren.count(p.name())) continue;
                if (std::string_view(p.name()) != "path")
                    fail(p, std::string("unknown element <") + p.name() + "> in <shape>");
                def.paths.push_back(path(p));
            }
            def.source = "s:" + signature(n);
        } else if (tag == "text") {
            def.kind = ItemKind::Text;
            def.text = text(n);
            def.text.name = def.placement.name;
            def.source = "t:" + signature(n);
        } else {
            fail(n, "unknown display item <" + tag + ">");
        }
        return def;
    }

    // A matrix attribute takes the place of x, y, scaleX, scaleY and rotation, which are then not
    // read. Alpha outside 0 to 1 is clamped and not refused.
    Placement placement(const pugi::xml_node& n) const {
        Placement p;
        p.name = n.attribute("name").value();
        if (n.attribute("matrix")) {
            auto m = numbers(n, "matrix", 6);
            p.matrix = {m[0], m[1], m[2], m[3], m[4], m[5]};
        } else {
            p.matrix = Matrix::compose(number(n, "scaleX", 1), number(n, "scaleY", 1),
                                       number(n, "rotation", 0), number(n, "x", 0), number(n, "y", 0));
        }
        p.alpha = std::clamp(number(n, "alpha", 1), 0.0, 1.0);
        p.visible = boolean(n, "visible", true);
        // Set only when written, so that a missing attribute leaves what Placement starts with.
        if (n.attribute("mouseEnabled")) p.mouseEnabled = boolean(n, "mouseEnabled", true);
        if (n.attribute("mouseChildren")) p.mouseChildren = boolean(n, "mouseChildren", true);
        // Filters are kept in document order. Tags not known here are passed over, because a
        // shape's paths come by this loop as well.
        for (auto c : n.children()) {
            if (c.type() != pugi::node_element) continue;
            std::string_view tag = c.name();
            if (tag == "colorTransform") {
                ColorTransform& t = p.colorTransform;
                // Attributes left out get the neutral value, 1 for a multiplier and 0 for an
                // offset, whereas the glow and blur below fall back on the defaults of their own
                // types.
                t.redMultiplier = number(c, "redMultiplier", 1);
                t.greenMultiplier = number(c, "greenMultiplier", 1);
                t.blueMultiplier = number(c, "blueMultiplier", 1);
                t.alphaMultiplier = number(c, "alphaMultiplier", 1);
                t.redOffset = number(c, "redOffset", 0);
                t.greenOffset = number(c, "greenOffset", 0);
                t.blueOffset = number(c, "blueOffset", 0);
                t.alphaOffset = number(c, "alphaOffset", 0);
            } else if (tag == "glow") {
                GlowFilter g;
                g.color = color(c, "color", g.color);
                g.alpha = number(c, "alpha", g.alpha);
                g.blurX = number(c, "blurX", g.blurX);
                g.blurY = number(c, "blurY", g.blurY);
                g.strength = number(c, "strength", g.strength);
                g.quality = integer(c, "quality", g.quality);
                g.inner = boolean(c, "inner", g.inner);
                g.knockout = boolean(c, "knockout", g.knockout);
                p.filters.push_back(g);
            } else if (tag == "blur") {
                BlurFilter b;
                b.blurX = number(c, "blurX", b.blurX);
                b.blurY = number(c, "blurY", b.blurY);
                b.quality = integer(c, "quality", b.quality);
                p.filters.push_back(b);
            } else if (tag == "colorMatrix") {
                ColorMatrixFilter f;
                auto v = numbers(c, "values", 20);
                std::copy(v.begin(), v.end(), f.matrix.begin());
                p.filters.push_back(f);
            }
        }
        return p;
    }

    ShapePath path(const pugi::xml_node& n) const {
        ShapePath p;
        auto ops = parseSvgPath(n.attribute("d").value());
        if (!ops) fail(n, "path d: " + ops.error());
        p.ops = std::move(*ops);
        // The stroke attribute switches the line on; without it the width, caps, joints and miter
        // limit are not even read.
        if (n.attribute("stroke")) {
            p.line.thickness = number(n, "stroke-width", 1);
            p.line.color = color(n, "stroke", 0);
            p.line.alpha = number(n, "stroke-alpha", 1);
            std::string_view caps = n.attribute("caps").as_string("round");
            p.line.caps = caps == "none"     ? CapsStyle::None
                          : caps == "square" ? CapsStyle::Square
                                             : CapsStyle::Round;
            if (caps != "none" && caps != "square" && caps != "round")
                fail(n, "caps must be round, none or square");
            std::string_view joints = n.attribute("joints").as_string("round");
            p.line.joints = joints == "miter"   ? JointStyle::Miter
                            : joints == "bevel" ? JointStyle::Bevel
                                                : JointStyle::Round;
            if (joints != "miter" && joints != "bevel" && joints != "round")
                fail(n, "joints must be round, miter or bevel");
            p.line.miterLimit = number(n, "miter-limit", 3);
        }
        if (n.attribute("fill")) {
            p.fill.kind = FillStyle::Kind::Solid;
            p.fill.color = color(n, "fill", 0);
            p.fill.alpha = number(n, "fill-alpha", 1);
        }
        // The default is evenodd where SVG has nonzero, so a path taken from an SVG file may need
        // its rule written out.
        std::string_view rule = n.attribute("fill-rule").as_string("evenodd");
        if (rule != "evenodd" && rule != "nonzero") fail(n, "fill-rule must be evenodd or nonzero");
        p.fill.rule = rule == "nonzero" ? FillRule::NonZero : FillRule::EvenOdd;
        for (auto g : n.children()) {
            if (g.type() != pugi::node_element) continue;
            std::string_view tag = g.name();
            if (tag != "linearGradient" && tag != "radialGradient")
                fail(g, std::string("unknown element <") + g.name() + "> in <path>");
            // Comes after the fill attribute and so overrides a solid colour. With two gradients
            // the last one wins.
            p.fill.kind = FillStyle::Kind::Gradient;
            p.fill.gradient =
                gradient(g, tag == "radialGradient" ? GradientType::Radial : GradientType::Linear);
        }
        return p;
    }

    Gradient gradient(const pugi::xml_node& n, GradientType type) const {
        Gradient g;
        g.type = type;
        // matrix wins over box; with neither, the gradient keeps the matrix it was made with.
        if (n.attribute("matrix")) {
            auto m = numbers(n, "matrix", 6);
            g.matrix = {m[0], m[1], m[2], m[3], m[4], m[5]};
        } else if (n.attribute("box")) {
            auto b = numbers(n, "box", 5);
            // The third number of box is in degrees and is turned into radians: 90 becomes about
            // 1.571.
            g.matrix = Gradient::box(b[0], b[1], b[2] * std::acos(-1.0) / 180.0, b[3], b[4]);
        }
        std::string_view spread = n.attribute("spread").as_string("pad");
        if (spread != "pad" && spread != "reflect" && spread != "repeat")
            fail(n, "spread must be pad, reflect or repeat");
        g.spread = spread == "reflect"  ? SpreadMethod::Reflect
                   : spread == "repeat" ? SpreadMethod::Repeat
                                        : SpreadMethod::Pad;
        g.focalPointRatio = number(n, "focal", 0);
        for (auto s : n.children()) {
            if (s.type() != pugi::node_element) continue;
            if (std::string_view(s.name()) != "stop")
                fail(s, std::string("unknown element <") + s.name() + "> in a gradient");
            // One stop fills the same index in colors, alphas and ratios, so the three lists keep
            // equal length. A ratio runs from 0 to 255 and is clamped: 300 becomes 255.
            g.colors.push_back(color(s, "color", 0));
            g.alphas.push_back(number(s, "alpha", 1));
            g.ratios.push_back(std::clamp(number(s, "ratio", 0), 0.0, 255.0));
        }
        if (g.colors.size() < 2) fail(n, "a gradient needs two or more stops");
        return g;
    }

    // Width, height, size and colour fall back on the values TextFieldDef starts with; the flags,
    // the alignment and the type have their defaults written here.
    TextFieldDef text(const pugi::xml_node& n) const {
        TextFieldDef t;
        t.width = number(n, "width", t.width);
        t.height = number(n, "height", t.height);
        t.font = n.attribute("font").value();
        t.size = number(n, "size", t.size);
        t.color = color(n, "color", t.color);
        t.bold = boolean(n, "bold", false);
        t.italic = boolean(n, "italic", false);
        std::string_view align = n.attribute("align").as_string("left");
        if (align == "left")
            t.align = TextAlign::Left;
        else if (align == "center")
            t.align = TextAlign::Center;
        else if (align == "right")
            t.align = TextAlign::Right;
        else if (align == "justify")
            t.align = TextAlign::Justify;
        else
            fail(n, "align must be left, center, right or justify");
        t.html = boolean(n, "html", false);
        std::string_view type = n.attribute("type").as_string("dynamic");
        if (type != "dynamic" && type != "input") fail(n, "type must be dynamic or input");
        t.input = type == "input";
        t.multiline = boolean(n, "multiline", false);
        t.wordWrap = boolean(n, "wordWrap", false);
        t.selectable = boolean(n, "selectable", true);
        t.restrict = n.attribute("restrict").value();
        t.maxChars = integer(n, "maxChars", 0);
        if (t.maxChars < 0) fail(n, "maxChars must be 0 or more");
        // Plain text and CDATA pieces are joined in order. With parse_default pugixml drops text
        // nodes that are only white space, so indentation around placement children adds nothing.
        // Other elements are refused, as their markup would be lost from the text.
        for (auto c : n.children()) {
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
                t.text += c.value();
            else if (c.type() == pugi::node_element && !kPlacementChildren.count(c.name()))
                fail(c, "markup inside <text> must be written as CDATA");
        }
        return t;
    }

    // What makes two shapes or text fields the same object: everything but their placement.
    static std::string signature(const pugi::xml_node& n, bool top = true) {
        // top is true for the shape or text element itself. Deeper down no attribute is left out,
        // because there a matrix belongs to a gradient and is part of the drawing. For a shape
        // with x="5" and one path, x is skipped and the path adds its name and then d=M0
        // 0;fill=#FF0000; to the string. Attributes come in the order written, so swapping d and
        // fill gives another string. checkShape has already bounded the depth of this recursion.
        std::string s;
        for (auto a : n.attributes()) {
            if (top && kPlacementAttributes.count(a.name())) continue;
            s += a.name();
            s += '=';
            s += a.value();
            s += ';';
        }
        for (auto c : n.children()) {
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
                s += '"';
                s += c.value();
                s += '"';
            } else if (c.type() == pugi::node_element && !(top && kPlacementChildren.count(c.name()))) {
                s += '<';
                s += c.name();
                s += ' ';
                s += signature(c, false);
                s += '>';
            }
        }
        return s;
    }

    std::weak_ptr<NameSpaceCore> m_names;
    // Ascending offsets, as the binary search in lineAt needs; the first line is left out.
    std::vector<size_t> m_lineStarts;
    size_t m_frameEntries{0};               // frames plus the items on each, over the whole library
    std::set<std::string> m_placedBySymbol; // the names the symbol being parsed places
};

} // namespace

Result<ParsedLibrary> LibraryParser::parse(std::string_view xml) const {
    pugi::xml_document doc;
    Parse p(xml, m_names);
    // A syntax error carries an offset, which lineAt turns into a line for the message; p is made
    // first for that reason.
    pugi::xml_parse_result result =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        return rt::fail(m_file + ":" + std::to_string(p.lineAt(result.offset)) + ": " + result.description());
    auto root = doc.document_element();
    if (std::string_view(root.name()) != "library")
        return rt::fail(m_file + ":" + std::to_string(p.lineOf(root)) +
                        ": the root element must be <library>");
    ParsedLibrary parsed;
    // parsed is filled in place, so a throw leaves it half built; returning a failure drops it and
    // the caller never sees a partial library.
    try {
        p.library(root, parsed, m_file);
    } catch (const ParseError& e) {
        return rt::fail(m_file + ":" + std::to_string(e.line) + ": " + e.message);
    }
    return parsed;
}

} // namespace rt
