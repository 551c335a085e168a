/*
 * Turns SVG path data into a list of drawing operations with absolute coordinates. Reader splits
 * the text into command letters and numbers; PathBuilder loops over them, picks the command and
 * lets one method per command read its arguments and append an operation. The current point,
 * subpath start and last control point carry over between commands and resolve relative and smooth
 * forms. The first error ends parsing and returns a message with the position instead of the
 * operations.
 */
#include "runtime/assets/SvgPath.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace rt {

namespace {

class Reader {
public:
    explicit Reader(std::string_view s) : m_s(s) {}

    void skipSeparators() {
        while (m_i < m_s.size() && (std::isspace(static_cast<unsigned char>(m_s[m_i])) || m_s[m_i] == ','))
            ++m_i;
    }
    bool atEnd() {
        skipSeparators();
        return m_i >= m_s.size();
    }
    // Looks at one character only, so a lone sign or dot counts as a number here and is refused
    // later by number().
    bool atNumber() {
        skipSeparators();
        if (m_i >= m_s.size()) return false;
        char c = m_s[m_i];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    // Reads without a bounds check, so it may be called only after atEnd() has answered false.
    char command() { return m_s[m_i++]; }
    // Takes the longest run that forms a number, so numbers need no separator: "10-5" reads as 10
    // and -5, and "1.5.5" as 1.5 and .5.
    bool number(double& out) {
        skipSeparators();
        size_t start = m_i;
        if (m_i < m_s.size() && (m_s[m_i] == '+' || m_s[m_i] == '-')) ++m_i;
        bool digits = false, dot = false;
        while (m_i < m_s.size()) {
            char c = m_s[m_i];
            if (std::isdigit(static_cast<unsigned char>(c))) {
                digits = true;
            } else if (c == '.' && !dot) {
                dot = true;
            } else {
                break;
            }
            ++m_i;
        }
        if (digits && m_i < m_s.size() && (m_s[m_i] == 'e' || m_s[m_i] == 'E')) {
            // An "e" without digits after it is not an exponent; the position goes back to it, so
            // it is read next as a command.
            size_t mark = m_i++;
            if (m_i < m_s.size() && (m_s[m_i] == '+' || m_s[m_i] == '-')) ++m_i;
            if (m_i < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[m_i])))
                while (m_i < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[m_i])))
                    ++m_i;
            else
                m_i = mark;
        }
        if (!digits) return false;
        std::string text(m_s.substr(start, m_i - start));
        // std::from_chars does not accept a leading plus, though path data may have one.
        if (text[0] == '+') text.erase(0, 1);
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        // A value out of range for a double, such as 1e999, fails here.
        return ec == std::errc() && std::isfinite(out);
    }
    size_t position() const { return m_i; }

private:
    std::string_view m_s;
    size_t m_i{0};
};

// The state between commands, and one reader per command. Each reader takes the command's arguments
// from the reader, appends its operations and answers whether the arguments were well formed.
class PathBuilder {
public:
    explicit PathBuilder(std::string_view data) : m_reader(data) {}

    // Empty data gives an empty list, not an error. The operations are moved out at the end, so a
    // builder serves a single run.
    Result<std::vector<PathOp>> run() {
        char cmd = 0;
        char previous = 0;
        while (!m_reader.atEnd()) {
            // A number in place of a letter repeats the last command, so "L 1 2 3 4" draws two
            // lines. Z takes no arguments and cannot be repeated this way.
            if (!m_reader.atNumber()) {
                cmd = m_reader.command();
            } else if (cmd == 0 || cmd == 'Z' || cmd == 'z') {
                return failure("path data must start with a command");
            } else if (cmd == 'M') {
                cmd = 'L'; // coordinates after a moveto are implicit linetos
            } else if (cmd == 'm') {
                cmd = 'l';
            }
            // previous is 0 only until the first command has been carried out.
            if (previous == 0 && cmd != 'M' && cmd != 'm')
                return failure("path data must start with a moveto");
            m_relative = std::islower(static_cast<unsigned char>(cmd));
            m_previous = static_cast<char>(std::toupper(static_cast<unsigned char>(previous)));
            std::string error =
                command(static_cast<char>(std::toupper(static_cast<unsigned char>(cmd))), cmd);
            if (!error.empty()) return failure(error);
            previous = cmd;
        }
        return std::move(m_out);
    }

private:
    // Empty when the command was read, else what was wrong with it.
    std::string command(char upper, char original) {
        switch (upper) {
        case 'M':
            return moveTo() ? "" : "bad moveto";
        case 'L':
            return lineTo() ? "" : "bad lineto";
        case 'H':
        case 'V':
            return axisLineTo(upper == 'H') ? "" : "bad coordinate";
        case 'Q':
        case 'T':
            return quadTo(upper == 'T') ? "" : "bad curve";
        case 'C':
        case 'S':
            return cubicTo(upper == 'S') ? "" : "bad curve";
        case 'Z':
            close();
            return "";
        case 'A':
            return "arcs are not supported";
        default:
            return std::string("unknown path command '") + original + "'";
        }
    }

