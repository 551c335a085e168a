#include "runtime/assets/SvgPath.h"

#include <cctype>
#include <charconv>
#include <cmath>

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
    bool atNumber() {
        skipSeparators();
        if (m_i >= m_s.size()) return false;
        char c = m_s[m_i];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    char command() { return m_s[m_i++]; }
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
        if (text[0] == '+') text.erase(0, 1);
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && std::isfinite(out);
    }
    size_t position() const { return m_i; }

private:
    std::string_view m_s;
    size_t m_i{0};
};

// One quadratic per quarter of the cubic: close enough at drawing sizes.
void cubicAsQuadratics(Point p0, Point c1, Point c2, Point p3, std::vector<PathOp>& ops) {
    auto at = [&](double t) {
        double u = 1 - t;
        return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t);
    };
    auto tangent = [&](double t) {
        double u = 1 - t;
        return (c1 - p0) * (3 * u * u) + (c2 - c1) * (6 * u * t) + (p3 - c2) * (3 * t * t);
    };
    const int pieces = 4;
    for (int i = 0; i < pieces; ++i) {
        double t0 = double(i) / pieces, t1 = double(i + 1) / pieces, h = t1 - t0;
        Point a = at(t0), b = at(t1);
        // The control point where the end tangents of this stretch of the curve meet, averaged from both
        // ends.
        Point fromA = a + tangent(t0) * (h / 2), fromB = b - tangent(t1) * (h / 2);
        ops.push_back(gfx::CurveTo{(fromA + fromB) * 0.5, b});
    }
}

} // namespace

bool parseSvgPath(std::string_view data, std::vector<PathOp>& ops, std::string& error) {
    std::vector<PathOp> out;
    Reader r(data);
    Point current, start, lastControl;
    char previous = 0;
    char cmd = 0;
    auto fail = [&](const std::string& message) {
        error = message + " at character " + std::to_string(r.position());
        return false;
    };
    while (!r.atEnd()) {
        if (!r.atNumber()) {
            cmd = r.command();
        } else if (cmd == 0 || cmd == 'Z' || cmd == 'z') {
            return fail("path data must start with a command");
        } else if (cmd == 'M') {
            cmd = 'L'; // coordinates after a moveto are implicit linetos
        } else if (cmd == 'm') {
            cmd = 'l';
        }
        if (previous == 0 && cmd != 'M' && cmd != 'm') return fail("path data must start with a moveto");
        bool rel = std::islower(static_cast<unsigned char>(cmd));
        char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
        auto pt = [&](Point& p) {
            double x, y;
            if (!r.number(x) || !r.number(y)) return false;
            p = rel ? Point{current.x + x, current.y + y} : Point{x, y};
            return true;
        };
        auto reflected = [&](char a, char b) {
            char prevUp = static_cast<char>(std::toupper(static_cast<unsigned char>(previous)));
            return prevUp == a || prevUp == b ? current * 2 - lastControl : current;
        };
        switch (up) {
        case 'M': {
            Point p;
            if (!pt(p)) return fail("bad moveto");
            out.push_back(gfx::MoveTo{p});
            current = start = lastControl = p;
            break;
        }
        case 'L': {
            Point p;
            if (!pt(p)) return fail("bad lineto");
            out.push_back(gfx::LineTo{p});
            current = lastControl = p;
            break;
        }
        case 'H':
        case 'V': {
            double v;
            if (!r.number(v)) return fail("bad coordinate");
            Point p = current;
            (up == 'H' ? p.x : p.y) = v + (rel ? (up == 'H' ? current.x : current.y) : 0);
            out.push_back(gfx::LineTo{p});
            current = lastControl = p;
            break;
        }
        case 'Q':
        case 'T': {
            Point c, p;
            if (up == 'Q') {
                if (!pt(c)) return fail("bad curve");
            } else {
                c = reflected('Q', 'T');
            }
            if (!pt(p)) return fail("bad curve");
            out.push_back(gfx::CurveTo{c, p});
            lastControl = c;
            current = p;
            break;
        }
        case 'C':
        case 'S': {
            Point c1, c2, p;
            if (up == 'C') {
                if (!pt(c1)) return fail("bad curve");
            } else {
                c1 = reflected('C', 'S');
            }
            if (!pt(c2) || !pt(p)) return fail("bad curve");
            cubicAsQuadratics(current, c1, c2, p, out);
            lastControl = c2;
            current = p;
            break;
        }
        case 'Z':
            out.push_back(gfx::LineTo{start});
            current = lastControl = start;
            break;
        case 'A':
            return fail("arcs are not supported");
        default:
            return fail(std::string("unknown path command '") + cmd + "'");
        }
        previous = cmd;
    }
    ops.insert(ops.end(), out.begin(), out.end());
    return true;
}

} // namespace rt
