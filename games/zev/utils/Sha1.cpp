/*
 * Computes a SHA-1 digest in one call over a complete byte string. sha1() feeds each whole 64-byte
 * block to compress(), then a padded tail built in a local buffer, and writes the five state words
 * out as 20 bytes. The blocks must go in order, since each one starts from the state the last one
 * left. sha1Hex() only spells the result as text.
 */
#include "games/zev/utils/Sha1.h"

#include <bit>

namespace zev {

namespace {

// Mixes one block into h in place; block must point to 64 readable bytes.
void compress(std::array<std::uint32_t, 5>& h, const std::uint8_t* block) {
    std::array<std::uint32_t, 80> w{};
    // The bytes are put together by shifts, first byte highest, so the result does not depend on
    // the machine's byte order.
    for (int t = 0; t < 16; ++t)
        w[t] = std::uint32_t(block[4 * t]) << 24 | std::uint32_t(block[4 * t + 1]) << 16 |
               std::uint32_t(block[4 * t + 2]) << 8 | std::uint32_t(block[4 * t + 3]);
    for (int t = 16; t < 80; ++t)
        w[t] = std::rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (int t = 0; t < 80; ++t) {
        std::uint32_t f, k;
        if (t < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        } else if (t < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        } else if (t < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        // Unsigned 32-bit addition wraps around, and the algorithm relies on that.
        std::uint32_t temp = std::rotl(a, 5) + f + e + k + w[t];
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = temp;
    }
    // The working values are added to the old state, not stored over it, which chains this block
    // to those before it.
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
}

} // namespace

Sha1Digest sha1(std::string_view bytes) {
    std::array<std::uint32_t, 5> h = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // Rounds down to a multiple of 64: 150 bytes give 128, and the remaining 22 go into the tail.
    std::size_t whole = bytes.size() / 64 * 64;
    for (std::size_t i = 0; i < whole; i += 64)
        compress(h, data + i);

    // The tail, a 1 bit, zeros, and the length in bits as a 64-bit big-endian number: one or two blocks.
    std::array<std::uint8_t, 128> tail{};
    std::size_t rest = bytes.size() - whole;
    for (std::size_t i = 0; i < rest; ++i)
        tail[i] = data[whole + i];
    tail[rest] = 0x80;
    // The marker byte and the 8 length bytes must fit behind the rest: 55 + 1 + 8 is exactly 64,
    // while 56 would need 65 and so takes a second block.
    std::size_t tailSize = rest < 56 ? 64 : 128;
    std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
    for (std::size_t i = 0; i < tailSize; i += 64)
        compress(h, tail.data() + i);

    Sha1Digest digest{};
    // Each word gives four bytes, highest first: byte 5 is word 1 shifted right by 16.
    for (int i = 0; i < 20; ++i)
        digest[i] = static_cast<std::uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
    return digest;
}

std::string sha1Hex(std::string_view bytes) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t byte : sha1(bytes)) {
        out += HEX[byte >> 4];
        out += HEX[byte & 15];
    }
    return out;
}

} // namespace zev