    // Relative points are offsets from m_current, which the curve methods change only after
    // reading all their points. From (10, 10), "c 1 0 2 0 3 0" therefore gives (11, 10), (12, 10)
    // and (13, 10).
    bool point(Point& p) {
        double x, y;
        if (!m_reader.number(x) || !m_reader.number(y)) return false;
        p = m_relative ? Point{m_current.x + x, m_current.y + y} : Point{x, y};
        return true;
    }

    // The control point a smooth curve takes: the last one mirrored when the previous command was a
    // curve of the same kind, else the current point.
    Point reflected(char plain, char smooth) const {
        // With the current point at (10, 0) and the last control at (8, 4), the result is (12,
        // -4).
        return m_previous == plain || m_previous == smooth ? m_current * 2 - m_lastControl : m_current;
    }

    bool moveTo() {
        Point p;
        if (!point(p)) return false;
        m_out.push_back(gfx::MoveTo{p});
        // Remembers the start of the subpath, to which close() returns.
        m_current = m_start = m_lastControl = p;
        return true;
    }

    bool lineTo() {
        Point p;
        if (!point(p)) return false;
        m_out.push_back(gfx::LineTo{p});
        m_current = m_lastControl = p;
        return true;
    }

    bool axisLineTo(bool horizontal) {
        double v;
        if (!m_reader.number(v)) return false;
        // Starts from the current point so that the other coordinate is kept: "h 5" at (10, 10)
        // ends at (15, 10).
        Point p = m_current;
        if (horizontal)
            p.x = v + (m_relative ? m_current.x : 0);
        else
            p.y = v + (m_relative ? m_current.y : 0);
        m_out.push_back(gfx::LineTo{p});
        m_current = m_lastControl = p;
        return true;
    }

    bool quadTo(bool smooth) {
        Point c, p;
        if (smooth)
            c = reflected('Q', 'T');
        else if (!point(c))
            return false;
        if (!point(p)) return false;
        m_out.push_back(gfx::CurveTo{c, p});
        // Stored for a mirrored control too, so a run of T commands reflects each curve from the
        // one before.
        m_lastControl = c;
        m_current = p;
        return true;
    }

    bool cubicTo(bool smooth) {
        Point c1, c2, p;
        if (smooth)
            c1 = reflected('C', 'S');
        else if (!point(c1))
            return false;
        if (!point(c2) || !point(p)) return false;
        m_out.push_back(gfx::CubicTo{c1, c2, p});
        // Only the second control point matters to a following S, as it sets the direction at the
        // curve's end.
        m_lastControl = c2;
        m_current = p;
        return true;
    }

    void close() {
        m_out.push_back(gfx::Close{});
        // The next command starts from the subpath's start: after "m 10 10 l 5 0 z", "l 0 5" ends
        // at (10, 15).
        m_current = m_lastControl = m_start;
    }

    Error failure(const std::string& message) const {
        // The position is where reading stopped, counted from 0 and past any command letter: "M 0
        // 0 B" reports character 7.
        return fail(message + " at character " + std::to_string(m_reader.position()));
    }

    Reader m_reader;
    std::vector<PathOp> m_out;
    // Commands other than curves set m_lastControl to the current point, so no old control point
    // survives them.
    Point m_current, m_start, m_lastControl;
    char m_previous{0};
    bool m_relative{false};
};

} // namespace

Result<std::vector<PathOp>> parseSvgPath(std::string_view data) { return PathBuilder(data).run(); }

} // namespace rt
