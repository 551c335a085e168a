// The application's root clip: its first frame constructs the library linker, stays on frame 1 and
// adds the host. Its layout holds the shelf background `mainback` and the welcome page's grid.
#pragma once

#include "shelf/host/HostEnvironment.h"

#include "runtime/display/MovieClip.h"

namespace shelf {

class ShelfMain : public rt::MovieClip {
public:
    explicit ShelfMain(HostEnvironment environment) : m_env(std::move(environment)) {}

    void onConstructed() override;
    std::string className() const override { return "ShelfMain"; }

private:
    void firstFrame();

    HostEnvironment m_env;
    bool m_started{false};
};

} // namespace shelf
