// Bundle files: round trip, signatures, and refusal of malformed input.
#include "runtime/modules/Bundle.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// These tests take a bundle through its whole life: built in memory, signed, written to bytes,
// read back and verified. They also feed the manifest and hex key parsers text they must refuse.
// sample() gives an unsigned bundle and Keys a fresh libsodium pair, whose secret half goes to
// sign() and public half to verify(). Signing has to come after the last change to a bundle,
// because a later change to the manifest or an asset makes verify() fail.
struct Keys {
    rt::Bytes pub = rt::Bytes(crypto_sign_PUBLICKEYBYTES), sec = rt::Bytes(crypto_sign_SECRETKEYBYTES);
    Keys() {
        // sodium_init() returns 0 the first time and 1 when the library is already set up, so a
        // second Keys in the same process passes too.
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(pub.data(), sec.data());
    }
};

rt::Bundle sample() {
    rt::Bundle b;
    b.manifest.documentClass = "pkg.Main";
    b.manifest.package = "pkg";
    b.manifest.edition = "en";
    b.manifest.width = 800;
    b.manifest.height = 600;
    b.manifest.abi = rt::kModuleAbiVersion;
    b.code = {1, 2, 3};
    b.assets["library.xml"] = {'<', 'l', '/', '>'};
    b.assets["media/a.png"] = {9, 9};
    return b;
}

TEST(ModuleBundle, WritesAndReadsBackWithItsSignature) {
    Keys keys;
    rt::Bundle b = sample();
    b.sign(keys.sec);
    auto back = rt::Bundle::read(b.write());
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->manifest.documentClass, "pkg.Main");
    EXPECT_EQ(back->manifest.width, 800);
    EXPECT_EQ(back->code, b.code);
    EXPECT_EQ(back->assets, b.assets);
    EXPECT_TRUE(back->verify(keys.pub));
}

TEST(ModuleBundle, SignatureFailsOnAnyChangeOrOtherKey) {
    Keys keys, other;
    rt::Bundle b = sample();
    b.sign(keys.sec);
    EXPECT_FALSE(b.verify(other.pub));
    // An empty key is what keyFromHex() gives for malformed text, so it must never verify.
    EXPECT_FALSE(b.verify({}));
    rt::Bundle tampered = b;
    // Flipping the lowest bit turns 9 into 8 and leaves every name and length alone, so only the
    // asset's content differs.
    tampered.assets["media/a.png"][0] ^= 1;
    EXPECT_FALSE(tampered.verify(keys.pub));
    rt::Bundle renamed = b;
    renamed.manifest.documentClass = "pkg.Other";
    EXPECT_FALSE(renamed.verify(keys.pub));
    rt::Bundle unsigned_ = sample();
    EXPECT_FALSE(unsigned_.verify(keys.pub));
}

TEST(ModuleBundle, RefusesMalformedBytes) {
    rt::Bytes good = sample().write();
    EXPECT_FALSE(rt::Bundle::read({}));
    EXPECT_FALSE(rt::Bundle::read(rt::Bytes(good.begin(), good.begin() + good.size() / 2)));
    auto garbage = rt::Bundle::read(rt::Bytes(100, 0x50));
    EXPECT_FALSE(garbage);
    EXPECT_FALSE(garbage.error().empty());
}

TEST(ModuleBundle, ManifestNeedsClassSizeAndAbi) {
    EXPECT_TRUE(rt::BundleManifest::parse("document = a\nwidth = 1\nheight = 2\nabi = 1\n"));
    // Every text here spoils one field: no document, a width that is no number, no abi, and a
    // negative width.
    for (const char* text :
         {"width = 1\nheight = 2\nabi = 1", "document = a\nwidth = x\nheight = 2\nabi = 1",
          "document = a\nwidth = 1\nheight = 2", "document = a\nwidth = -1\nheight = 2\nabi = 1"})
        EXPECT_FALSE(rt::BundleManifest::parse(text)) << text;
}

TEST(ModuleBundle, ManifestAbiOutsideAnIntIsRefused) {
    // The values fail in different ways: 2147483648 is one past the largest 32-bit int, 1.5 is in
    // range but not whole, and 1e300 cannot be converted to an int at all without undefined
    // behaviour, so the range has to be checked first.
    for (const char* abi : {"1e300", "-1", "2147483648", "1.5", "-3000000000"}) {
        auto m = rt::BundleManifest::parse(std::string("document = a\nwidth = 1\nheight = 2\nabi = ") + abi);
        ASSERT_FALSE(m) << abi;
        EXPECT_EQ(m.error(), "manifest abi version is not a whole number from 0 to 2147483647");
    }
    EXPECT_EQ(rt::BundleManifest::parse("document = a\nwidth = 1\nheight = 2\nabi = 2147483647")->abi,
              2147483647);
    // Each file in this folder is an input that must stay refused, so a new one is covered by
    // dropping it in. A missing folder throws and fails the test.
    for (const auto& e : std::filesystem::directory_iterator(std::string(KESTROVA_SOURCE_DIR) +
                                                             "/fuzz/reproducers/manifest")) {
        std::ifstream in(e.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_FALSE(rt::BundleManifest::parse(text)) << e.path();
    }
}

TEST(ModuleBundle, KeysFromHexRefuseMalformedText) {
    EXPECT_EQ(rt::keyFromHex("0aFF"), (rt::Bytes{0x0a, 0xff}));
    EXPECT_TRUE(rt::keyFromHex("0").empty());
    EXPECT_TRUE(rt::keyFromHex("zz").empty());
    EXPECT_TRUE(rt::keyFromHex("").empty());
    EXPECT_EQ(rt::keyToHex({0x0a, 0xff}), "0aff");
}

} // namespace
