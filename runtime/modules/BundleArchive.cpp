/*
 * Checks a zip's directory before unpacking anything, then reads or verifies its entries one at a
 * time. open settles the limits, gives each entry its role and sorts them, and later methods rely
 * on that: manifest needs its entry to exist, verify needs the digest order, readEntry reserves by
 * the checked size. Entry contents pass through stream, which holds each entry to its declared
 * size. verify hashes blocks as they arrive, while read loads whole entries into a Bundle and does
 * not check the signature.
 */
#include "runtime/modules/BundleArchive.h"

#include "runtime/modules/BundleDigest.h"

#include <sodium.h>
#include <zip.h>

#include <algorithm>
#include <set>
#include <string_view>

namespace rt {

namespace {

constexpr std::string_view kManifest = "manifest.ini";
constexpr std::string_view kCode = "module.so";
constexpr std::string_view kSignature = "signature";
constexpr std::string_view kAssetPrefix = "assets/";

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

Result<BundleArchive> BundleArchive::open(const Bytes& bytes) {
    zip_error_t zerr;
    zip_error_init(&zerr);
    // The source points into bytes without copying, so bytes must outlive the archive.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr);
    if (!src) return fail("cannot read bundle bytes");
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (!z) {
        // A failed open leaves src with the caller; after a successful one the archive owns it and
        // zip_discard frees both. The message is copied before zip_error_fini releases it.
        zip_source_free(src);
        std::string why = zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return fail("not a bundle: " + why);
    }
    BundleArchive archive;
    archive.m_zip.reset(z, [](zip_t* open) { zip_discard(open); });

    zip_int64_t count = zip_get_num_entries(z, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > kMaxBundleEntries)
        return fail("bundle has more than " + std::to_string(kMaxBundleEntries) + " entries");
    std::set<std::string> names;
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE))
            return fail("unreadable bundle entry");
        std::string name = st.name;
        // Directory entries hold no data. They still count toward the entry limit above.
        if (!name.empty() && name.back() == '/') continue;
        // Names that are skipped further down count here and in the total as well.
        if (!names.insert(name).second) return fail("bundle entry " + name + " appears twice");
        // The sizes the directory declares are checked before anything is inflated; reading an
        // entry then stops at its declared size.
        total += st.size;
        // st.size is tested by itself because the sum can wrap: a total of 100 plus a size of 2^64
        // - 50 gives 50, which would pass the second test.
        if (st.size > kMaxBundleBytes || total > kMaxBundleBytes)
            return fail("bundle unpacks to more than the limit of " + std::to_string(kMaxBundleBytes) +
                        " bytes");
        Entry entry{static_cast<std::uint64_t>(i), name, st.size, Role::Asset};
        if (name == kManifest) {
            if (st.size > kMaxManifestBytes) return fail("bundle manifest is larger than its limit");
            entry.role = Role::Manifest;
        } else if (name == kCode) {
            entry.role = Role::Code;
        } else if (name == kSignature) {
            if (st.size > kMaxManifestBytes) return fail("bundle signature is larger than its limit");
            entry.role = Role::Signature;
        } else if (name.size() <= kAssetPrefix.size() || !name.starts_with(kAssetPrefix)) {
            continue; // not part of a bundle: neither read nor signed
        }
        archive.m_entries.push_back(std::move(entry));
    }
    if (!archive.find(Role::Manifest) || !archive.find(Role::Code))
        return fail("bundle lacks its manifest or code");
    // Digest order: manifest, code, then the assets by name (the signature is not part of it).
    std::stable_sort(archive.m_entries.begin(), archive.m_entries.end(), [](const Entry& a, const Entry& b) {
        // Must match the order in Bundle::signedDigest, where a map sorts the assets; their shared
        // prefix does not change that order.
        if (a.role != b.role) return a.role < b.role;
        return a.name < b.name;
    });
    return archive;
}

const BundleArchive::Entry* BundleArchive::find(Role role) const {
    auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [role](const Entry& e) { return e.role == role; });
    return it == m_entries.end() ? nullptr : &*it;
}

