// The file-save dialog: the user picks where the given bytes go. The result always arrives on a
// later turn of the loop, also when the dialog cannot be shown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace rt {

struct SaveResult {
    enum class Outcome { Saved, Cancelled, Failed };
    Outcome outcome{Outcome::Failed};
    std::filesystem::path path; // where the bytes went, when saved
    std::string error;          // why, when failed
};

class FileSaveDialog {
public:
    virtual ~FileSaveDialog() = default;
    using Completion = std::function<void(const SaveResult&)>;
    // Offers to save the bytes under a file name the user may change ("Dispersion.jpg").
    virtual void save(std::vector<std::uint8_t> bytes, std::string defaultName, Completion done) = 0;
};

} // namespace rt
