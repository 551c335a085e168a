// A forgiving reader of the text field HTML subset: a format stack driven by tags.
#include "runtime/text/HtmlTextParser.h"

#include "runtime/core/Debug.h"
#include "runtime/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace rt {

namespace {

// Everything repaired in one text, reported as one debug line that lists the first few repairs.
class Repairs {
public:
    // `describe` gives the repair's words; it runs only for the repairs the line lists.
    template <class Describe> void note(Describe&& describe) {
        // The count goes up for each repair, listed or not, so report can tell how many were left
        // out.
        if (m_count++ < kListed) m_listed.push_back(describe());
    }
    // With six repairs the line lists four and ends in "and 2 more repairs"; with none, nothing is
    // written.
    void report() const {
        if (m_count == 0) return;
        std::string line = "TextField htmlText: ";
        for (std::size_t k = 0; k < m_listed.size(); ++k)
            line += (k ? "; " : "") + m_listed[k];
        if (m_count > kListed) line += "; and " + std::to_string(m_count - kListed) + " more repairs";
        debug(line);
    }

private:
    static constexpr std::size_t kListed = 4;
    std::vector<std::string> m_listed;
    std::size_t m_count{0};
};

std::string lower(std::string_view s) {
    std::string r(s);
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold in UTF-8 text.
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
    return r;
}

// Returns a view into the caller's buffer, so that buffer must outlive the result. Text of spaces
// alone gives an empty view.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Reads the number at the front and ignores what follows it, so "14px" gives 14. Text without a
// leading number gives nothing, as do infinities and NaN, including a value that overflows to
// infinity.
std::optional<double> parseNumber(std::string_view s) {
    s = trim(s);
    // strtod needs a terminating NUL, which a string_view does not promise.
    std::string text(s);
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Takes the name without its '&' and ';' and compares it case-sensitively. Numeric forms may be
// decimal or hexadecimal: "#65" and "#x41" both give 'A'.
std::optional<char32_t> namedEntity(std::string_view name) {
    static constexpr std::pair<std::string_view, char32_t> named[] = {
        {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'},
    };
    for (auto& [n, c] : named)
        if (n == name) return c;
    if (name.size() < 2 || name[0] != '#') return std::nullopt;
    bool hex = name[1] == 'x' || name[1] == 'X';
    std::string_view digits = name.substr(hex ? 2 : 1);
    uint32_t value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    // The digits must be used up entirely, so "#12a" is refused, and so is a number too large for
    // 32 bits.
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
    // Zero, surrogates and values past U+10FFFF are no characters that text can hold.
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return static_cast<char32_t>(value);
}

// Decodes entities in s (attribute values and text); unknown ones stay literal.
std::u32string decodeText(std::string_view s, Repairs& repairs) {
    // Enough for the longest decimal form, "&#1114111;", which has ten characters.
    constexpr std::size_t kLongestEntity = 10; // from '&' to ';'
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        size_t amp = s.find('&', i);
        std::string_view chunk =
            s.substr(i, amp == std::string_view::npos ? std::string_view::npos : amp - i);
        out += utf8ToUtf32(chunk);
        if (amp == std::string_view::npos) break;
        // Looked for only as far as the longest entity, so a text of lone '&' reads in linear time.
        size_t semi = s.substr(amp, kLongestEntity + 1).find(';');
        std::optional<char32_t> c;
        // semi counts from amp, so for "&lt;" it is 3 and the name has 2 characters. "&;" gives an
        // empty name, which is unknown.
        if (semi != std::string_view::npos) c = namedEntity(s.substr(amp + 1, semi - 1));
        if (c) {
            out.push_back(*c);
            i = amp + semi + 1;
        } else {
            if (semi != std::string_view::npos)
                repairs.note([&] {
                    return "unknown entity " + rt::quoted(s.substr(amp, semi + 1)) + " kept as text";
                });
            out.push_back(U'&');
            // Steps over the '&' alone, so the rest is read again: in "&foo&lt;" the first '&'
            // stays literal and "&lt;" still becomes '<'.
            i = amp + 1;
        }
    }
    // Line breaks in the source: "\r\n" and "\r" read as '\n'.
    return normaliseBreaks(out);
}

// A tag split into its parts but not yet interpreted. Values are decoded when attr asks for them,
// so a bad entity in an attribute nobody reads is not reported.
struct Tag {
    std::string name; // lower case
    bool closing{false};
    std::vector<std::pair<std::string, std::string>> attrs; // lower-case names, raw values

    std::optional<std::string> attr(std::string_view n, Repairs& repairs) const {
        // The first of several attributes with the same name wins.
        for (auto& [k, v] : attrs)
            if (k == n) return utf32ToUtf8(decodeText(v, repairs));
        return std::nullopt;
    }
};

// Takes what stands between '<' and '>'. A leading '/' marks a closing tag, and a trailing one is
// dropped, so "br/" reads as an opening "br". An attribute without '=' gets an empty value.
Tag readTag(std::string_view body) {
    Tag tag;
    body = trim(body);
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    if (!body.empty() && body.back() == '/') body.remove_suffix(1);
    size_t i = 0;
    while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])))
        ++i;
    tag.name = lower(body.substr(0, i));
    while (i < body.size()) {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i])))
            ++i;
        size_t nameStart = i;
        // May stop at once on a '=' without a name; the branch below then steps over it, so the
        // loop still advances.
        while (i < body.size() && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i])))
            ++i;
        std::string name = lower(body.substr(nameStart, i - nameStart));
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i])))
            ++i;
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i])))
                ++i;
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                char quote = body[i++];
                size_t close = body.find(quote, i);
                // A quote that is never closed takes the rest of the tag as its value.
                if (close == std::string_view::npos) close = body.size();
                value = body.substr(i, close - i);
                i = std::min(close + 1, body.size());
            } else {
                size_t start = i;
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])))
                    ++i;
                value = body.substr(start, i - start);
            }
        }
        // The name is empty after trailing spaces, as in "br /" once its slash is gone, and for a
        // value without a name; both are dropped.
        if (!name.empty()) tag.attrs.emplace_back(std::move(name), std::move(value));
    }
    return tag;
}