// The sink gets blocks before the entry is known to be whole, so a caller must drop what it
// gathered when this fails.
Result<void> BundleArchive::stream(const Entry& entry,
                                   const std::function<void(const std::uint8_t*, std::size_t)>& sink) const {
    zip_file_t* f = zip_fopen_index(m_zip.get(), entry.index, 0);
    if (!f) return fail("truncated bundle entry " + entry.name);
    std::uint8_t block[65536];
    std::uint64_t got = 0;
    for (;;) {
        // Asks for one byte more than is left, so that extra data shows up: with 10 bytes declared
        // it asks for 11, and getting 11 is an error. After exactly 10 it asks for 1 and expects
        // the end.
        auto want = static_cast<zip_uint64_t>(std::min<std::uint64_t>(sizeof block, entry.size - got + 1));
        zip_int64_t n = want ? zip_fread(f, block, want) : 0;
        if (n < 0) {
            zip_fclose(f);
            return fail("truncated bundle entry " + entry.name);
        }
        if (n == 0) break;
        got += static_cast<std::uint64_t>(n);
        if (got > entry.size) {
            zip_fclose(f);
            return fail("bundle entry " + entry.name + " is longer than it says");
        }
        sink(block, static_cast<std::size_t>(n));
    }
    zip_fclose(f);
    // Data that ends early is an error too; the loop itself only catches too much.
    if (got != entry.size) return fail("truncated bundle entry " + entry.name);
    return {};
}

Result<Bytes> BundleArchive::readEntry(const Entry& entry) const {
    Bytes data;
    data.reserve(static_cast<std::size_t>(entry.size));
    auto r = stream(entry, [&](const std::uint8_t* p, std::size_t n) { data.insert(data.end(), p, p + n); });
    if (!r) return fail(r.error());
    return data;
}

Result<BundleManifest> BundleArchive::manifest() const {
    // open returns no archive without a manifest, so find is not null here.
    auto bytes = readEntry(*find(Role::Manifest));
    if (!bytes) return fail(bytes.error());
    return BundleManifest::parse(std::string(bytes->begin(), bytes->end()));
}

Result<void> BundleArchive::verify(const Bytes& publicKey) const {
    const Entry* signature = find(Role::Signature);
    // A missing signature counts as one that does not verify. The sizes must be exact because
    // libsodium reads fixed lengths from bare pointers.
    if (!signature || signature->size != crypto_sign_BYTES || !sodiumReady() ||
        publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return fail("module signature does not verify");
    auto signatureBytes = readEntry(*signature);
    if (!signatureBytes) return fail(signatureBytes.error());
    // The manifest is signed as the runtime writes it, so it is read and written again first.
    auto m = manifest();
    if (!m) return fail(m.error());
    BundleDigest digest;
    std::string text = m->serialize();
    digest.beginEntry(std::string(kManifest), text.size());
    digest.update(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    for (const Entry& e : m_entries) {
        if (e.role == Role::Manifest || e.role == Role::Signature) continue;
        // stream fails unless exactly e.size bytes arrive, so the length put in the digest here is
        // the true one.
        digest.beginEntry(e.name, e.size);
        auto r = stream(e, [&](const std::uint8_t* p, std::size_t n) { digest.update(p, n); });
        if (!r) return fail(r.error());
    }
    Bytes d = digest.finish();
    if (crypto_sign_verify_detached(signatureBytes->data(), d.data(), d.size(), publicKey.data()) != 0)
        return fail("module signature does not verify");
    return {};
}

Result<Bundle> BundleArchive::read() const {
    Bundle b;
    auto m = manifest();
    if (!m) return fail(m.error());
    b.manifest = *m;
    for (const Entry& e : m_entries) {
        if (e.role == Role::Manifest) continue;
        auto data = readEntry(e);
        if (!data) return fail(data.error());
        // An asset's prefix is cut for the map key, "assets/a.png" becoming "a.png", and
        // Bundle::write puts it back.
        if (e.role == Role::Code)
            b.code = std::move(*data);
        else if (e.role == Role::Signature)
            b.signature = std::move(*data);
        else
            b.assets.emplace(e.name.substr(kAssetPrefix.size()), std::move(*data));
    }
    return b;
}

} // namespace rt
