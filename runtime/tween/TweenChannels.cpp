// Capture, interpolation and takeover of the values of one tween.
#include "runtime/tween/TweenChannels.h"

#include "runtime/core/Debug.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/tween/PropAccess.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// At the end, to is returned as it is, since from + (to - from) * e can miss it by rounding.
// Before that e is not limited, so an ease that goes outside 0..1 overshoots the range.
double lerp(double from, double to, double e, bool atEnd) { return atEnd ? to : from + (to - from) * e; }

// Blends red, green and blue separately, so that no channel carries into its neighbour. From
// 0x000000 to 0xFF0000 at e 0.5, red becomes 127.5, which rounds to 128 and gives 0x800000.
uint32_t lerpColor(uint32_t from, uint32_t to, double e, bool atEnd) {
    if (atEnd) return to;
    uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        double a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
        // An e outside 0..1 can push a channel below 0 or above 255. Without the clamp its extra
        // bits would spill into the other channels.
        auto c = static_cast<uint32_t>(std::clamp(std::lround(a + (b - a) * e), 0L, 255L));
        out |= c << shift;
    }
    return out;
}

// The pointer leads into the list itself, so it holds only until the list next grows or shrinks.
template <class F> F* findFilter(FilterList& list) {
    for (auto& f : list)
        if (auto* p = std::get_if<F>(&f)) return p;
    return nullptr;
}

// The first filter of kind F on the list, appended when the list has none.
template <class F> F& filterOf(FilterList& list, const F& fresh) {
    if (F* f = findFilter<F>(list)) return *f;
    list.push_back(fresh);
    // push_back may move the elements, so the reference is taken from the list afterwards. For the
    // same reason a reference from an earlier call must not be used after a call that may append.
    return std::get<F>(list.back());
}

// An unset value passes, because it means that the filter's own value is kept.
bool finite(const std::optional<double>& v) { return !v || std::isfinite(*v); }

} // namespace

// Sets only the end values. Whether an end value is present is also what marks its channel as
// animated, here and in the other methods.
TweenChannels::TweenChannels(const TweenVars& vars) {
    for (const auto& pv : vars.props()) {
        if (!std::isfinite(pv.value)) {
            debug("tween: end value is not a number; that property is left alone");
            continue;
        }
        // The 0 is a placeholder for the start value, which capture() fills in.
        m_props.push_back({pv.prop, 0, pv.value});
    }
    if (const auto& tint = vars.tint()) {
        double a = tint->amount;
        if (!std::isfinite(a)) {
            debug("tween: tint amount is not a number; using 0");
            a = 0;
        } else if (a < 0 || a > 1) {
            debug("tween: tint amount outside 0..1; clamped");
            a = std::clamp(a, 0.0, 1.0);
        }
        const uint32_t c = tint->color;
        // A tint occupies both colour channels. Colour 0xFF8000 with amount 0.5 gives multipliers
        // of 0.5 and offsets of 127.5, 64 and 0. Amount 0 gives multipliers 1 and offsets 0, which
        // animates back to the untinted colour.
        m_multipliersTo = Rgb{1 - a, 1 - a, 1 - a};
        m_offsetsTo = Rgb{a * ((c >> 16) & 0xFF), a * ((c >> 8) & 0xFF), a * (c & 0xFF)};
        if (vars.colorOffsets()) debug("tween: tint and colour offsets together; the tint's offsets win");
    } else if (const auto& off = vars.colorOffsets()) {
        if (std::isfinite(off->red) && std::isfinite(off->green) && std::isfinite(off->blue))
            m_offsetsTo = Rgb{off->red, off->green, off->blue};
        else
            debug("tween: colour offset is not a number; offsets are left alone");
    }
    if (const auto& cm = vars.colorMatrix()) {
        ColorMatrixFilter f;
        f.matrix = cm->matrix();
        m_matrixTo = f;
    }
    if (const auto& glow = vars.glow()) {
        // One bad field rejects the whole glow, not just that field.
        if (finite(glow->alpha) && finite(glow->blurX) && finite(glow->blurY) && finite(glow->strength))
            m_glowAsked = glow;
        else
            debug("tween: glow value is not a number; the glow is left alone");
    }
}

// Worked out afresh on each call, so channels removed by drop() no longer count. X with a tint
// gives 1 + 256 + 512 = 769.
uint32_t TweenChannels::mask() const {
    uint32_t m = 0;
    for (const auto& p : m_props)
        m |= bit(p.prop);
    if (m_multipliersTo) m |= ColorMultipliers;
    if (m_offsetsTo) m |= ColorOffsets;
    if (m_matrixTo) m |= ColorMatrix;
    if (m_glowAsked) m |= Glow;
    return m;
}

