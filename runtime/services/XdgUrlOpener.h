// Desktop hand-off through xdg-open, started with posix_spawn and an argument vector (no shell,
// so no quoting to get wrong), and only for http, https, file and mailto URLs.
#pragma once

#include "runtime/services/UrlOpener.h"

namespace rt {

class XdgUrlOpener : public UrlOpener {
public:
    explicit XdgUrlOpener(std::string program = "xdg-open") : m_program(std::move(program)) {}
    bool open(const std::string& url) override;

    // The rule open() applies before starting anything: a scheme in the allowed list (any case),
    // something after the colon, and no control characters or spaces anywhere.
    static bool isAllowed(const std::string& url);

private:
    std::string m_program;
};

} // namespace rt
