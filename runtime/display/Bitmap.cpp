/*
 * Keeps this object registered with the BitmapData it shows, so pixel changes there invalidate it.
 * That list holds raw pointers, so the old data must be left on every swap and on destruction.
 */
#include "runtime/display/Bitmap.h"

namespace rt {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing)
    : m_data(std::move(data)), m_smoothing(smoothing) {
    if (m_data) m_data->addUser(this);
}

Bitmap::~Bitmap() {
    if (m_data) m_data->removeUser(this);
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    if (data == m_data) return;
    if (m_data) m_data->removeUser(this);
    m_data = std::move(data);
    if (m_data) m_data->addUser(this);
    invalidate();
}

void Bitmap::setSmoothing(bool on) {
    if (on == m_smoothing) return;
    m_smoothing = on;
    invalidate();
}

Rectangle Bitmap::localBounds(bool) const {
    if (!m_data) return {};
    return m_data->rect();
}

} // namespace rt
