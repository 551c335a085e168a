// What the launch machinery needs from the host `kestrovacore`: its clip with the named parts, the
// catalogue, the selection, the fields start-up fills in, and the shell's stage and services.
#pragma once

#include "runtime/assets/NameSpace.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/services/Services.h"
#include "shelf/launch/InvocationQueue.h"
#include "shelf/model/CatalogueItem.h"
#include "shelf/model/PlatformClass.h"
#include "shelf/model/WidenedLayout.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace shelf {

class LaunchHost {
public:
    virtual ~LaunchHost() = default;

    // The host clip: shown documents become its children; its parts are found by instance name
    // (`mainmask`, `blackmap1`..`blackmap4`, `htmlbar`, `btnbarback`, `btnbarhistory`, `btnqr`,
    // `btnSnap`, `btnplay`).
    virtual std::shared_ptr<rt::DisplayObjectContainer> hostClip() = 0;
    // The entries in catalogue order (the records of `gcArray`); empty before the second pass.
    virtual std::span<const CatalogueItem> catalogue() const = 0;
    // The record of `currentButton`, none while nothing is selected.
    virtual std::optional<CatalogueEntry> selectedEntry() const = 0;
    virtual std::string sdcardpath() const = 0;
    virtual PlatformClass platform() const = 0;
    virtual std::string urlschema() const = 0;
    virtual WidenedLayout layout() const = 0;
    virtual std::shared_ptr<rt::Stage> stage() = 0;
    virtual rt::Services& services() = 0;
    virtual rt::NameSpace& names() = 0;
    // A queue that has heard invocations since the program started; none: the launcher makes its own.
    virtual std::shared_ptr<InvocationQueue> invocationQueue() { return nullptr; }
};

} // namespace shelf
