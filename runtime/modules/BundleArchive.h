// Reading a bundle's zip safely. open() checks the directory before any entry is inflated: the
// sizes it declares (each entry, and all of them together), the number of entries, the small
// entries' sizes and duplicate names. verify() checks the signature by hashing the entries as
// they are inflated, holding none of them; read() then takes the bundle into memory.
#pragma once

#include "runtime/core/Result.h"
#include "runtime/modules/Bundle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct zip; // libzip's zip_t

namespace rt {

constexpr std::uint64_t kMaxBundleBytes = 256ull << 20;  // all entries together, as declared
constexpr std::uint64_t kMaxManifestBytes = 64ull << 10; // manifest.ini, and the signature entry
constexpr std::size_t kMaxBundleEntries = 4096;

class BundleArchive {
public:
    // The bytes must outlive the archive.
    static Result<BundleArchive> open(const Bytes& bytes);

    // Whether the signature entry signs the other entries for this key.
    Result<void> verify(const Bytes& publicKey) const;
    Result<Bundle> read() const;

private:
    enum class Role { Manifest, Code, Signature, Asset };
    struct Entry {
        std::uint64_t index{0};
        std::string name;
        std::uint64_t size{0};
        Role role{Role::Asset};
    };
    Result<void> stream(const Entry& entry,
                        const std::function<void(const std::uint8_t*, std::size_t)>& sink) const;
    Result<Bytes> readEntry(const Entry& entry) const;
    Result<BundleManifest> manifest() const;
    const Entry* find(Role role) const;

    std::shared_ptr<::zip> m_zip;
    std::vector<Entry> m_entries; // the manifest, the code and the signature, then assets by name
};

} // namespace rt
