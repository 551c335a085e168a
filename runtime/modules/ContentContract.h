// The contract between the shelf and the document objects of the modules it shows.
#pragma once

#include <string>

namespace rt {

// What a module's document object may offer the host. The host starts a shown document with
// init(param) and falls back to init() when that fails, also when init takes no parameter; a
// document without a public init is shown without any call.
class ContentDocument {
public:
    enum class InitForm { None, NoParameter, WithParameter };

    virtual ~ContentDocument();
    virtual InitForm initForm() const { return InitForm::None; }
    virtual void init() {}
    virtual void init(const std::string& param) { init(); }
    // Offered by documents that must be told before the host replaces them.
    virtual bool offersCloseViewer() const { return false; }
    virtual void closeViewer() {}
};

// What the host offers the modules it shows: a module leaves by calling doback() on its display
// parent; the jumps launch the entries that the current entry names.
class ContentHost {
public:
    virtual ~ContentHost();
    virtual void doback() = 0;
    virtual void gojump() = 0;
    virtual void goprev() = 0;
    virtual void gonext() = 0;
};

} // namespace rt
