// The launcher's view of the real host `kestrovacore`: its clip, catalogue, selection and fields,
// and the shell's stage, services and name space.
#pragma once

#include "shelf/host/HostEnvironment.h"
#include "shelf/launch/LaunchHost.h"

namespace shelf {

class kestrovacore;

class KestrovacoreLaunchHost : public LaunchHost {
public:
    KestrovacoreLaunchHost(kestrovacore& host, HostEnvironment environment)
        : m_host(host), m_env(std::move(environment)) {}

    std::shared_ptr<rt::DisplayObjectContainer> hostClip() override;
    std::span<const CatalogueItem> catalogue() const override;
    std::optional<CatalogueEntry> selectedEntry() const override;
    std::string sdcardpath() const override;
    PlatformClass platform() const override;
    std::string urlschema() const override;
    WidenedLayout layout() const override;
    std::shared_ptr<rt::Stage> stage() override { return m_env.stage(); }
    rt::Services& services() override { return m_env.services(); }
    rt::NameSpace& names() override { return m_env.names(); }
    std::shared_ptr<InvocationQueue> invocationQueue() override { return m_env.invocations; }

private:
    kestrovacore& m_host;
    HostEnvironment m_env;
};

} // namespace shelf
