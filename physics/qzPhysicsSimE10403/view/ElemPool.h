// A pool of reusable objects of one class: one growth step of new elements at once, more a step at
// a time when the free list runs dry, elements taken from the end of the free list.
#pragma once

#include "runtime/display/MovieClip.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace qzPhysicsSimE10403 {

template <class T> class ElemPool {
public:
    static constexpr int DefaultGrowSize = 10;
    using Make = std::function<std::shared_ptr<T>()>;
    using Init = std::function<void(T&)>;

    ElemPool(std::string elementClass, Make make, int growSize = DefaultGrowSize, Init initFun = {})
        : m_class(std::move(elementClass)), m_make(std::move(make)), m_growSize(std::max(1, growSize)),
          m_init(std::move(initFun)) {
        grow();
    }

    std::shared_ptr<T> getElem() {
        if (m_free.empty()) grow();
        auto element = std::move(m_free.back());
        m_free.pop_back();
        return element;
    }

    // Takes an element back unless the free list already holds it.
    void rebackElem(std::shared_ptr<T> element) {
        if (!element || std::find(m_free.begin(), m_free.end(), element) != m_free.end()) return;
        m_free.push_back(std::move(element));
    }

    std::size_t freeCount() const { return m_free.size(); }

    std::string toString() const {
        return "缓冲池 class:" + m_class + "\n剩余缓冲:" + std::to_string(m_free.size());
    }

private:
    void grow() {
        for (int i = 0; i < m_growSize; ++i) {
            auto element = m_make();
            if (m_init) m_init(*element);
            if constexpr (std::is_base_of_v<rt::MovieClip, T>)
                if (element->totalFrames() > 1) element->stop();
            m_free.push_back(std::move(element));
        }
    }

    std::string m_class;
    Make m_make;
    int m_growSize;
    Init m_init;
    std::vector<std::shared_ptr<T>> m_free;
};

} // namespace qzPhysicsSimE10403
