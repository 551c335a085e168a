// Folders on the local file system. fromEnvironment() follows the XDG base and user directories;
// underRoot() puts all three folders under one root, which is what tests use.
#pragma once

#include "runtime/services/Folders.h"

#include <functional>
#include <map>

namespace rt {

class LocalFolders : public Folders {
public:
    LocalFolders(std::filesystem::path application, std::filesystem::path storage,
                 std::filesystem::path documents);

    // storage: $XDG_DATA_HOME/kestrova, else ~/.local/share/kestrova; documents: XDG_DOCUMENTS_DIR
    // from $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs), else ~/Documents.
    // The environment is read through getenv unless a lookup is given (tests).
    using EnvLookup = std::function<std::optional<std::string>(const std::string&)>;
    static LocalFolders fromEnvironment(const std::filesystem::path& application, EnvLookup env = {});
    // application = root/application, storage = root/storage, documents = root/documents.
    static LocalFolders underRoot(const std::filesystem::path& root);

    std::filesystem::path applicationFolder() const override { return m_application; }
    std::filesystem::path storageFolder() const override { return m_storage; }
    std::filesystem::path documentsFolder() const override { return m_documents; }

    bool copy(const std::filesystem::path& from, const std::filesystem::path& to) override;
    std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& file) override;
    void setDoNotBackUp(const std::filesystem::path& path, bool doNotBackUp) override;
    std::string nativePath(const std::filesystem::path& path) const override;

    // XDG_DOCUMENTS_DIR from a user-dirs.dirs text ("$HOME/..." or an absolute path), if any.
    static std::optional<std::filesystem::path> documentsFromUserDirs(const std::string& text,
                                                                      const std::filesystem::path& home);

    // Paths given to setDoNotBackUp, for tests (the flag has no effect on a desktop).
    const std::map<std::string, bool>& doNotBackUpFlags() const { return m_flags; }

private:
    std::filesystem::path m_application;
    std::filesystem::path m_storage;
    std::filesystem::path m_documents;
    std::map<std::string, bool> m_flags;
};

} // namespace rt
