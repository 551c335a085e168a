// The clock of the games that run one: the panel part timerBar's text field txt shows the whole
// seconds left as minutes and seconds, white when set up and red from 5 s left.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class DisplayObjectContainer;
class TextField;
} // namespace rt

namespace qzGameKit {

constexpr std::uint32_t CLOCK_WHITE = 0xFFFFFF;
constexpr std::uint32_t CLOCK_RED = 0xFF0000;
constexpr int CLOCK_ALARM_SECONDS = 5;

// "MM:SS", two digits each (more for 100 minutes or more); below 0 shows "00:00".
std::string clockText(int seconds);
// Red for 5 s or less, else white.
std::uint32_t clockColour(int seconds);

class ClockDisplay {
public:
    // The field txt of the panel's timerBar; without one the clock shows nothing (a debug line).
    explicit ClockDisplay(const rt::DisplayObjectContainer* gamePanel);

    // The clock's start: the time in white.
    void setUp(int seconds);
    // A later time, red from 5 s left.
    void show(int seconds);

    const std::shared_ptr<rt::TextField>& field() const { return m_field; }

private:
    void write(int seconds, std::uint32_t colour);

    std::shared_ptr<rt::TextField> m_field;
};

} // namespace qzGameKit
