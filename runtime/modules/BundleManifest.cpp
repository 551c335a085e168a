/*
 * Turns manifest text into a BundleManifest and back. parse() gathers the trimmed lines into a key
 * map first and checks the required values afterwards, so the order of keys in the text does not
 * matter.
 */
#include "runtime/modules/BundleManifest.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

namespace rt {

namespace {
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The whole string must be one finite number: "12px" stops short of the end, an empty string does
// not parse, and "inf" parses but is refused.
bool toNumber(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}
} // namespace

Result<BundleManifest> BundleManifest::parse(const std::string& text) {
    std::map<std::string, std::string> kv;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // Splits at the first '=', so "package = a=b" gives "a=b"; a repeated key keeps its last
        // value.
        kv[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
    }
    BundleManifest m;
    // A missing key reads as an empty string, which package and edition accept.
    m.documentClass = kv["document"];
    m.package = kv["package"];
    m.edition = kv["edition"];
    double abi = 0;
    if (m.documentClass.empty()) return fail("manifest names no document class");
    if (!toNumber(kv["abi"], abi)) return fail("manifest has no abi version");
    // Checked before the conversion: an int cannot hold every double.
    if (abi != std::floor(abi) || abi < 0 || abi > std::numeric_limits<int>::max())
        return fail("manifest abi version is not a whole number from 0 to " +
                    std::to_string(std::numeric_limits<int>::max()));
    m.abi = static_cast<int>(abi);
    if (!toNumber(kv["width"], m.width) || !toNumber(kv["height"], m.height) || m.width <= 0 || m.height <= 0)
        return fail("manifest has no valid nominal size");
    return m;
}

// Bundle signatures cover this text, so changing its keys, order or spacing makes existing
// signatures fail.
std::string BundleManifest::serialize() const {
    std::ostringstream out;
    out << "document = " << documentClass << "\npackage = " << package << "\nedition = " << edition
        << "\nwidth = " << width << "\nheight = " << height << "\nabi = " << abi << "\n";
    return out.str();
}

} // namespace rt
