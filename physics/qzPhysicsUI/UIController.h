// Greys a control out and takes the pointer from it, or gives both back; and the largest scale at
// which a source fits a box.
#pragma once

#include "runtime/display/Filter.h"
#include "runtime/display/Sprite.h"

#include <array>
#include <memory>
#include <string>
#include <variant>

namespace rt {
class NameSpace;
}

namespace qzPhysicsUI {

class UIController {
public:
    static constexpr const char* UI_CLASS_NAME_TYPE = "ui_class_name_type";
    static constexpr const char* UI_OBJECT_TYPE = "ui_object_type";

    // Each colour channel becomes the same weighted sum of the three; alpha stays.
    static constexpr std::array<double, 20> GREY_MATRIX{0.3086, 0.6094, 0.082, 0, 0, //
                                                        0.3086, 0.6094, 0.082, 0, 0, //
                                                        0.3086, 0.6094, 0.082, 0, 0, //
                                                        0,      0,      0,     1, 0};

    // With UI_CLASS_NAME_TYPE `ui` is an asset name created from the name space (a sprite, or
    // nothing); with UI_OBJECT_TYPE it is the sprite itself; any other kind keeps nothing.
    UIController(const std::string& uiType, std::variant<std::string, std::shared_ptr<rt::Sprite>> ui,
                 rt::NameSpace* appDomain = nullptr);

    void returnLastUI() {}

    // able false: the filter list becomes exactly the grey matrix and neither the object nor (for
    // a container) its children take the pointer. able true: the pointer comes back and every filter
    // goes. Nothing else changes.
    static void enableDisplayObject(rt::DisplayObject& object, bool able);
    // maxW / sourceW when the width decides (ties too), else maxH / sourceH; 1 for an empty size.
    static double getSuitScale(double sourceW, double sourceH, double maxW, double maxH);

    std::shared_ptr<rt::Sprite> ui;
    std::string lastUI;
    bool isEnterFirst{true};

protected:
    int moduleID{0};
};

} // namespace qzPhysicsUI