std::optional<TextFormatAlign> parseAlign(std::string_view v) {
    std::string a = lower(trim(v));
    if (a == "left") return TextFormatAlign::Left;
    if (a == "center") return TextFormatAlign::Center;
    if (a == "right") return TextFormatAlign::Right;
    if (a == "justify") return TextFormatAlign::Justify;
    return std::nullopt;
}

// The tags that set formats, in the order of Reader::m_open.
constexpr std::string_view kFormatTags[] = {"b", "i", "u", "p", "font", "span", "textformat"};

// The result also indexes m_open and m_ignored in Reader. "br" is not in the table, because it
// opens nothing that needs closing.
std::optional<std::size_t> formatTagIndex(std::string_view name) {
    for (std::size_t k = 0; k < std::size(kFormatTags); ++k)
        if (kFormatTags[k] == name) return k;
    return std::nullopt;
}

// Builds the text from alternating calls of text and tag, with finish last. Each stack frame holds
// a complete format, the parent's with the tag's own properties merged in, so closing a tag only
// needs to pop. The base frame stays at the bottom: m_open does not count it, and close pops only
// when m_open shows a frame to find.
class Reader {
public:
    Reader(const TextFormat& base, Repairs& repairs) : m_repairs(repairs) { m_stack.push_back({0, base}); }

    void text(std::u32string_view t) {
        if (t.empty()) return;
        // A paragraph break is written only once text follows it, and before that text.
        flushBreak();
        m_out.append(t, current());
    }

