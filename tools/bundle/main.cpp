// kestrova-bundle: packs a module's code and asset folder into a bundle, signs bundles, makes keys.
//   kestrova-bundle keygen PUBLIC_FILE SECRET_FILE
//   kestrova-bundle pack OUT CODE ASSET_DIR DOCUMENT PACKAGE EDITION WIDTH HEIGHT [SECRET_FILE]
#include "runtime/core/FileRead.h"
#include "runtime/modules/Bundle.h"
#include "runtime/modules/BundleArchive.h"

#include <sodium.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

namespace fs = std::filesystem;

namespace {

// The cap for a whole bundle applies to each single input too. The reason for a failure is printed
// here, so callers only have to stop.
std::optional<rt::Bytes> readFile(const fs::path& p) {
    auto bytes = rt::readFileCapped(p, rt::kMaxBundleBytes);
    if (!bytes) {
        std::cerr << "kestrova-bundle: " << bytes.error() << "\n";
        return std::nullopt;
    }
    return std::move(*bytes);
}

// A failed open leaves the stream in its failed state and the write does nothing, so the one test
// at the end reports that as well.
bool writeFile(const fs::path& p, const std::string& data) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

int keygen(const fs::path& pub, const fs::path& sec) {
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure.
    if (sodium_init() < 0) return 1;
    rt::Bytes pk(crypto_sign_PUBLICKEYBYTES), sk(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(pk.data(), sk.data());
    if (!writeFile(pub, rt::keyToHex(pk) + "\n") || !writeFile(sec, rt::keyToHex(sk) + "\n")) return 1;
    fs::permissions(sec, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    return 0;
}

// `a` starts at OUT: a[1] is CODE, a[2] ASSET_DIR, a[3] to a[7] the manifest values, and a[8] the
// secret file, present only when n is 9.
int pack(char** a, int n) {
    rt::Bundle b;
    auto code = readFile(a[1]);
    if (!code) {
        std::cerr << "kestrova-bundle: cannot read " << a[1] << "\n";
        return 1;
    }
    b.code = std::move(*code);
    fs::path assets = a[2];
    if (fs::is_directory(assets))
        for (auto& e : fs::recursive_directory_iterator(assets)) {
            if (!e.is_regular_file()) continue;
            auto data = readFile(e.path());
            if (!data) return 1;
            // Keys are relative to ASSET_DIR with forward slashes on every platform: with
            // ASSET_DIR "art", the file art/img/a.png becomes "img/a.png".
            b.assets[fs::relative(e.path(), assets).generic_string()] = std::move(*data);
        }
    b.manifest.documentClass = a[3];
    b.manifest.package = a[4];
    b.manifest.edition = a[5];
    b.manifest.width = std::stod(a[6]);
    b.manifest.height = std::stod(a[7]);
    // The ABI version is the one this tool was built with, not one given by the caller.
    b.manifest.abi = rt::kModuleAbiVersion;
    if (n > 8) {
        auto sec = readFile(a[8]);
        if (!sec) return 1;
        std::string hex(sec->begin(), sec->end());
        // keygen() ends the key file with a newline, which is not part of the hex text.
        while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r'))
            hex.pop_back();
        // Signing waits until code, assets and manifest are all filled in. A signature still empty
        // afterwards means the key was not accepted.
        b.sign(rt::keyFromHex(hex));
        if (b.signature.empty()) {
            std::cerr << "kestrova-bundle: bad secret key\n";
            return 1;
        }
    }
    rt::Bytes out = b.write();
    std::ofstream f(a[0], std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return f ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "keygen" && argc == 4) return keygen(argv[2], argv[3]);
    if (cmd == "pack" && (argc == 10 || argc == 11)) return pack(argv + 2, argc - 2);
    std::cerr
        << "usage: kestrova-bundle keygen PUBLIC SECRET\n"
           "       kestrova-bundle pack OUT CODE ASSET_DIR DOCUMENT PACKAGE EDITION WIDTH HEIGHT [SECRET]\n";
    return 2;
}
