#include "shelf/launch/HostCover.h"

namespace shelf {

std::shared_ptr<rt::DisplayObject> HostCover::part(const char* name) const { return m_host->getChildByName(name); }

void HostCover::setPartVisible(const char* name, bool visible) {
    if (auto p = part(name)) p->setVisible(visible);
}

void HostCover::setCoverVisible(bool visible) { setPartVisible("mainmask", visible); }

void HostCover::showhideall(bool show) {
    setCoverVisible(!show);
    setblackmap(!show);
}

void HostCover::setblackmap(bool visible) {
    for (const char* name : BARS) setPartVisible(name, visible);
    for (const char* name : BARS)
        if (auto bar = part(name)) m_host->setChildIndex(bar, m_host->numChildren() - 1);
}

void HostCover::placeBelowBars(const std::shared_ptr<rt::DisplayObject>& document) {
    if (document->parent() == m_host.get()) m_host->removeChild(document);
    int bars = 0;
    for (const char* name : BARS) bars += part(name) ? 1 : 0;
    m_host->addChildAt(document, std::max(0, m_host->numChildren() - bars));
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
