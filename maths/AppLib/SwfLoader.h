// Loads a list of module files held as bytes into the shared name space, one after the other, for
// the classes and assets they add; "complete" once the last is in. A failed load ends the list
// there with "ioError" carrying the reason; the files after it are not loaded.
#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/modules/ModuleLoader.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace AppLib {

class SwfLoader : public rt::EventDispatcher {
public:
    // Starts at once; the outcome arrives on a later turn of the loop.
    SwfLoader(std::vector<rt::Bytes> loadList, rt::ModuleTarget& target, rt::ModuleLoaderSettings settings);

    std::size_t loadedCount() const { return m_loadedCount; }

private:
    void loadNext();

    std::vector<rt::Bytes> m_loadList;
    rt::ModuleTarget& m_target;
    rt::ModuleLoaderSettings m_settings;
    std::size_t m_loadedCount{0};
    std::shared_ptr<rt::ModuleLoader> m_loader;
    std::shared_ptr<int> m_alive{std::make_shared<int>(0)}; // expires with the loader
};

} // namespace AppLib
