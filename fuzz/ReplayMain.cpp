// Runs a harness once on every file of the folders (or files) given, in name order, the way the
// tests replay the seed corpora and reproducers without a fuzzing engine. A folder that does not
// exist is skipped; replaying no file at all is a failure, so a mistyped corpus path cannot pass.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> inputsOf(const fs::path& where) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_regular_file(where, ec)) return {where};
    if (!fs::is_directory(where, ec)) return files;
    for (const auto& entry : fs::directory_iterator(where, ec))
        if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int main(int argc, char** argv) {
    std::size_t replayed = 0;
    for (int a = 1; a < argc; ++a) {
        for (const fs::path& file : inputsOf(argv[a])) {
            std::ifstream in(file, std::ios::binary);
            std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
            std::fprintf(stderr, "replay %s (%zu bytes)\n", file.c_str(), data.size());
            LLVMFuzzerTestOneInput(data.data(), data.size());
            ++replayed;
        }
    }
    std::printf("replayed %zu inputs\n", replayed);
    return replayed > 0 ? 0 : 1;
}
