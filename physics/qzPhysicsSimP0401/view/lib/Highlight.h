// A part button of the schematic. Hovering it hides the 14 labels and shows its two, dims the glow
// target lit last, lights its own and empties the info panel; pressing it fills the panel with its
// part. Its glow target, labels and entry come from its instance name (model/PartTable.h).
#pragma once

#include "CustomButton.h"

#include <memory>
#include <string>

namespace qzPhysicsSimP0401::lib {

class PartHost;

class Highlight : public CustomButton {
public:
    void overEffect() override;
    void outEffect() override {}
    void downEffect() override;

    // Sets the alpha of the 14 labels of the document object to 0, at once.
    void hideAllLabel();

    // The glow target chosen at the last hover; null before.
    std::shared_ptr<rt::DisplayObject> mc() const { return m_mc.lock(); }

    std::string className() const override { return "highlight"; }

private:
    // The document object: the display parent, when it is one.
    PartHost* parentMC();
    std::shared_ptr<rt::DisplayObject> sibling(std::string_view name) const;
    void fadeOut(const std::string& target);

    // Weak: part1, wp1 and wp2 are their own glow targets.
    std::weak_ptr<rt::DisplayObject> m_mc;
    std::string lastMCName;
};

} // namespace qzPhysicsSimP0401::lib
