// What the shelf's classes are built with: the shell's clock, services, stage and name space, and
// the source of pictures. Everything it refers to lives for the whole run.
#pragma once

#include "shelf/launch/InvocationQueue.h"
#include "shelf/pictures/PictureSource.h"

#include "platform/common/ShellContext.h"

#include <filesystem>
#include <memory>

namespace shelf {

class HostEnvironment {
public:
    HostEnvironment(const shell::ShellContext& context, std::shared_ptr<PictureSource> pictureSource)
        : pictures(std::move(pictureSource)), m_clock(&context.clock), m_services(&context.services),
          m_names(&context.names), m_stage(context.stage) {}

    rt::Clock& clock() const { return *m_clock; }
    rt::Services& services() const { return *m_services; }
    rt::NameSpace& names() const { return *m_names; }
    std::shared_ptr<rt::Stage> stage() const { return m_stage.lock(); }
    std::filesystem::path applicationFolder() const { return m_services->folders->applicationFolder(); }

    std::shared_ptr<PictureSource> pictures;
    // Invocations heard from the program's start, handed to the launcher once it stands.
    std::shared_ptr<InvocationQueue> invocations{};

private:
    rt::Clock* m_clock;
    rt::Services* m_services;
    rt::NameSpace* m_names;
    // Weak: the stage owns the shelf, and the shelf's classes keep copies of this environment.
    std::weak_ptr<rt::Stage> m_stage;
};

} // namespace shelf
