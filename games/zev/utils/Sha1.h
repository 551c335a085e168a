// The SHA-1 digest of a byte string (FIPS 180-4), for the identifiers' layout only: it is no
// security measure.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zev {

using Sha1Digest = std::array<std::uint8_t, 20>;

Sha1Digest sha1(std::string_view bytes);
// The digest as 40 hexadecimal digits in upper case.
std::string sha1Hex(std::string_view bytes);

} // namespace zev
