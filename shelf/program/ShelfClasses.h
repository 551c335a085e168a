// Registers the shelf's classes in the name space and loads the host's own asset library.
#pragma once

#include "shelf/host/HostEnvironment.h"

#include <memory>

namespace shelf {

// The classes the host's art links to: the main document, the host, the grid button, the filter box
// and its row, and the widgets the art builds on.
void registerShelfClasses(const HostEnvironment& environment);

// Loads "shelf/library.xml" of the application folder; false (with a debug line) when it cannot.
bool loadShelfLibrary(const HostEnvironment& environment);

// The main document, or null when the art lacks it.
std::shared_ptr<rt::DisplayObject> createMainDocument(const HostEnvironment& environment);

} // namespace shelf
