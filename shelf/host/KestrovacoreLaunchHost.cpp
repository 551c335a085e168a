/*
 * Answers the launcher by reading the host at the moment of the call, so fields that start-up
 * fills in late, such as sdcardpath, are current. The host is held by reference and must outlive
 * this object.
 */
#include "shelf/host/KestrovacoreLaunchHost.h"

#include "shelf/host/kestrovacore.h"

namespace shelf {

std::shared_ptr<rt::DisplayObjectContainer> KestrovacoreLaunchHost::hostClip() {
    return m_host.self<rt::DisplayObjectContainer>();
}

// The span views the host's own list, so it holds until that list changes.
std::span<const CatalogueItem> KestrovacoreLaunchHost::catalogue() const { return m_host.catalogue(); }

std::optional<CatalogueEntry> KestrovacoreLaunchHost::selectedEntry() const {
    if (!m_host.currentButton) return std::nullopt;
    return m_host.currentButton->ginfo;
}

std::string KestrovacoreLaunchHost::sdcardpath() const { return m_host.sdcardpath; }
PlatformClass KestrovacoreLaunchHost::platform() const { return m_host.platform(); }
std::string KestrovacoreLaunchHost::urlschema() const { return m_host.urlschema; }
WidenedLayout KestrovacoreLaunchHost::layout() const { return m_host.layout(); }

} // namespace shelf
