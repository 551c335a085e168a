// The clock display; see ClockDisplay.h.
#include "games/qzGameKit/ClockDisplay.h"

#include "runtime/core/Debug.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"

#include <algorithm>

namespace qzGameKit {

namespace {
// Pads but never cuts: 5 gives "05" and 120 stays "120".
std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }
} // namespace

std::string clockText(int seconds) {
    // Clamped before the split, since a negative remainder would put a minus sign in the text. For
    // 125 s the parts are 2 and 5, shown as "02:05".
    const int s = std::max(seconds, 0);
    return twoDigits(s / 60) + ":" + twoDigits(s % 60);
}

std::uint32_t clockColour(int seconds) { return seconds <= CLOCK_ALARM_SECONDS ? CLOCK_RED : CLOCK_WHITE; }

// A null panel or a missing bar leaves the field null, which write() tests, so the game runs on
// without a clock.
ClockDisplay::ClockDisplay(const rt::DisplayObjectContainer* gamePanel) {
    auto bar = gamePanel ? gamePanel->getChild<rt::DisplayObjectContainer>("timerBar") : nullptr;
    m_field = bar ? bar->getChild<rt::TextField>("txt") : nullptr;
    if (!m_field) rt::debug("game: no timerBar.txt for the clock");
}

void ClockDisplay::setUp(int seconds) { write(seconds, CLOCK_WHITE); }

void ClockDisplay::show(int seconds) { write(seconds, clockColour(seconds)); }

void ClockDisplay::write(int seconds, std::uint32_t colour) {
    if (!m_field) return;
    // Starts from the field's own default format and changes just the colour, so the font and size
    // stay.
    rt::TextFormat format = m_field->defaultTextFormat();
    format.color = colour;
    m_field->setDefaultTextFormat(format);
    m_field->setText(clockText(seconds));
    // Carries only a colour, to tint the text just set.
    rt::TextFormat coloured;
    coloured.color = colour;
    m_field->setTextFormat(coloured);
}

} // namespace qzGameKit
