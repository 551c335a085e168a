// The desktop's expansion delivery: unpacks the zip archive named by the settings into the storage
// folder's "." + id folder. The archive is checked whole before anything is written: an entry that
// could land outside that folder (absolute, "..", backslash, control characters, a symlink or
// device entry) refuses the whole archive. Unpacking goes into a staging folder beside the target,
// a few megabytes per loop turn, and the staging folder replaces the target only when complete.
#pragma once

#include "runtime/services/ExpansionDelivery.h"

#include "runtime/core/Result.h"

#include <filesystem>
#include <memory>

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

    // Success for a safe relative path; otherwise why the name is refused ("holds a backslash").
    static Result<void> checkEntryName(const std::string& name);
    // The folder name inside storage for a request's "/." + id output folder.
    static Result<std::string> targetName(const std::string& outputFolder);

private:
    struct Job;
    // One loop turn of a delivery: the check on the first, then a chunk of unpacking per turn,
    // then the commit; any failure finishes the job.
    static void step(std::shared_ptr<Job> job);
    static Result<void> checkArchive(Job& job);
    static Result<bool> openNextEntry(Job& job);
    static Result<bool> unpackChunk(Job& job);
    static Result<std::string> commit(Job& job);
    static void finish(const std::shared_ptr<Job>& job, ExpansionResult result);

    std::filesystem::path m_archive;
    std::filesystem::path m_storage;
    std::size_t m_chunkBytes{4u << 20};
    std::uint64_t m_maxTotalBytes{16ull << 30};
};

} // namespace rt
