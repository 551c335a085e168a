// Bundles from outside: the zip directory's declared sizes are checked before any entry is
// inflated, and a bundle that must be signed is hashed as a stream, so nothing of it is held in
// memory before its signature verifies. The streamed check agrees with the signing side.
#include "runtime/modules/BundleArchive.h"
#include "runtime/modules/ModuleLoader.h"
#include "runtime/modules/NameSpaceModuleTarget.h"

#include "runtime/core/Clock.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/resource.h>
#include <zip.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// An entry of `size` zero bytes that libzip pulls block by block: a large entry is built without
// ever being in memory whole.
struct Zeros {
    zip_uint64_t size{0};
    // How much has been read since the last open. It never passes size, so size - at cannot wrap
    // below zero.
    zip_uint64_t at{0};
};

// libzip calls this once for each step, with state pointing to the Zeros given at registration.
// What data means depends on the command: a buffer to fill, a stat record or an error pair.
zip_int64_t zeroSource(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* z = static_cast<Zeros*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // Rewinds, so that a source opened again delivers its full length again.
        z->at = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // The last block may be shorter than asked for. After it n is 0, which tells libzip that
        // the entry has ended.
        zip_uint64_t n = std::min(length, z->size - z->at);
        std::memset(data, 0, n);
        z->at += n;
        return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->size = z->size;
        // libzip looks at a field only when its valid bit is set, so the size has to be marked as
        // well as stored.
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        // The answer is a pair of error codes, and two zeros mean no error.
        std::memset(data, 0, 2 * sizeof(int));
        return 2 * sizeof(int);
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    // Close and free land here and have nothing to release, because the state belongs to the
    // caller.
    default:
        return 0;
    }
}

// A bundle with a real manifest, `codeBytes` zero bytes of code and the given signature entry.
rt::Bytes zeroCodeBundle(zip_uint64_t codeBytes, const rt::Bytes& signature) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close gives up the archive's hold on this source. The extra reference keeps it alive for
    // reading the finished bytes back, and zip_source_free below releases it.
    zip_source_keep(out);
    zip_t* z = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    static const std::string manifest =
        "document = pkg.Main\npackage = pkg\nedition = en\nwidth = 8\nheight = 6\nabi = 1\n";
    zip_file_add(z, "manifest.ini", zip_source_buffer(z, manifest.data(), manifest.size(), 0), 0);
    // Adding an entry does not read it; zip_close does. zeros and the buffers of the other entries
    // must therefore live until then.
    Zeros zeros{codeBytes, 0};
    zip_file_add(z, "module.so", zip_source_function(z, zeroSource, &zeros), 0);
    if (!signature.empty())
        zip_file_add(z, "signature", zip_source_buffer(z, signature.data(), signature.size(), 0), 0);
    zip_close(z);
    rt::Bytes bytes;
    zip_stat_t st;
    // If the finished archive cannot be measured or opened, the result stays empty.
    if (zip_source_stat(out, &st) == 0 && zip_source_open(out) == 0) {
        bytes.resize(st.size);
        zip_source_read(out, bytes.data(), st.size);
        zip_source_close(out);
    }
    zip_source_free(out);
    return bytes;
}

// The highest memory use of the process so far, in kilobytes on Linux. It never goes down, so a
// difference of two readings shows new growth and not what was freed.
long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

rt::Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return rt::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(BundleLimits, DeclaredSizesAreRefusedBeforeAnythingIsInflated) {
    // The reproducer declares two entries of 200 MiB that hold 1 KiB each.
    auto oversized = rt::BundleArchive::open(
        readFile(fs::path(KESTROVA_SOURCE_DIR) / "fuzz/reproducers/bundle/oversized-entries.kmod"));
    // Each entry alone would fit under the limit of 256 MiB, but together they declare 400 MiB, so
    // it is the sum that is refused.
    ASSERT_FALSE(oversized);
    EXPECT_EQ(oversized.error(), "bundle unpacks to more than the limit of 268435456 bytes");
    // A small bundle without a signature opens, so opening alone does not demand one.
    EXPECT_TRUE(rt::BundleArchive::open(zeroCodeBundle(1024, {})));
}

