// A display item of a library frame or button state: builds its object through the name space and
// the asset hooks, and places it.
#pragma once

#include "runtime/assets/LibraryData.h"
#include "runtime/display/MovieClip.h"

#include <memory>

namespace rt {

class NameSpaceCore;

class LibraryItem : public TimelineItem {
public:
    LibraryItem(std::weak_ptr<NameSpaceCore> names, ItemDef def)
        : m_names(std::move(names)), m_def(std::move(def)) {}

    std::shared_ptr<DisplayObject> create() const override;
    void place(DisplayObject& object) const override;
    const std::string& source() const override { return m_def.source; }
    bool samePlacement(const TimelineItem& other) const override;
    const ItemDef& def() const { return m_def; }

private:
    std::weak_ptr<NameSpaceCore> m_names;
    ItemDef m_def;
};

} // namespace rt
