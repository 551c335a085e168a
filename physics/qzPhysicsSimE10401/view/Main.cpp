/*
 * Builds the screen in a fixed order: settings first, then the picture cache, then the window,
 * which takes both. A later init() only resets that window.
 */
#include "physics/qzPhysicsSimE10401/view/Main.h"

#include "runtime/assets/Part.h"
#include "runtime/display/MouseEvent.h"

namespace qzPhysicsSimE10401 {

void Main::construct() {
    initConfig();
    m_resources = std::make_unique<ResourceManager>(m_config.prefixClass);
    m_bookWin = std::make_unique<BookWin>(m_config, *m_resources);
    m_bookWin->show();
    if (auto close = rt::part(*this, "closeAppButton"))
        close->addEventListener(rt::MouseEvent::CLICK, m_listening, [this](rt::Event&) { closeWindow(); });
}

void Main::initConfig() {
    m_config.STAGE_WIDTH = 1024;
    m_config.STAGE_HEIGHT = 768;
    // shared_from_this() needs a shared_ptr that already owns the document, so this cannot move
    // into the constructor.
    m_config.ROOT_CONTAINER = std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this());
}

void Main::init() {
    if (m_bookWin) m_bookWin->_init();
}

} // namespace qzPhysicsSimE10401