    void tag(const Tag& tag) {
        if (tag.name.empty()) return;
        // Comes before the other tests so that a closing tag is never taken for an opening one,
        // "</br>" included.
        if (tag.closing) return close(tag.name);
        if (tag.name == "br") {
            // Goes through text so that a break still pending is written before this one.
            text(U"\n");
            return;
        }
        std::optional<std::size_t> kind = formatTagIndex(tag.name);
        if (!kind) {
            m_repairs.note([&] { return "unknown tag " + rt::quoted("<" + tag.name + ">") + " ignored"; });
            return;
        }
        TextFormat f;
        if (tag.name == "b") {
            f.bold = true;
        } else if (tag.name == "i") {
            f.italic = true;
        } else if (tag.name == "u") {
            f.underline = true;
        } else if (tag.name == "p") {
            // Text that already ends in '\n' needs no further break, so "a<br><p>b" gives "a\nb",
            // just as "a<p>b" does. A break left pending by an earlier "</p>" stays pending.
            if (!m_out.empty() && m_out.chars().back() != U'\n') m_pendingBreak = true;
            if (auto a = tag.attr("align", m_repairs)) {
                f.align = parseAlign(*a);
                if (!f.align) m_repairs.note([&] { return "unknown align " + rt::quoted(*a) + " ignored"; });
            }
        } else if (tag.name == "font") {
            fontAttributes(tag, f);
        } else if (tag.name == "span") {
            if (auto style = tag.attr("style", m_repairs)) styleAttributes(*style, f);
        } else if (tag.name == "textformat") {
            if (auto v = tag.attr("leading", m_repairs)) number(*v, "leading", f.leading);
        }
        // The stack includes the base frame, so exactly 256 open tags fit and the next one is
        // ignored.
        if (m_stack.size() > kMaxDepth) {
            // Its closing tag is matched against this count before the stack.
            ++m_ignored[*kind];
            if (!m_reportedDepth)
                m_repairs.note(
                    [&] { return "tags nested deeper than " + std::to_string(kMaxDepth) + " ignored"; });
            // The depth is reported once per text, however many tags are too deep.
            m_reportedDepth = true;
            return;
        }
        // Properties the tag leaves unset, bad values among them, keep what the enclosing format
        // says.
        TextFormat next = current();
        next.merge(f);
        m_stack.push_back({*kind, next});
        ++m_open[*kind];
    }

    // Moves the text out, so it may be called once. A break still pending is dropped, which is why
    // "<p>a</p>" gives "a" without a final '\n'.
    FormattedText finish() { return std::move(m_out); }

private:
    static constexpr std::size_t kMaxDepth = 256;

    struct Frame {
        std::size_t kind; // index into kFormatTags; the base frame's is never looked at
        TextFormat format;
    };

    const TextFormat& current() const { return m_stack.back().format; }

    void flushBreak() {
        if (!m_pendingBreak) return;
        m_pendingBreak = false;
        // The break belongs to the paragraph it ends, so it takes the format of the character
        // before it; at the start of the text there is none and the current format serves.
        m_out.append(U"\n", m_out.empty() ? current() : m_out.formatAt(m_out.length() - 1));
    }

    void close(const std::string& name) {
        // Closing an unknown tag was already reported at its opening.
        std::optional<std::size_t> kind = formatTagIndex(name);
        if (!kind) return;
        // Ignored tags were opened deeper than the frames on the stack, so closing tags are
        // counted against them first.
        if (m_ignored[*kind] > 0) {
            --m_ignored[*kind];
            return;
        }
        // The open counts make a stray closing tag cost nothing; a matched one pops what it closes.
        if (m_open[*kind] == 0) {
            m_repairs.note([&] { return "stray " + rt::quoted("</" + name + ">") + " ignored"; });
            return;
        }
        // Tags opened inside the one being closed go with it: in "<b><i>x</b>" both frames are
        // popped, and a later "</i>" is stray. The count checked above guarantees that a matching
        // frame is found before the base.
        while (true) {
            std::size_t popped = m_stack.back().kind;
            m_stack.pop_back();
            --m_open[popped];
            if (popped == *kind) break;
        }
        if (name == "p") {
            // An empty paragraph still ends the one before it.
            if (m_pendingBreak) flushBreak();
            m_pendingBreak = true;
        }
    }

