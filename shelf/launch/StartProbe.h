// The calls the host makes into a shown document object: the start through `init`, and
// `closeViewer` before a recorded module is removed. Every call is guarded; no failure leaves here.
#pragma once

#include <memory>
#include <string>

namespace rt {
class DisplayObject;
}

namespace shelf {

// Starts a document: `init(param)` falling back to `init()`, `init()` alone when it takes no
// parameter, nothing without a public `init`. Returns whether the document offers `init`.
bool startDocument(rt::DisplayObject& document, const std::string& param);

// Offers the document `closeViewer()`; its absence or failure leaves the debug line "closeViewer error".
void closeViewerGuarded(rt::DisplayObject& document);

} // namespace shelf
