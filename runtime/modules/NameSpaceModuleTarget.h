// Loads modules into a name space: the bundle's asset library is its "library.xml" with media.
#pragma once

#include "runtime/assets/NameSpace.h"
#include "runtime/modules/ModuleTarget.h"

namespace rt {

class NameSpaceModuleTarget : public ModuleTarget {
public:
    explicit NameSpaceModuleTarget(NameSpace& names) : m_names(names) {}

    NameSpace& nameSpace() override { return m_names; }
    Result<void> registerAssets(const std::map<std::string, Bytes>& files,
                                const std::string& origin) override {
        if (files.empty()) return {}; // a module may be all code
        LoadResult r = m_names.loadFiles(files);
        if (!r) return fail(r.error() + " (" + origin + ")");
        return {};
    }
    std::shared_ptr<DisplayObject> createDocument(const std::string& className) override {
        return m_names.createDisplay(className);
    }

private:
    NameSpace& m_names;
};

} // namespace rt