TEST(BundleLimits, AnOutsideBundleIsCheckedWithoutHoldingItsEntries) {
    // 128 MiB of code (under the limit) with a signature that does not verify.
    const zip_uint64_t size = 128ull << 20;
    // The signature has the right length but the wrong content, so the check has to reach the
    // actual verification.
    rt::Bytes bundle = zeroCodeBundle(size, rt::Bytes(crypto_sign_BYTES, 7));
    // Zeros pack so well that the bundle stays under 1 MiB, and holding the packed bytes cannot
    // disturb the memory measurement.
    ASSERT_LT(bundle.size(), 1u << 20);
    rt::Bytes key(crypto_sign_PUBLICKEYBYTES, 1);

    rt::VirtualClock clock;
    rt::ClockScope scope(clock);
    rt::NameSpace names;
    rt::NameSpaceModuleTarget target(names);
    fs::path folder = fs::temp_directory_path() / ("kestrova-bundle-limits-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::path file = folder / "big.kmod";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bundle.data()), static_cast<std::streamsize>(bundle.size()));

    // This works because the bundle was built block by block. Had its 128 MiB been held whole, the
    // peak would already include them and later growth would not show.
    long before = peakKilobytes();
    std::vector<std::string> reasons;
    rt::test::DebugCapture quiet;
    // The first pass loads from memory and the second from the file, so both ways in must refuse
    // the bundle without unpacking it into memory.
    for (int i = 0; i < 2; ++i) {
        rt::ModuleLoader loader(target, {"/nonexistent-application-folder", key});
        loader.addEventListener(rt::TextEvent::IO_ERROR, [&](rt::Event& e) {
            reasons.push_back(static_cast<rt::TextEvent&>(e).text());
        });
        if (i == 0)
            loader.loadBytes(bundle);
        else
            loader.load(file.string());
        // Gives the clock a turn without moving time, before the loader goes out of scope at the
        // end of the pass.
        clock.advance(0);
    }
    // Removed before the assertions, since a failing ASSERT leaves the test at once.
    fs::remove_all(folder);
    ASSERT_EQ(reasons.size(), 2u);
    for (const auto& r : reasons)
        EXPECT_EQ(r.rfind("module signature does not verify", 0), 0u) << r;
    // The allowance of 48 MiB leaves room for ordinary buffers but not for the 128 MiB entry.
    EXPECT_LT(peakKilobytes() - before, 48 * 1024) << "the entries were held in memory";
}

TEST(BundleLimits, TheStreamedCheckAgreesWithTheSigningSide) {
    // A positive result means the library was already initialised, so only a negative one is a
    // failure.
    ASSERT_GE(sodium_init(), 0);
    rt::Bytes pub(crypto_sign_PUBLICKEYBYTES), sec(crypto_sign_SECRETKEYBYTES),
        other(crypto_sign_PUBLICKEYBYTES);
    crypto_sign_keypair(pub.data(), sec.data());
    rt::Bytes otherSecret(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(other.data(), otherSecret.data());
    rt::Bundle b;
    b.manifest.documentClass = "pkg.Main";
    b.manifest.width = 800.5;
    b.code = {1, 2, 3};
    b.assets["library.xml"] = {'<', 'l', '/', '>'};
    b.assets["a/b.png"] = {9};
    // Bytewise a.png sorts before a/b.png, as '.' is 46 and '/' is 47, though it is added later.
    b.assets["a.png"] = {8};
    // Signing comes last because the signature covers the content as it is now.
    b.sign(sec);

    EXPECT_TRUE(rt::BundleArchive::open(b.write())->verify(pub));
    EXPECT_FALSE(rt::BundleArchive::open(b.write())->verify(other));
    // The copy keeps the old signature while one asset byte goes from 8 to 7, so no length changes
    // and the content alone must make the check fail.
    rt::Bundle tampered = b;
    tampered.assets["a.png"] = {7};
    EXPECT_FALSE(rt::BundleArchive::open(tampered.write())->verify(pub));
    rt::Bundle unsignedBundle = b;
    // With no signature the bundle still opens, and verify answers false.
    unsignedBundle.signature.clear();
    EXPECT_FALSE(rt::BundleArchive::open(unsignedBundle.write())->verify(pub));
}

} // namespace
