// One-of-many choice over two-frame clips (frame 1 off, frame 2 on), each carrying a value. A user's
// pick of an unlit item sends "change"; setValue sends nothing.
#pragma once

#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
}

namespace qzMath::control {

class RadioGroup : public rt::EventDispatcher {
public:
    void addItem(std::shared_ptr<rt::MovieClip> clip, std::string value);
    // Lights every item of that value (and chooses it); an unknown value leaves all off and none chosen.
    void setValue(const std::string& value);
    const std::optional<std::string>& selectValue() const { return m_selectValue; }

private:
    struct Item {
        std::shared_ptr<rt::MovieClip> clip;
        std::string value;
    };
    void onItemClick(std::size_t index);

    std::vector<Item> m_items;
    std::optional<std::string> m_selectValue;
};

} // namespace qzMath::control
