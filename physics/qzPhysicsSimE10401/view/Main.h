// The parallax document: shows its book window below its close button. The window, its settings
// and its picture cache belong to this document object, so a second document of the edition shows
// its own screen.
#pragma once

#include "physics/qzPhysicsSimE10401/view/book/ResourceManager.h"
#include "physics/qzPhysicsSimE10401/view/book/win/BookWin.h"
#include "physics/qzPhysicsSimE10401/view/common/Config.h"
#include "physics/qzPhysicsUI/QZPhysicsBaseWindow.h"

#include <memory>
#include <string>

namespace qzPhysicsSimE10401 {

class Main : public qzPhysicsUI::QZPhysicsBaseWindow {
public:
    explicit Main(std::string prefixClass) { m_config.prefixClass = std::move(prefixClass); }

    using QZPhysicsBaseWindow::init;
    void init() override;

    const Config& config() const { return m_config; }
    BookWin* bookWin() const { return m_bookWin.get(); }
    ResourceManager* resources() const { return m_resources.get(); }

    std::string className() const override { return "Main"; }

protected:
    void construct() override;

private:
    void initConfig();

    Config m_config;
    std::unique_ptr<ResourceManager> m_resources;
    std::unique_ptr<BookWin> m_bookWin;
    rt::ListenerOwner m_listening;
};

} // namespace qzPhysicsSimE10401
