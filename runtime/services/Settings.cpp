// settings.ini reading; see Settings.h.
#include "runtime/services/Settings.h"

#include "runtime/core/Debug.h"
#include "runtime/core/FileRead.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace rt {

namespace {

// Builds a usable Settings value from settings.ini whatever the file holds. load reads the text
// under a size cap and falls back to defaults when it can't; parse starts from the same defaults
// and overwrites one field per recognised line, so a bad line costs only its own key. Problems go
// to the debug log with their line number and are not returned to the caller. The small helpers
// decide what counts as a valid key, address or path, and publisherKeyBytes turns the accepted hex
// text into bytes on demand.
std::string trim(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// The -1 for a non-hex character is what isPublisherKey tests for; publisherKeyBytes multiplies
// the result without looking, so it must run that check first.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isPublisherKey(const std::string& text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (hexValue(c) < 0) return false;
    return true;
}

// An absolute http address with a host: "http://" then at least one character before any "/".
bool isHttpAddress(const std::string& text) {
    if (!text.starts_with("http://")) return false;
    std::string_view rest = std::string_view(text).substr(7);
    auto slash = rest.find('/');
    std::string_view host = rest.substr(0, slash);
    if (host.empty()) return false;
    // The unsigned type matters: as negative chars, UTF-8 bytes from 0x80 up would count as <=
    // 0x20 and be refused.
    for (unsigned char c : text)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

fs::path fromApplication(const fs::path& applicationFolder, const std::string& value) {
    fs::path path(value);
    return path.is_absolute() ? path : applicationFolder / path;
}

} // namespace

Settings Settings::defaults(const fs::path& applicationFolder) {
    Settings settings;
    settings.agreementBase = applicationFolder / "html5games";
    return settings;
}

std::optional<std::array<std::uint8_t, 32>> Settings::publisherKeyBytes() const {
    // The field is public and can be set without parse, so the text is checked again before it is
    // indexed up to position 63.
    if (!isPublisherKey(publisherKey)) return std::nullopt;
    std::array<std::uint8_t, 32> bytes{};
    // Two digits make one byte, high digit first: "a3" gives 10 * 16 + 3 = 163.
    for (std::size_t i = 0; i < 32; ++i)
        bytes[i] =
            static_cast<std::uint8_t>(hexValue(publisherKey[2 * i]) * 16 + hexValue(publisherKey[2 * i + 1]));
    return bytes;
}

Settings Settings::load(const fs::path& applicationFolder) {
    fs::path file = applicationFolder / FILE_NAME;
    auto text = readTextFileCapped(file, kMaxSettingsBytes);
    if (!text) {
        debug("settings: " + rt::quoted(file.string()) + " cannot be read, using defaults (" + text.error() +
              ")");
        return defaults(applicationFolder);
    }
    return parse(*text, applicationFolder, file.string());
}

Settings Settings::parse(const std::string& text, const fs::path& applicationFolder,
                         const std::string& where) {
    Settings settings = defaults(applicationFolder);
    std::string_view body(text);
    // trim doesn't remove these bytes, so they would otherwise become part of the first key and
    // make it unknown.
    if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3); // a byte-order mark from some editors
    std::istringstream in{std::string(body)};
    std::string line;
    // Counted for skipped lines too, so a debug line names the real line in the file.
    int number = 0;
    std::set<std::string> seen;
    auto bad = [&](const std::string& what) {
        debug("settings: " + where + ":" + std::to_string(number) + ": " + what);
    };

    // getline leaves the "\r" of a Windows line ending in place; trim removes it.
    while (std::getline(in, line)) {
        ++number;
        std::string content = trim(line);
        if (content.empty() || content[0] == '#' || content[0] == ';') continue;
        if (content.front() == '[') continue; // sections carry no meaning here
        auto equals = content.find('=');
        if (equals == std::string::npos) {
            bad("not a key = value line, ignored");
            continue;
        }
        std::string key = trim(std::string_view(content).substr(0, equals));
        std::string value = trim(std::string_view(content).substr(equals + 1));
        // The size test stops a lone quote from serving as both ends. The inner text is not
        // trimmed again, so quotes preserve outer spaces.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // This holds even when the later value is bad: "frame_rate = 60" followed by "frame_rate =
        // abc" ends at 30, because each branch writes the default on failure.
        if (!seen.insert(key).second) bad("key " + rt::quoted(key) + " given again; the later value wins");

        if (key == "accept_sentinel" || key == "back_sentinel") {
            std::string& field = key == "accept_sentinel" ? settings.acceptSentinel : settings.backSentinel;
            const char* fallback = key == "accept_sentinel" ? DEFAULT_ACCEPT_SENTINEL : DEFAULT_BACK_SENTINEL;
            if (isHttpAddress(value)) {
                field = value;
            } else {
                bad(key + " " + rt::quoted(value) + " is not an http:// address with a host; using " +
                    fallback);
                field = fallback;
            }
        } else if (key == "agreement_base") {
            if (value.empty()) {
                bad("agreement_base is empty; using the default");
                settings.agreementBase = applicationFolder / "html5games";
            } else {
                settings.agreementBase = fromApplication(applicationFolder, value);
            }
        } else if (key == "expansion_archive") {
            settings.expansionArchive =
                value.empty() ? fs::path() : fromApplication(applicationFolder, value);
        } else if (key == "publisher_key") {
            if (value.empty() || isPublisherKey(value)) {
                settings.publisherKey = value;
            } else {
                bad("publisher_key is not 64 hex digits; no outside bundle will verify");
                settings.publisherKey.clear();
            }
        } else if (key == "frame_rate") {
            double rate = 0;
            // from_chars ignores the locale and stops at the first character it can't use. "30fps"
            // parses as 30 with end at "f", so end must reach the end of the value. It also
            // accepts "inf" and "nan", which isfinite rejects.
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), rate);
            bool ok = ec == std::errc() && end == value.data() + value.size() && std::isfinite(rate) &&
                      rate > 0 && rate <= MAX_FRAME_RATE;
            if (ok) {
                settings.frameRate = rate;
            } else {
                bad("frame_rate \"" + value + "\" is not a number in (0, 240]; using 30");
                settings.frameRate = DEFAULT_FRAME_RATE;
            }
        } else {
            bad("unknown key " + key + ", ignored");
        }
    }
    return settings;
}

} // namespace rt
