/*
 * Walks the stage's children depth first and writes a line for each object, parents before their
 * children. The stage itself gets no line. Paths are built on the way down from names, or from
 * positions where a name is empty.
 */
#include "platform/headless/TreeDump.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

#include <cmath>
#include <cstdio>

namespace headless {

std::string formatNumber(double v) {
    // Infinities and NaN are written as 0, so the dump holds plain numbers only.
    if (!std::isfinite(v)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    // The decimal point stops the loop, so whole numbers keep their zeros: "100.000" becomes
    // "100." and then "100", and "12.500" becomes "12.5".
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    // A tiny negative such as -0.0004 rounds to "-0.000" and is cut to "-0".
    if (s == "-0") s = "0";
    return s;
}

std::string escapeText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n' || c == '\r') {
            // Each character is replaced by itself, so a CRLF pair comes out as two \n marks.
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

void dumpObject(const rt::DisplayObject& o, const rt::Stage& stage, const std::string& path,
                std::string& out) {
    // These bounds are in stage coordinates and printed as edges, while x and y are the object's
    // own.
    rt::Rectangle b = o.getBounds(&stage);
    out += path + " class=" + o.className() + " visible=" + (o.visible() ? "1" : "0") +
           " x=" + formatNumber(o.x()) + " y=" + formatNumber(o.y()) + " width=" + formatNumber(o.width()) +
           " height=" + formatNumber(o.height()) + " stage=" + formatNumber(b.x) + "," + formatNumber(b.y) +
           "," + formatNumber(b.right()) + "," + formatNumber(b.bottom());
    if (auto* clip = dynamic_cast<const rt::MovieClip*>(&o))
        out += " frame=" + std::to_string(clip->currentFrame()) + "/" + std::to_string(clip->totalFrames()) +
               " label=" + clip->currentLabel();
    if (auto* field = dynamic_cast<const rt::TextField*>(&o))
        out += " text=\"" + escapeText(field->text()) + "\"";
    out += '\n';
    if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o)) {
        const auto& kids = c->childList();
        for (size_t i = 0; i < kids.size(); ++i) {
            const std::string& n = kids[i]->name();
            // The position counts named siblings too: an unnamed third child of "menu" is
            // "menu/#2".
            dumpObject(*kids[i], stage, path + "/" + (n.empty() ? "#" + std::to_string(i) : n), out);
        }
    }
}

} // namespace

std::string dumpTree(const rt::Stage& stage) {
    std::string out;
    const auto& kids = stage.childList();
    for (size_t i = 0; i < kids.size(); ++i) {
        const std::string& n = kids[i]->name();
        dumpObject(*kids[i], stage, n.empty() ? "#" + std::to_string(i) : n, out);
    }
    return out;
}

} // namespace headless
