/*
 * mkdtemp writes the folder's final name into the pattern in place; removal takes an error code,
 * so failed cleanup doesn't throw.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <stdexcept>

namespace rt::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

} // namespace rt::test
