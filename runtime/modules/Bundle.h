// A module bundle: one zip file holding "manifest.ini", the module's code "module.so", its asset
// library under "assets/", and optionally "signature", an Ed25519 signature of everything else.
#pragma once

#include "runtime/core/Result.h"
#include "runtime/modules/BundleManifest.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace rt {

using Bytes = std::vector<uint8_t>;

struct Bundle {
    BundleManifest manifest;
    Bytes code;
    std::map<std::string, Bytes> assets; // paths relative to "assets/"
    Bytes signature;

    // Parses bundle bytes within the limits of BundleArchive.
    static Result<Bundle> read(const Bytes& bytes);
    // Writes a bundle; the signature entry is written when one is set.
    Bytes write() const;

    // The digest the signature covers: every entry but the signature, by name, with its length.
    Bytes signedDigest() const;
    bool verify(const Bytes& publicKey) const;
    void sign(const Bytes& secretKey);
};

// Hex text of a key to its bytes; empty on any malformed input.
Bytes keyFromHex(const std::string& hex);
std::string keyToHex(const Bytes& key);

} // namespace rt
