// "sampleData": a generated stream asking for its next block, or the microphone delivering one.
#pragma once

#include "runtime/core/Event.h"

#include <cstdint>
#include <vector>

namespace rt {

class SampleDataEvent : public Event {
public:
    SampleDataEvent(std::uint64_t position, std::vector<float>& data)
        : Event(SAMPLE_DATA), m_position(position), m_data(&data) {}

    // Frames (stream) or samples (microphone) delivered before this block.
    std::uint64_t position() const { return m_position; }
    // A stream's listener appends interleaved left/right floats; the microphone's block is mono.
    std::vector<float>& data() const { return *m_data; }

    static constexpr const char* SAMPLE_DATA = "sampleData";

private:
    std::uint64_t m_position{0};
    std::vector<float>* m_data{nullptr};
};

} // namespace rt
