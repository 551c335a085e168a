/*
 * Packs a bundle into zip bytes, unpacks one through BundleArchive, and signs or checks it with
 * Ed25519; two helpers turn keys into hex text and back. sign and verify both use signedDigest,
 * which hashes the manifest, the code, then the assets in map order. BundleArchive::verify builds
 * the same digest from the zip, so names, order and lengths must stay alike in both. Changing the
 * manifest, code or an asset after sign makes the signature stale.
 */
#include "runtime/modules/Bundle.h"

#include "runtime/modules/BundleArchive.h"
#include "runtime/modules/BundleDigest.h"

#include <sodium.h>
#include <zip.h>

#include <memory>

namespace rt {

namespace {

constexpr const char* kManifest = "manifest.ini";
constexpr const char* kCode = "module.so";
constexpr const char* kSignature = "signature";
constexpr const char* kAssetPrefix = "assets/";

void addEntry(BundleDigest& digest, const std::string& name, const Bytes& data) {
    digest.beginEntry(name, data.size());
    digest.update(data.data(), data.size());
}

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

Result<Bundle> Bundle::read(const Bytes& bytes) {
    auto archive = BundleArchive::open(bytes);
    if (!archive) return fail(archive.error());
    return archive->read();
}

Bytes Bundle::write() const {
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    // zip_close releases the archive's hold on out; this extra reference keeps the buffer for
    // reading the result back.
    zip_source_keep(out);
    zip_t* z = zip_open_from_source(out, ZIP_TRUNCATE, &zerr);
    // libzip reads the entry data only in zip_close, so each copy must stay alive and in place
    // until then.
    std::vector<std::unique_ptr<Bytes>> keep;
    auto add = [&](const std::string& name, const Bytes& data) {
        keep.push_back(std::make_unique<Bytes>(data));
        zip_source_t* s = zip_source_buffer(z, keep.back()->data(), keep.back()->size(), 0);
        zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    };
    std::string m = manifest.serialize();
    add(kManifest, Bytes(m.begin(), m.end()));
    add(kCode, code);
    for (auto& [name, data] : assets)
        add(kAssetPrefix + name, data);
    if (!signature.empty()) add(kSignature, signature);
    zip_close(z);

    Bytes result;
    zip_stat_t st;
    if (zip_source_stat(out, &st) == 0 && zip_source_open(out) == 0) {
        result.resize(st.size);
        zip_source_read(out, result.data(), st.size);
        zip_source_close(out);
    }
    zip_source_free(out);
    return result;
}

Bytes Bundle::signedDigest() const {
    sodiumReady();
    BundleDigest digest;
    std::string m = manifest.serialize();
    addEntry(digest, kManifest, Bytes(m.begin(), m.end()));
    addEntry(digest, kCode, code);
    for (auto& [name, data] : assets)
        addEntry(digest, kAssetPrefix + name, data);
    return digest.finish();
}

bool Bundle::verify(const Bytes& publicKey) const {
    // libsodium reads fixed lengths from bare pointers, so both sizes must be exact first; an
    // unsigned bundle fails here.
    if (!sodiumReady() || publicKey.size() != crypto_sign_PUBLICKEYBYTES ||
        signature.size() != crypto_sign_BYTES)
        return false;
    Bytes d = signedDigest();
    return crypto_sign_verify_detached(signature.data(), d.data(), d.size(), publicKey.data()) == 0;
}

void Bundle::sign(const Bytes& secretKey) {
    // Cleared first, so a key of the wrong size leaves the bundle unsigned rather than with an old
    // signature.
    signature.clear();
    if (!sodiumReady() || secretKey.size() != crypto_sign_SECRETKEYBYTES) return;
    Bytes d = signedDigest();
    signature.resize(crypto_sign_BYTES);
    crypto_sign_detached(signature.data(), nullptr, d.data(), d.size(), secretKey.data());
}

Bytes keyFromHex(const std::string& hex) {
    // Empty text has no key, and libsodium is never handed an empty buffer.
    if (hex.empty() || hex.size() % 2) return {};
    Bytes out(hex.size() / 2);
    size_t len = 0;
    // Text that is not all hex digits fails: "0aff" gives the bytes 10 and 255, "0axx" gives an
    // empty result.
    if (sodium_hex2bin(out.data(), out.size(), hex.c_str(), hex.size(), nullptr, &len, nullptr) != 0 ||
        len != out.size())
        return {};
    return out;
}

std::string keyToHex(const Bytes& key) {
    // libsodium also writes a closing NUL: a 32-byte key needs 65 characters, and pop_back leaves
    // 64.
    std::string hex(key.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), key.data(), key.size());
    hex.pop_back();
    return hex;
}

} // namespace rt
