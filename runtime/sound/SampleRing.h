// A lock-free ring of floats for one producer thread and one consumer thread (the main thread and a
// device callback).
#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace rt {

class SampleRing {
public:
    explicit SampleRing(std::size_t capacity);

    // Each side returns how many floats it moved.
    std::size_t push(const float* data, std::size_t count);
    std::size_t pop(float* data, std::size_t count);
    std::size_t size() const;
    std::size_t capacity() const { return m_buffer.size() - 1; }

private:
    std::vector<float> m_buffer;
    std::atomic<std::size_t> m_head{0}; // next write, owned by the producer
    std::atomic<std::size_t> m_tail{0}; // next read, owned by the consumer
};

} // namespace rt
