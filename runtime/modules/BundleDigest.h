// The digest a bundle's signature covers: for the manifest (as serialized), the code and each
// asset by name, the name's length, the name, the data's length and the data, lengths as 8 bytes
// little-endian, hashed with BLAKE2b-512. Fed entry by entry, so an entry can be hashed as it is
// inflated; kestrova-bundle signs the same digest.
#pragma once

#include <sodium.h>

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

class BundleDigest {
public:
    BundleDigest() { crypto_generichash_init(&m_state, nullptr, 0, crypto_generichash_BYTES_MAX); }

    void beginEntry(const std::string& name, std::uint64_t size) {
        length(name.size());
        update(reinterpret_cast<const std::uint8_t*>(name.data()), name.size());
        length(size);
    }
    void update(const std::uint8_t* data, std::size_t size) {
        crypto_generichash_update(&m_state, data, size);
    }
    std::vector<std::uint8_t> finish() {
        std::vector<std::uint8_t> digest(crypto_generichash_BYTES_MAX);
        crypto_generichash_final(&m_state, digest.data(), digest.size());
        return digest;
    }

private:
    void length(std::uint64_t n) {
        std::uint8_t bytes[8];
        for (int i = 0; i < 8; ++i)
            bytes[i] = static_cast<std::uint8_t>(n >> (8 * i));
        update(bytes, sizeof bytes);
    }

    crypto_generichash_state m_state{};
};

} // namespace rt
