// The capped whole-file reader: what it refuses, and that the cap holds on what is read.
#include "runtime/core/FileRead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(FileRead, ReadsRegularFilesUpToTheCapAndRefusesEverythingElse) {
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("kestrova-fileread-" + std::to_string(::getpid()));
    fs::create_directories(folder / "sub");
    std::ofstream(folder / "ten.txt") << "0123456789";
    std::ofstream(folder / "empty.txt");
    fs::path sparse = folder / "sparse.bin";
    // resize_file needs an existing file, so one byte is written first.
    std::ofstream(sparse).put('x');
    fs::resize_file(sparse, 1ull << 40); // a terabyte that takes no disk space

    // The cap itself is allowed: ten bytes pass with a cap of 10 and fail with 9, and an empty
    // file passes with 0. /dev/zero never ends, so it has to be refused for its kind and not for
    // its length.
    struct Case {
        fs::path path;
        std::uint64_t cap;
        const char* error; // empty: read
    } cases[] = {
        {folder / "ten.txt", 10, ""},
        {folder / "empty.txt", 0, ""},
        {folder / "ten.txt", 9, "is larger than the limit of 9 bytes"},
        {sparse, 1 << 20, "is larger than the limit of 1048576 bytes"},
        {folder / "missing.txt", 10, "cannot open"},
        {folder / "sub", 10, "is a folder, not a file"},
        {"/dev/zero", 1 << 20, "is not a regular file"},
    };
    for (const Case& c : cases) {
        auto bytes = rt::readFileCapped(c.path, c.cap);
        if (*c.error == 0) {
            ASSERT_TRUE(bytes) << bytes.error();
            EXPECT_EQ(bytes->size(), fs::file_size(c.path));
        } else {
            ASSERT_FALSE(bytes) << c.path;
            EXPECT_NE(bytes.error().find(c.error), std::string::npos) << bytes.error();
            // The message has to name the path as well as the reason, so that a caller can pass it
            // on as it is.
            EXPECT_NE(bytes.error().find(c.path.string()), std::string::npos) << bytes.error();
        }
    }
    EXPECT_EQ(*rt::readTextFileCapped(folder / "ten.txt", 10), "0123456789");
    fs::remove_all(folder);
}

} // namespace
