/*
 * Maps a file path to a weakly held picture and the file's modification time and size. A lookup
 * succeeds only while the picture is alive, has a width and both stamps match the disk. Otherwise
 * the entry is erased, and the caller has to decode and store again.
 */
#include "runtime/render/PictureCache.h"

#include <algorithm>
#include <system_error>

namespace rt {

namespace {

// The error_code overloads make a missing file return false instead of throwing.
bool stamp(const std::string& path, std::filesystem::file_time_type& modified, std::uintmax_t& size) {
    std::error_code error;
    modified = std::filesystem::last_write_time(path, error);
    if (error) return false;
    size = std::filesystem::file_size(path, error);
    return !error;
}

} // namespace

std::shared_ptr<BitmapData> PictureCache::find(const std::string& path) {
    auto it = m_entries.find(path);
    if (it == m_entries.end()) return nullptr;
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    auto picture = it->second.picture.lock();
    bool current = picture && picture->width() > 0 && stamp(path, modified, size) &&
                   modified == it->second.modified && size == it->second.size;
    if (current) return picture;
    m_entries.erase(it);
    return nullptr;
}

void PictureCache::store(const std::string& path, const std::shared_ptr<BitmapData>& picture) {
    Entry entry;
    if (!picture || picture->width() == 0 || !stamp(path, entry.modified, entry.size)) return;
    // Entries of released pictures go in a sweep each time the table has doubled, not on every store.
    if (m_entries.size() >= m_sweepAt) {
        std::erase_if(m_entries, [](const auto& e) { return e.second.picture.expired(); });
        // With 100 entries left the next sweep waits for 200; with 10 it waits for the minimum of
        // 64.
        m_sweepAt = std::max<std::size_t>(64, 2 * m_entries.size());
    }
    entry.picture = picture;
    m_entries[path] = std::move(entry);
}

} // namespace rt