    // On a bad value `to` is left untouched, so the property stays inherited.
    void number(const std::string& v, const char* what, std::optional<double>& to) {
        if (auto n = parseNumber(v))
            to = *n;
        else
            m_repairs.note([&] { return std::string("bad ") + what + " " + rt::quoted(v) + " ignored"; });
    }

    void fontAttributes(const Tag& tag, TextFormat& f) {
        if (auto face = tag.attr("face", m_repairs)) f.font = std::string(trim(*face));
        if (auto size = tag.attr("size", m_repairs)) {
            std::string_view s = trim(*size);
            // A sign makes the size relative to the enclosing format: inside size 12, "+2" gives
            // 14 and "-3" gives 9. The sign is read as part of the number, so adding covers both
            // cases.
            bool relative = !s.empty() && (s[0] == '+' || s[0] == '-');
            if (auto n = parseNumber(s)) {
                double v = relative ? current().size.value_or(12) + *n : *n;
                // Zero and negative sizes are refused, including those a relative size arrives at.
                if (v > 0)
                    f.size = v;
                else
                    m_repairs.note([&] { return "font size " + rt::quoted(*size) + " ignored"; });
            } else {
                m_repairs.note([&] { return "bad font size " + rt::quoted(*size) + " ignored"; });
            }
        }
        if (auto color = tag.attr("color", m_repairs)) {
            f.color = parseHtmlColor(*color);
            if (!f.color) m_repairs.note([&] { return "bad color " + rt::quoted(*color) + " ignored"; });
        }
        if (auto spacing = tag.attr("letterspacing", m_repairs))
            number(*spacing, "letterspacing", f.letterSpacing);
    }

    // Splits the style at ';' and each declaration at its first ':'. Pieces without a colon and
    // unknown properties are skipped without a repair, and a repeated property overrides the
    // earlier one. "color:#F00; font-size:14px" sets the color 0xFF0000 and the size 14.
    void styleAttributes(std::string_view style, TextFormat& f) {
        while (!style.empty()) {
            size_t semi = style.find(';');
            std::string_view decl = style.substr(0, semi);
            style = semi == std::string_view::npos ? std::string_view() : style.substr(semi + 1);
            size_t colon = decl.find(':');
            if (colon == std::string_view::npos) continue;
            std::string prop = lower(trim(decl.substr(0, colon)));
            std::string value(trim(decl.substr(colon + 1)));
            std::string lv = lower(value);
            if (prop == "color") {
                f.color = parseHtmlColor(value);
                if (!f.color) m_repairs.note([&] { return "bad color " + rt::quoted(value) + " ignored"; });
            } else if (prop == "font-size") {
                auto n = parseNumber(value);
                if (n && *n > 0)
                    f.size = *n;
                else
                    m_repairs.note([&] { return "bad font-size " + rt::quoted(value) + " ignored"; });
            } else if (prop == "font-family") {
                // Quotes go wherever they stand, so a list such as "'Noto Sans', serif" becomes
                // "Noto Sans, serif".
                value.erase(
                    std::remove_if(value.begin(), value.end(), [](char c) { return c == '"' || c == '\''; }),
                    value.end());
                f.font = value;
            } else if (prop == "font-weight") {
                auto n = parseNumber(value);
                // Weights from 600 up count as bold. Any other value sets bold to false rather
                // than leaving it unset, so "400" turns off an enclosing <b>.
                f.bold = lv == "bold" || (n && *n >= 600);
            } else if (prop == "font-style") {
                f.italic = lv == "italic" || lv == "oblique";
            } else if (prop == "text-decoration") {
                f.underline = lv == "underline";
            }
        }
    }

