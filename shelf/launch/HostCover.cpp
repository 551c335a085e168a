/*
 * Finds the host's parts by instance name on each call and shows, hides or restacks them; once the
 * host is gone, the calls do nothing.
 */
#include "shelf/launch/HostCover.h"

namespace shelf {

std::shared_ptr<rt::DisplayObject> HostCover::part(const char* name) const {
    auto host = m_host.lock();
    return host ? host->getChildByName(name) : nullptr;
}

void HostCover::setPartVisible(const char* name, bool visible) {
    if (auto p = part(name)) p->setVisible(visible);
}

void HostCover::setCoverVisible(bool visible) { setPartVisible("mainmask", visible); }

void HostCover::showhideall(bool show) {
    setCoverVisible(!show);
    setblackmap(!show);
}

void HostCover::setblackmap(bool visible) {
    for (const char* name : BARS)
        setPartVisible(name, visible);
    auto host = m_host.lock();
    if (!host) return;
    // Each bar goes to the last index in turn, so the last name in BARS ends topmost.
    for (const char* name : BARS)
        if (auto bar = part(name)) host->setChildIndex(bar, host->numChildren() - 1);
}

void HostCover::placeBelowBars(const std::shared_ptr<rt::DisplayObject>& document) {
    auto host = m_host.lock();
    if (!host) return;
    // Taken out first, so that the document is not counted in numChildren() below.
    if (document->parent() == host.get()) host->removeChild(document);
    int bars = 0;
    for (const char* name : BARS)
        bars += part(name) ? 1 : 0;
    // This relies on the bars being topmost: with ten children, four of them bars, the document
    // goes in at index 6.
    host->addChildAt(document, std::max(0, host->numChildren() - bars));
}

void HostCover::showWebBar(bool history) {
    setPartVisible("htmlbar", true);
    setPartVisible("btnbarback", true);
    setPartVisible("btnbarhistory", history);
}

void HostCover::hideWebBar() {
    setPartVisible("htmlbar", false);
    setPartVisible("btnbarback", false);
    setPartVisible("btnbarhistory", false);
}

} // namespace shelf
