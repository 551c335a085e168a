/*
 * Calls optional entry points on a document that may not have them, turning exceptions into debug
 * lines. Both functions first cast to the content contract, then run the call through guarded(),
 * whose result says whether it returned normally.
 */
#include "shelf/launch/StartProbe.h"

#include "runtime/core/Debug.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/modules/ContentContract.h"

namespace shelf {

namespace {

template <class F> bool guarded(F call, const char* what) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        rt::debug(std::string(what) + " failed: " + e.what());
    } catch (...) {
        rt::debug(std::string(what) + " failed");
    }
    return false;
}

} // namespace

// The result tells that an init exists, not that it worked: true comes back even when every
// attempt threw.
bool startDocument(rt::DisplayObject& document, const std::string& param) {
    auto* contract = dynamic_cast<rt::ContentDocument*>(&document);
    if (!contract) return false;
    switch (contract->initForm()) {
    case rt::ContentDocument::InitForm::None:
        return false;
    case rt::ContentDocument::InitForm::NoParameter:
        guarded([&] { contract->init(); }, "init()");
        return true;
    case rt::ContentDocument::InitForm::WithParameter:
        // The second attempt runs only if the first threw, and on the same document object.
        if (!guarded([&] { contract->init(param); }, "init(param)"))
            guarded([&] { contract->init(); }, "init()");
        return true;
    }
    return false;
}

void closeViewerGuarded(rt::DisplayObject& document) {
    auto* contract = dynamic_cast<rt::ContentDocument*>(&document);
    // The tests short-circuit, so no contract, no offer and a thrown exception all end in the same
    // debug line.
    if (!contract || !contract->offersCloseViewer() ||
        !guarded([&] { contract->closeViewer(); }, "closeViewer"))
        rt::debug("closeViewer error");
}

} // namespace shelf
