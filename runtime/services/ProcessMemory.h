// The memory the process uses, for the memory figures of docs/performance.md and debug output.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rt {

class ProcessMemory {
public:
    virtual ~ProcessMemory() = default;
    // Resident bytes, or none when the system does not say.
    virtual std::optional<std::uint64_t> bytesInUse() const = 0;
};

// Linux: the resident-set field of /proc/self/statm times the page size.
class ProcStatmMemory : public ProcessMemory {
public:
    explicit ProcStatmMemory(std::string statmPath = "/proc/self/statm") : m_path(std::move(statmPath)) {}
    std::optional<std::uint64_t> bytesInUse() const override;
    // The resident bytes from a statm text ("size resident shared ..."), or none.
    static std::optional<std::uint64_t> parseStatm(const std::string& text, std::uint64_t pageSize);

private:
    std::string m_path;
};

class FixedProcessMemory : public ProcessMemory {
public:
    explicit FixedProcessMemory(std::optional<std::uint64_t> bytes = 64u << 20) : m_bytes(bytes) {}
    std::optional<std::uint64_t> bytesInUse() const override { return m_bytes; }
    void set(std::optional<std::uint64_t> bytes) { m_bytes = bytes; }

private:
    std::optional<std::uint64_t> m_bytes;
};

} // namespace rt
