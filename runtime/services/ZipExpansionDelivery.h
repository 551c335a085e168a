// The desktop's expansion delivery: unpacks the zip archive named by the settings into the storage
// folder's "." + id folder. The archive is checked whole before anything is written: an entry that
// could land outside that folder (absolute, "..", backslash, control characters, a symlink or
// device entry) refuses the whole archive. Unpacking goes into a staging folder beside the target,
// a few megabytes per loop turn, and the staging folder replaces the target only when complete.
#pragma once

#include "runtime/services/ExpansionDelivery.h"

#include <filesystem>
#include <optional>

namespace rt {

class ZipExpansionDelivery : public ExpansionDelivery {
public:
    // An empty archive path means none is configured: every delivery fails.
    ZipExpansionDelivery(std::filesystem::path archive, std::filesystem::path storageFolder)
        : m_archive(std::move(archive)), m_storage(std::move(storageFolder)) {}

    void start(const ExpansionRequest& request, Completion done) override;

    // Bytes unpacked per loop turn (a turn yields 1 ms to frames and input between chunks).
    void setChunkBytes(std::size_t bytes) { m_chunkBytes = bytes ? bytes : 1; }
    // Refuse archives that unpack to more than this many bytes (a zip bomb fills no disk).
    void setMaxTotalBytes(std::uint64_t bytes) { m_maxTotalBytes = bytes; }

    // Why an entry name is refused, or none when it is a safe relative path.
    static std::optional<std::string> checkEntryName(const std::string& name);
    // The folder name inside storage for a request's "/." + id output folder, or none.
    static std::optional<std::string> targetName(const std::string& outputFolder);

private:
    struct Job;
    static void step(std::shared_ptr<Job> job);
    static void finish(const std::shared_ptr<Job>& job, ExpansionResult result);

    std::filesystem::path m_archive;
    std::filesystem::path m_storage;
    std::size_t m_chunkBytes{4u << 20};
    std::uint64_t m_maxTotalBytes{16ull << 30};
};

} // namespace rt
