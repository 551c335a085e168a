// The host's cover `mainmask`, its four black frame bars and the web bar: shown, hidden and kept on
// top of the host's children. Parts missing from the art are skipped.
#pragma once

#include "runtime/display/DisplayObjectContainer.h"

#include <memory>

namespace shelf {

class HostCover {
public:
    // The host is held weakly: it owns the launcher that owns this.
    explicit HostCover(std::weak_ptr<rt::DisplayObjectContainer> host) : m_host(std::move(host)) {}

    // `showhideall`: true uncovers the shelf, false covers it.
    void showhideall(bool show);
    // Shows or hides the frame bars and raises them, `blackmap4` topmost, also when hiding them.
    void setblackmap(bool visible);
    // Just the cover, as the QR capture uses it.
    void setCoverVisible(bool visible);
    // Adds (or moves) a document directly below the frame bars.
    void placeBelowBars(const std::shared_ptr<rt::DisplayObject>& document);
    // The web bar: `htmlbar`, `btnbarback` and `btnbarhistory`.
    void showWebBar(bool history);
    void hideWebBar();
    void setPartVisible(const char* name, bool visible);

    std::shared_ptr<rt::DisplayObject> part(const char* name) const;
    std::shared_ptr<rt::DisplayObjectContainer> host() const { return m_host.lock(); }

    static constexpr const char* BARS[] = {"blackmap1", "blackmap2", "blackmap3", "blackmap4"};

private:
    std::weak_ptr<rt::DisplayObjectContainer> m_host;
};

} // namespace shelf
