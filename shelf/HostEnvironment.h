// What the shelf's classes are built with: the shell's clock, services, stage and name space, and
// the source of pictures. Everything it refers to lives for the whole run.
#pragma once

#include "shelf/PictureSource.h"
#include "shelf/launch/InvocationQueue.h"

#include "platform/common/ShellContext.h"

#include <filesystem>
#include <memory>

namespace shelf {

struct HostEnvironment {
    shell::ShellContext context;
    std::shared_ptr<PictureSource> pictures;
    // Invocations heard from the program's start, handed to the launcher once it stands.
    std::shared_ptr<InvocationQueue> invocations {};

    rt::Services& services() const { return context.services; }
    rt::NameSpace& names() const { return context.names; }
    std::filesystem::path applicationFolder() const { return context.services.folders->applicationFolder(); }
};

} // namespace shelf
