// Percent-encoding of every byte outside the unreserved characters (letters, digits, "-_.~").
#pragma once

#include <string>
#include <string_view>

namespace zev {

std::string urlEncoded(std::string_view text);

} // namespace zev