// Must run before the first render(), which otherwise interpolates from the placeholder start
// values.
void TweenChannels::capture(DisplayObject& target) {
    for (auto& p : m_props)
        p.from = getProp(target, p.prop);
    const ColorTransform& ct = target.colorTransform();
    m_multipliersFrom = {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier};
    m_offsetsFrom = {ct.redOffset, ct.greenOffset, ct.blueOffset};
    // Without a filter channel the target's filter list is not written at all.
    if (!m_matrixTo && !m_glowAsked) return;

    FilterList filters = target.filters();
    // The start is copied out by value before the glow below may append to the list.
    if (m_matrixTo) m_matrixFrom = filterOf(filters, ColorMatrixFilter{});
    if (m_glowAsked) {
        // A new glow starts invisible (alpha and blur 0) in the end colour.
        GlowFilter fresh;
        fresh.color = m_glowAsked->color.value_or(fresh.color);
        fresh.alpha = 0;
        fresh.blurX = fresh.blurY = 0;
        // The fresh glow counts only when the target has none; an existing glow starts from its
        // current values.
        GlowFilter& g = filterOf(filters, fresh);
        if (m_glowAsked->quality) g.quality = *m_glowAsked->quality;
        m_glowFrom = g;
        // The end begins as a copy of the start, so a field that was not asked for has equal ends
        // and stays constant. Asking only for alpha 1 on a target without a glow leaves both blurs
        // at 0.
        m_glowTo = g;
        m_glowTo.color = m_glowAsked->color.value_or(g.color);
        m_glowTo.alpha = m_glowAsked->alpha.value_or(g.alpha);
        m_glowTo.blurX = m_glowAsked->blurX.value_or(g.blurX);
        m_glowTo.blurY = m_glowAsked->blurY.value_or(g.blurY);
        m_glowTo.strength = m_glowAsked->strength.value_or(g.strength);
    }
    target.setFilters(std::move(filters));
}

void TweenChannels::render(DisplayObject& target, double e, bool atEnd) const {
    for (const auto& p : m_props)
        setProp(target, p.prop, lerp(p.from, p.to, e, atEnd));

    if (m_multipliersTo || m_offsetsTo) {
        // Starts from the transform the target has now and replaces only the animated parts, so
        // that alpha and channels held by another tween survive.
        ColorTransform ct = target.colorTransform();
        if (m_multipliersTo) {
            ct.redMultiplier = lerp(m_multipliersFrom[0], (*m_multipliersTo)[0], e, atEnd);
            ct.greenMultiplier = lerp(m_multipliersFrom[1], (*m_multipliersTo)[1], e, atEnd);
            ct.blueMultiplier = lerp(m_multipliersFrom[2], (*m_multipliersTo)[2], e, atEnd);
        }
        if (m_offsetsTo) {
            ct.redOffset = lerp(m_offsetsFrom[0], (*m_offsetsTo)[0], e, atEnd);
            ct.greenOffset = lerp(m_offsetsFrom[1], (*m_offsetsTo)[1], e, atEnd);
            ct.blueOffset = lerp(m_offsetsFrom[2], (*m_offsetsTo)[2], e, atEnd);
        }
        target.setColorTransform(ct);
    }

    if (!m_matrixTo && !m_glowAsked) return;
    FilterList filters = target.filters();
    if (m_matrixTo) {
        // Filters set elsewhere mid-tween may have dropped ours; the tween puts it back.
        ColorMatrixFilter& f = filterOf(filters, m_matrixFrom);
        // Each entry is computed from the captured start rather than from the filter's current
        // value, so rounding errors don't add up from tick to tick.
        for (std::size_t i = 0; i < f.matrix.size(); ++i)
            f.matrix[i] = lerp(m_matrixFrom.matrix[i], m_matrixTo->matrix[i], e, atEnd);
    }
    if (m_glowAsked) {
        GlowFilter& g = filterOf(filters, m_glowFrom);
        // Quality is not written here; a glow that has to be put back brings it along from
        // m_glowFrom.
        g.color = lerpColor(m_glowFrom.color, m_glowTo.color, e, atEnd);
        g.alpha = lerp(m_glowFrom.alpha, m_glowTo.alpha, e, atEnd);
        g.blurX = lerp(m_glowFrom.blurX, m_glowTo.blurX, e, atEnd);
        g.blurY = lerp(m_glowFrom.blurY, m_glowTo.blurY, e, atEnd);
        g.strength = lerp(m_glowFrom.strength, m_glowTo.strength, e, atEnd);
    }
    target.setFilters(std::move(filters));
}

// After drop() has taken the glow channel m_glowAsked is empty, so a tween that lost its glow does
// not remove the filter its successor is animating.
void TweenChannels::finish(DisplayObject& target) const {
    if (!m_glowAsked || !m_glowAsked->removeAtEnd) return;
    FilterList filters = target.filters();
    auto it = std::find_if(filters.begin(), filters.end(),
                           [](const Filter& f) { return std::holds_alternative<GlowFilter>(f); });
    if (it == filters.end()) return;
    filters.erase(it);
    target.setFilters(std::move(filters));
}

// Clearing the end value is enough to give up a channel, since mask(), render() and finish() test
// nothing else. Bits for channels not held have no effect.
void TweenChannels::drop(uint32_t channels) {
    std::erase_if(m_props, [channels](const PropTrack& p) { return (channels & bit(p.prop)) != 0; });
    if (channels & ColorMultipliers) m_multipliersTo.reset();
    if (channels & ColorOffsets) m_offsetsTo.reset();
    if (channels & ColorMatrix) m_matrixTo.reset();
    if (channels & Glow) m_glowAsked.reset();
}

} // namespace rt
