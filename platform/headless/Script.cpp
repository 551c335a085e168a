/*
 * Reads a script line by line into commands. The verb table gives each verb its kind and the shape
 * of its arguments, and that shape picks the check applied to the rest of the line. The first line
 * refused ends the parse, and the commands read before it are dropped.
 */
#include "platform/headless/Script.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace headless {

namespace {

// Stripping the carriage return lets scripts with CRLF line ends parse the same.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

bool number(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole string must be used up, so "12px" is refused. from_chars also reads "inf" and
    // "nan", which the finite check turns away.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

using Kind = ScriptCommand::Kind;
enum class Args { Time, Point, Text };

const std::map<std::string, std::pair<Kind, Args>>& verbs() {
    static const std::map<std::string, std::pair<Kind, Args>> v{
        {"wait", {Kind::Wait, Args::Time}},
        {"press", {Kind::Press, Args::Point}},
        {"move", {Kind::Move, Args::Point}},
        {"release", {Kind::Release, Args::Point}},
        {"click", {Kind::Click, Args::Point}},
        {"key", {Kind::Key, Args::Text}},
        {"type", {Kind::Type, Args::Text}},
        {"invoke", {Kind::Invoke, Args::Text}},
        {"qr", {Kind::Qr, Args::Text}},
        {"web-navigate", {Kind::WebNavigate, Args::Text}},
        {"screenshot", {Kind::Screenshot, Args::Text}},
        {"draw", {Kind::Draw, Args::Text}},
        {"tree", {Kind::Tree, Args::Text}},
    };
    return v;
}

} // namespace

rt::Result<std::vector<ScriptCommand>> parseScript(const std::string& text) {
    std::vector<ScriptCommand> out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw);
        // A '#' counts only as the first character after blanks; "type #1" still types "#1".
        if (line.empty() || line[0] == '#') continue;
        size_t sp = line.find_first_of(" \t");
        // For a lone verb sp is npos, and substr then takes the whole line.
        std::string verb = line.substr(0, sp);
        std::string rest = sp == std::string::npos ? "" : trim(line.substr(sp));
        auto it = verbs().find(verb);
        auto refuse = [lineNo](const std::string& message) {
            return rt::fail(std::to_string(lineNo) + ": " + message);
        };
        if (it == verbs().end()) return refuse("unknown command \"" + verb + "\"");
        ScriptCommand c;
        c.kind = it->second.first;
        c.line = lineNo;
        switch (it->second.second) {
        case Args::Time:
            if (!number(rest, c.x) || c.x < 0) return refuse("wait needs a time in ms");
            break;
        case Args::Point: {
            std::istringstream args(rest);
            std::string a, b, extra;
            // A missing coordinate leaves its string empty, which number refuses; a third word
            // lands in extra, so "press 10 20 30" fails too.
            args >> a >> b >> extra;
            if (!number(a, c.x) || !number(b, c.y) || !extra.empty()) return refuse(verb + " needs X Y");
            break;
        }
        case Args::Text:
            c.text = rest;
            // An empty type is allowed and sends no keys; tree and draw need no argument, and any
            // text after them is kept but not refused.
            if (c.text.empty() && c.kind != Kind::Tree && c.kind != Kind::Type && c.kind != Kind::Draw)
                return refuse(verb + " needs an argument");
            break;
        }
        out.push_back(std::move(c));
    }
    return out;
}

} // namespace headless
