#include "runtime/modules/Bundle.h"

#include <sodium.h>
#include <zip.h>

#include <memory>
#include <string_view>

namespace rt {

namespace {

constexpr const char* kManifest = "manifest.ini";
constexpr const char* kCode = "module.so";
constexpr const char* kSignature = "signature";
constexpr const char* kAssetPrefix = "assets/";
constexpr zip_uint64_t kMaxEntry = 256u << 20;

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

bool readEntry(zip_t* z, zip_uint64_t index, zip_uint64_t size, Bytes& out) {
    if (size > kMaxEntry) return false;
    zip_file_t* f = zip_fopen_index(z, index, 0);
    if (!f) return false;
    out.resize(size);
    zip_int64_t got = size ? zip_fread(f, out.data(), size) : 0;
    zip_fclose(f);
    return got == static_cast<zip_int64_t>(size);
}

void appendLength(Bytes& d, uint64_t n) {
    for (int i = 0; i < 8; ++i)
        d.push_back(static_cast<uint8_t>(n >> (8 * i)));
}

void appendEntry(Bytes& d, const std::string& name, const Bytes& data) {
    appendLength(d, name.size());
    d.insert(d.end(), name.begin(), name.end());
    appendLength(d, data.size());
    d.insert(d.end(), data.begin(), data.end());
}

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

std::optional<Bundle> Bundle::read(const Bytes& bytes, std::string& error) {
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr);
    if (!src) {
        error = "cannot read bundle bytes";
        return std::nullopt;
    }
    std::unique_ptr<zip_t, ZipCloser> z(zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr));
    if (!z) {
        zip_source_free(src);
        error = std::string("not a bundle: ") + zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    Bundle b;
    bool haveManifest = false, haveCode = false;
    std::string manifestText;
    zip_int64_t n = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(z.get(), i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE)) {
            error = "unreadable bundle entry";
            return std::nullopt;
        }
        std::string name = st.name;
        if (!name.empty() && name.back() == '/') continue;
        Bytes data;
        if (!readEntry(z.get(), i, st.size, data)) {
            error = "truncated bundle entry " + name;
            return std::nullopt;
        }
        if (name == kManifest) {
            manifestText.assign(data.begin(), data.end());
            haveManifest = true;
        } else if (name == kCode) {
            b.code = std::move(data);
            haveCode = true;
        } else if (name == kSignature) {
            b.signature = std::move(data);
        } else if (std::string_view prefix(kAssetPrefix);
                   name.size() > prefix.size() && name.starts_with(prefix)) {
            b.assets.emplace(name.substr(prefix.size()), std::move(data));
        }
    }
    if (!haveManifest || !haveCode) {
        error = "bundle lacks its manifest or code";
        return std::nullopt;
    }
    auto m = BundleManifest::parse(manifestText, error);
    if (!m) return std::nullopt;
    b.manifest = *m;
    return b;
}

Bytes Bundle::write() const {
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    zip_source_keep(out);
    zip_t* z = zip_open_from_source(out, ZIP_TRUNCATE, &zerr);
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
    Bytes message;
    std::string m = manifest.serialize();
    appendEntry(message, kManifest, Bytes(m.begin(), m.end()));
    appendEntry(message, kCode, code);
    for (auto& [name, data] : assets)
        appendEntry(message, kAssetPrefix + name, data);
    Bytes digest(crypto_generichash_BYTES_MAX);
    sodiumReady();
    crypto_generichash(digest.data(), digest.size(), message.data(), message.size(), nullptr, 0);
    return digest;
}

bool Bundle::verify(const Bytes& publicKey) const {
    if (!sodiumReady() || publicKey.size() != crypto_sign_PUBLICKEYBYTES ||
        signature.size() != crypto_sign_BYTES)
        return false;
    Bytes d = signedDigest();
    return crypto_sign_verify_detached(signature.data(), d.data(), d.size(), publicKey.data()) == 0;
}

void Bundle::sign(const Bytes& secretKey) {
    signature.clear();
    if (!sodiumReady() || secretKey.size() != crypto_sign_SECRETKEYBYTES) return;
    Bytes d = signedDigest();
    signature.resize(crypto_sign_BYTES);
    crypto_sign_detached(signature.data(), nullptr, d.data(), d.size(), secretKey.data());
}

Bytes keyFromHex(const std::string& hex) {
    if (hex.size() % 2) return {};
    Bytes out(hex.size() / 2);
    size_t len = 0;
    if (sodium_hex2bin(out.data(), out.size(), hex.c_str(), hex.size(), nullptr, &len, nullptr) != 0 ||
        len != out.size())
        return {};
    return out;
}

std::string keyToHex(const Bytes& key) {
    std::string hex(key.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), key.data(), key.size());
    hex.pop_back();
    return hex;
}

} // namespace rt
