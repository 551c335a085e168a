// A KeyValueStore kept in one file, replaced atomically (temporary file, fsync, rename) on every
// change. Every access reads the file again, so several objects (and several processes) over the
// same file agree. Format: docs/services.md.
#pragma once

#include "runtime/services/KeyValueStore.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class FileKeyValueStore : public KeyValueStore {
public:
    explicit FileKeyValueStore(std::filesystem::path file) : m_file(std::move(file)) {}

    std::optional<std::string> get(const std::string& key) override;
    bool set(const std::string& key, const std::string& value) override;
    bool remove(const std::string& key) override;
    std::vector<std::string> keys() override;
    // Deletes the file; a file that cannot be deleted keeps its keys for every reader.
    bool clear() override;

    const std::filesystem::path& file() const { return m_file; }

    // The file format, exposed for tests. parse() returns none for a truncated or corrupt text.
    using Map = std::map<std::string, std::string>;
    static std::string serialize(const Map& values);
    static std::optional<Map> parse(const std::string& text);

private:
    void refresh();
    bool writeThrough();

    std::filesystem::path m_file;
    Map m_values;
    // The file's bytes when last read (none: absent); equal bytes are not parsed again, so a corrupt
    // file gives its debug line once. Reading is cheap: a store holds a handful of short keys.
    std::optional<std::string> m_loadedText;
    bool m_loaded{false};
};

class FileKeyValueStoreProvider : public KeyValueStoreProvider {
public:
    // Stores live in this folder (created when first written), one file per name.
    explicit FileKeyValueStoreProvider(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    std::shared_ptr<KeyValueStore> open(const std::string& name) override;

    // The file of a store: the name with every byte outside [A-Za-z0-9_-] as %XX, then ".kvs".
    std::filesystem::path fileFor(const std::string& name) const;
    const std::filesystem::path& folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

} // namespace rt
