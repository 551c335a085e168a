// Helpers shared by the asset tests: the sample library's folder.
#pragma once

#include <string>

namespace rt::test {

inline std::string sampleFolder() {
    return std::string(KESTROVA_SOURCE_DIR) + "/tests/runtime/assets/fixtures/sample";
}

} // namespace rt::test
