/*
 * Passes floats between two threads through a circular buffer without locks. push() alone moves
 * the head and pop() alone moves the tail; each may move fewer floats than asked.
 */
#include "runtime/sound/SampleRing.h"

#include <algorithm>

namespace rt {

// The extra slot stays empty, so that equal indexes mean empty and never full.
SampleRing::SampleRing(std::size_t capacity) : m_buffer(capacity + 1) {}

std::size_t SampleRing::push(const float* data, std::size_t count) {
    std::size_t head = m_head.load(std::memory_order_relaxed);
    std::size_t tail = m_tail.load(std::memory_order_acquire);
    std::size_t size = m_buffer.size();
    // With 5 slots, head 3 and tail 1, two floats are stored and (1 + 5 - 3 - 1) % 5 = 2 are free.
    std::size_t free = (tail + size - head - 1) % size;
    std::size_t n = std::min(count, free);
    for (std::size_t i = 0; i < n; ++i)
        m_buffer[(head + i) % size] = data[i];
    // The release store publishes the samples written above to the consumer's acquire load.
    m_head.store((head + n) % size, std::memory_order_release);
    return n;
}

std::size_t SampleRing::pop(float* data, std::size_t count) {
    std::size_t tail = m_tail.load(std::memory_order_relaxed);
    std::size_t head = m_head.load(std::memory_order_acquire);
    std::size_t size = m_buffer.size();
    std::size_t used = (head + size - tail) % size;
    std::size_t n = std::min(count, used);
    for (std::size_t i = 0; i < n; ++i)
        data[i] = m_buffer[(tail + i) % size];
    m_tail.store((tail + n) % size, std::memory_order_release);
    return n;
}

std::size_t SampleRing::size() const {
    std::size_t size = m_buffer.size();
    return (m_head.load(std::memory_order_acquire) + size - m_tail.load(std::memory_order_acquire)) % size;
}

} // namespace rt
