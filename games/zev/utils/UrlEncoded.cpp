/*
 * Escapes text byte by byte: a space becomes %20, and a UTF-8 character of several bytes becomes
 * several escapes.
 */
#include "games/zev/utils/UrlEncoded.h"

namespace zev {

std::string urlEncoded(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so a byte above 127 stays positive and c >> 4 is a valid index into HEX.
    for (unsigned char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

} // namespace zev