    Repairs& m_repairs;
    // Never empty: the base frame is pushed on construction and stays.
    std::vector<Frame> m_stack;
    std::array<std::size_t, std::size(kFormatTags)> m_open{};    // frames of each tag on the stack
    std::array<std::size_t, std::size(kFormatTags)> m_ignored{}; // opened past kMaxDepth, not yet closed
    FormattedText m_out;
    // A paragraph break that is due but not yet written; flushBreak writes it.
    bool m_pendingBreak{false};
    bool m_reportedDepth{false};
};

} // namespace

// One of the prefixes is required, and all that follows must be hexadecimal digits, three or six
// of them.
std::optional<uint32_t> parseHtmlColor(std::string_view value) {
    std::string_view v = trim(value);
    if (v.starts_with("#"))
        v.remove_prefix(1);
    else if (v.starts_with("0x") || v.starts_with("0X"))
        v.remove_prefix(2);
    else
        return std::nullopt;
    uint32_t rgb = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), rgb, 16);
    if (ec != std::errc() || ptr != v.data() + v.size()) return std::nullopt;
    // Each digit is doubled, as multiplying by 0x11 does: "#F80" gives 0xFF8800.
    if (v.size() == 3)
        return ((rgb >> 8) & 0xF) * 0x110000 + ((rgb >> 4) & 0xF) * 0x1100 + (rgb & 0xF) * 0x11;
    if (v.size() == 6) return rgb;
    return std::nullopt;
}

// Alternates between collecting decoded text in run and handing it to the reader when a real tag
// arrives. Tags still open at the end need no closing, since the format is stored with each
// character.
FormattedText parseHtmlText(std::string_view html, const TextFormat& base) {
    Repairs repairs;
    Reader reader(base, repairs);
    // Text up to the next tag, in one piece however many '<' of it are no tags.
    std::u32string run;
    // Keeps a text with many lone '<' to a single repair.
    bool unfinishedTag = false;
    // The first '>' after the last '<' looked at: found once per stretch of text, so a text of many
    // '<' without '>' reads in linear time.
    size_t nextGt = 0;
    size_t i = 0;
    while (i < html.size()) {
        size_t lt = html.find('<', i);
        run += decodeText(html.substr(i, lt == std::string_view::npos ? std::string_view::npos : lt - i),
                          repairs);
        if (lt == std::string_view::npos) break;
        // A comment is dropped without ending the run, so the text on both sides stays in one
        // piece. Without "-->" it reaches to the end of the input.
        if (html.substr(lt).starts_with("<!--")) {
            size_t end = html.find("-->", lt + 4);
            i = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        // Searches again only once the '>' found before lies behind this '<'.
        if (nextGt != std::string_view::npos && nextGt <= lt) nextGt = html.find('>', lt + 1);
        size_t gt = nextGt;
        if (gt == std::string_view::npos ||
            html.substr(lt + 1, gt - lt - 1).find('<') != std::string_view::npos) {
            // No tag here: the '<' is text.
            if (!unfinishedTag) repairs.note([&] { return std::string("unfinished tag kept as text"); });
            unfinishedTag = true;
            // Another '<' before the '>' shows that this one opened no tag: in "a < b <i>" the
            // first is text and the second starts the tag.
            run += U'<';
            i = lt + 1;
            continue;
        }
        std::string_view body = html.substr(lt + 1, gt - lt - 1);
        i = gt + 1;
        if (!body.empty() && (body[0] == '!' || body[0] == '?')) continue; // declarations, instructions
        // The text goes first, since it belongs to the format in force before this tag.
        reader.text(run);
        run.clear();
        reader.tag(readTag(body));
    }
    // Hands over what follows the last tag; with nothing left it does nothing.
    reader.text(run);
    repairs.report();
    return reader.finish();
}

} // namespace rt
